// The nodes of the two electrical navigators, a class for each kind of object and navigator, and
// the rules that make their children.
#pragma once

#include "enav/enav_node.h"
#include "lumvar/export.h"

namespace KXS {

// The connection navigator's top row: the work part.
class LUMVAR_API ENAV_wrk_prt_node_conn : public om::Stored<ENAV_wrk_prt_node_conn, ENAV_node> {
 public:
  // The constant names the rule without a node at hand, and GetRuleType gives it for a node known
  // by its base. A derived class that needs another rule must declare both again, because the
  // inherited GetRuleType returns this class's constant, not the one that hides it.
  static constexpr ENAV_rule_type_e kRule = kWorkPartConnectionRule;
  ENAV_rule_type_e GetRuleType() const override { return kRule; }
  void UpdateIcon() const override;
  void UpdateStateIcon() const override;
  /// "Work Part" in the unique-id column, else nothing.
  std::string GetLabel(const ENAV_column& column) const override;
  // Accepts only devices that sit in an assembly, as the drop moves them out to the top level.
  DropAnswer kxIsDropValid(const NAV_node& dragged) const override;
  void kxReceiveDrop(const NAV_node& dragged, const TL_tree_list& tree, TreeCell dragged_cell,
                     TreeCell target_cell) const override;
  TreeMenu GetSingleMenu() const override { return {}; }
  TreeMenu GetMultiMenu() const override { return {}; }
};

// Differs from the connection side in its rule alone. Icon, label and drop handling are inherited,
// and the state icon follows the list type of whichever navigator holds the row.
class LUMVAR_API ENAV_wrk_prt_node_comp
    : public om::Stored<ENAV_wrk_prt_node_comp, ENAV_wrk_prt_node_conn> {
 public:
  static constexpr ENAV_rule_type_e kRule = kWorkPartComponentRule;
  ENAV_rule_type_e GetRuleType() const override { return kRule; }
};

// Also the base of the system row and of the component navigator's harness row, so a change to
// editing or dropping here reaches all three. Dragging is not overridden, so the answer of
// ENAV_node holds.
class LUMVAR_API ENAV_harness_node_conn : public om::Stored<ENAV_harness_node_conn, ENAV_node> {
 public:
  static constexpr ENAV_rule_type_e kRule = kHarnessConnectionRule;
  ENAV_rule_type_e GetRuleType() const override { return kRule; }
  void UpdateIcon() const override;
  void UpdateStateIcon() const override;
  // Begin and end work as a pair: this one decides by column and preference whether the cell
  // opens, and OnEndLabelEdit tests the column again together with the row's device.
  bool OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const override;
  LabelEditResult OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                 std::string_view text) const override;
  // Takes a single device that is not yet in the harness, is not the harness itself and is not one
  // of its ancestors.
  DropAnswer kxIsDropValid(const NAV_node& dragged) const override;
  void kxReceiveDrop(const NAV_node& dragged, const TL_tree_list& tree, TreeCell dragged_cell,
                     TreeCell target_cell) const override;
  TreeMenu GetSingleMenu() const override { return {}; }
  TreeMenu GetMultiMenu() const override { return {}; }
};

// om::Stored is given the class itself first and its base second, so the harness behaviour comes
// in through the second argument.
class LUMVAR_API ENAV_system_node_conn
    : public om::Stored<ENAV_system_node_conn, ENAV_harness_node_conn> {
 public:
  // The icon is the one difference. With no kRule of its own, a system row still answers
  // kHarnessConnectionRule.
  void UpdateIcon() const override;
};

// The type itself carries meaning: OnEndLabelEdit picks the component list by casting to it, and
// the splice commands cast to it before they take a harness's members. A new harness row for the
// component side should derive from it to keep both working.
class LUMVAR_API ENAV_harness_node_comp
    : public om::Stored<ENAV_harness_node_comp, ENAV_harness_node_conn> {
 public:
  static constexpr ENAV_rule_type_e kRule = kHarnessComponentRule;
  ENAV_rule_type_e GetRuleType() const override { return kRule; }
  void UpdateStateIcon() const override;
};

// Takes drops as a harness row does, except that it refuses harnesses, and edits the stock columns
// where a harness row edits its name.
class LUMVAR_API ENAV_cable_node_conn : public om::Stored<ENAV_cable_node_conn, ENAV_node> {
 public:
  static constexpr ENAV_rule_type_e kRule = kCableRule;
  ENAV_rule_type_e GetRuleType() const override { return kRule; }
  void UpdateIcon() const override;
  void UpdateStateIcon() const override;
  bool OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const override;
  LabelEditResult OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                 std::string_view text) const override;
  // False as soon as one member of the cable is stock whose first connection is pinned.
  bool IsDragAllowed(const TL_tree_list& tree, TreeItem item) const override;
  DropAnswer kxIsDropValid(const NAV_node& dragged) const override;
  void kxReceiveDrop(const NAV_node& dragged, const TL_tree_list& tree, TreeCell dragged_cell,
                     TreeCell target_cell) const override;
  TreeMenu GetSingleMenu() const override { return {}; }
  TreeMenu GetMultiMenu() const override { return {}; }
};

// Follows the cable row in editing, dragging and dropping, and adds the selection of its children.
// The two share their helpers but not a base, so a new override in one does not reach the other.
class LUMVAR_API ENAV_shield_node_conn : public om::Stored<ENAV_shield_node_conn, ENAV_node> {
 public:
  static constexpr ENAV_rule_type_e kRule = kShieldRule;
  ENAV_rule_type_e GetRuleType() const override { return kRule; }
  void UpdateIcon() const override;
  void UpdateStateIcon() const override;
  bool OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const override;
  LabelEditResult OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                 std::string_view text) const override;
  bool IsDragAllowed(const TL_tree_list& tree, TreeItem item) const override;
  DropAnswer kxIsDropValid(const NAV_node& dragged) const override;
  void kxReceiveDrop(const NAV_node& dragged, const TL_tree_list& tree, TreeCell dragged_cell,
                     TreeCell target_cell) const override;
  /// Selects the shield's children with it.
  void OnSelected(const TL_tree_list& tree, TreeCell cell, bool selected) const override;
  TreeMenu GetSingleMenu() const override { return {}; }
  TreeMenu GetMultiMenu() const override { return {}; }
};

// Has no drop methods of its own, so what ENAV_node answers holds when a row is dropped on a wire.
class LUMVAR_API ENAV_wire_node_conn : public om::Stored<ENAV_wire_node_conn, ENAV_node> {
 public:
  static constexpr ENAV_rule_type_e kRule = kWireRule;
  ENAV_rule_type_e GetRuleType() const override { return kRule; }
  void UpdateIcon() const override;
  void UpdateStateIcon() const override;
  bool OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const override;
  LabelEditResult OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                 std::string_view text) const override;
  // Asks about the wire's own first connection, since a wire is itself the stock that can be
  // pinned.
  bool IsDragAllowed(const TL_tree_list& tree, TreeItem item) const override;
  TreeMenu GetSingleMenu() const override { return {}; }
  TreeMenu GetMultiMenu() const override { return {}; }
};

// The separate command compares typeid with this exact class, so rows of a class derived from it
// would be passed over there, while the commands that use dynamic_cast would accept them.
class LUMVAR_API ENAV_conn_node_comp : public om::Stored<ENAV_conn_node_comp, ENAV_node> {
 public:
  static constexpr ENAV_rule_type_e kRule = kConnectorRule;
  ENAV_rule_type_e GetRuleType() const override { return kRule; }
  void UpdateIcon() const override;
  // Rows whose object is not a single device show the kNone state, as no tally is asked for them.
  void UpdateStateIcon() const override;
  bool OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const override;
  LabelEditResult OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                 std::string_view text) const override;
  TreeMenu GetSingleMenu() const override { return {}; }
  TreeMenu GetMultiMenu() const override { return {}; }
  // The row menu calls this after a cast to this class, and for the clicked row only, not for the
  // whole selection.
  virtual void ViewConnections() const;
};

// Node factories: a new node of the session that stands for `object`, in no tree yet.
template <class Node>
struct ENAV_node_factory {
  static const Node& object(Tag object) {
    // The default node only supplies the value to store. The reference is to the stored object,
    // found by the tag that om::create returns, and it is that one the caller gets.
    const auto& node = om::read<Node>(om::create(kNullTag, Node{}));
    // The node is bound to its object before it is handed out, so no caller sees one that stands
    // for nothing. The reference is const, so init_object has to be a const method.
    node.init_object(object);
    return node;
  }
};
using ENAV_wrk_prt_node_connFactory = ENAV_node_factory<ENAV_wrk_prt_node_conn>;
using ENAV_wrk_prt_node_compFactory = ENAV_node_factory<ENAV_wrk_prt_node_comp>;
using ENAV_harness_node_connFactory = ENAV_node_factory<ENAV_harness_node_conn>;
using ENAV_system_node_connFactory = ENAV_node_factory<ENAV_system_node_conn>;
using ENAV_harness_node_compFactory = ENAV_node_factory<ENAV_harness_node_comp>;
using ENAV_cable_node_connFactory = ENAV_node_factory<ENAV_cable_node_conn>;
using ENAV_shield_node_connFactory = ENAV_node_factory<ENAV_shield_node_conn>;
using ENAV_wire_node_connFactory = ENAV_node_factory<ENAV_wire_node_conn>;
using ENAV_conn_node_compFactory = ENAV_node_factory<ENAV_conn_node_comp>;

// The rules. Those of wires and connectors make no children.

/// Where a rule finds the children of a row.
enum class ENAV_child_source {
  kTopLevel,        ///< the work part's devices that no assembly holds
  kTopLevelInView,  ///< the same, those of them that the connection navigator's view shows
  kMembers,         ///< the members of the row's device that the list shows
};

/// A rule that lists the children of a row and makes the rows that are missing, in the navigator
/// of the list.
template <class Self, ElectricalList kList, ENAV_child_source kSource>
class ENAV_child_rule : public om::Stored<Self, ENAV_node_rule> {
 public:
  // The tag is that of the row's device or, for the top row, of the work part; kSource says where
  // to look from there.
  Tags AskChildEntities(Tag object, const NAV_shared_node& node, int location) const override;
  bool HasChildren(Tag object, const NAV_shared_node& node, int location) const override;
  // Only missing rows are made, so the call can be repeated on a parent that already shows some of
  // its children.
  void CreateChildNodes(Tag object, const NAV_shared_node& node, TreeItem parent,
                        const TL_tree_list& tree, int location) const override;
  void AskDescendantDevices(Tag object, Tags& devices) const override;

 private:
  // The private constructor and the friend declaration let only Self build this base. A rule that
  // names another class as Self by mistake, as when a declaration is copied, then fails to compile
  // once it is created.
  ENAV_child_rule() = default;
  friend Self;
};

// The one rule that filters by the view: a top-level device that the connection navigator's view
// leaves out gets no row under the work part.
class LUMVAR_API ENAV_wrk_prt_node_conn_rule
    : public ENAV_child_rule<ENAV_wrk_prt_node_conn_rule, ElectricalList::kConnections,
                             ENAV_child_source::kTopLevelInView> {};
// Lists the top-level devices whatever the view shows, unlike the rule of the connection side.
class LUMVAR_API ENAV_wrk_prt_node_comp_rule
    : public ENAV_child_rule<ENAV_wrk_prt_node_comp_rule, ElectricalList::kComponents,
                             ENAV_child_source::kTopLevel> {};
// Serves two node classes, as system rows answer with the harness rule type as well. A change
// meant for harnesses alone would alter the children of systems too.
class LUMVAR_API ENAV_harness_node_conn_rule
    : public ENAV_child_rule<ENAV_harness_node_conn_rule, ElectricalList::kConnections,
                             ENAV_child_source::kMembers> {};

/// Registered, and never made: system nodes use the harness rule.
class LUMVAR_API ENAV_system_node_conn_rule
    : public om::Stored<ENAV_system_node_conn_rule, ENAV_harness_node_conn_rule> {};

// Goes through the same members as the connection side's harness rule, but keeps those that the
// component list shows.
class LUMVAR_API ENAV_harness_node_comp_rule
    : public ENAV_child_rule<ENAV_harness_node_comp_rule, ElectricalList::kComponents,
                             ENAV_child_source::kMembers> {};
// Cables and shields are assemblies in this tree, so their children come from their members just
// as a harness's do.
class LUMVAR_API ENAV_cable_node_conn_rule
    : public ENAV_child_rule<ENAV_cable_node_conn_rule, ElectricalList::kConnections,
                             ENAV_child_source::kMembers> {};
class LUMVAR_API ENAV_shield_node_conn_rule
    : public ENAV_child_rule<ENAV_shield_node_conn_rule, ElectricalList::kConnections,
                             ENAV_child_source::kMembers> {};

// Derives straight from ENAV_node_rule and not from ENAV_child_rule, so it has no list and no
// source and keeps the base's answers.
class LUMVAR_API ENAV_wire_node_conn_rule
    : public om::Stored<ENAV_wire_node_conn_rule, ENAV_node_rule> {};
class LUMVAR_API ENAV_conn_node_comp_rule
    : public om::Stored<ENAV_conn_node_comp_rule, ENAV_node_rule> {};

// Rule factories: a new rule of the session, which serves the root's nodes of its kind.
template <class Rule>
struct ENAV_rule_factory {
  static const Rule& Create(const NAV_module_root& root) {
    // As with nodes, the default rule is only the value to store, and the stored one is returned.
    const auto& rule = om::read<Rule>(om::create(kNullTag, Rule{}));
    // The rule learns its root here and not in its constructor, so it must not be used before this
    // call.
    rule.InitCreate(root);
    return rule;
  }
};
using ENAV_wrk_prt_node_conn_ruleFactory = ENAV_rule_factory<ENAV_wrk_prt_node_conn_rule>;
using ENAV_wrk_prt_node_comp_ruleFactory = ENAV_rule_factory<ENAV_wrk_prt_node_comp_rule>;
using ENAV_harness_node_conn_ruleFactory = ENAV_rule_factory<ENAV_harness_node_conn_rule>;
using ENAV_system_node_conn_ruleFactory = ENAV_rule_factory<ENAV_system_node_conn_rule>;
using ENAV_harness_node_comp_ruleFactory = ENAV_rule_factory<ENAV_harness_node_comp_rule>;
using ENAV_cable_node_conn_ruleFactory = ENAV_rule_factory<ENAV_cable_node_conn_rule>;
using ENAV_shield_node_conn_ruleFactory = ENAV_rule_factory<ENAV_shield_node_conn_rule>;
using ENAV_wire_node_conn_ruleFactory = ENAV_rule_factory<ENAV_wire_node_conn_rule>;
using ENAV_conn_node_comp_ruleFactory = ENAV_rule_factory<ENAV_conn_node_comp_rule>;

}  // namespace KXS
