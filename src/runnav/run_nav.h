// The run navigator: a tree of the work part's routings and runs, with each run's From and To
// items, members and spools, offered by the mechanical and logical applications.
//
// Every class here is a stored object, so an undo takes the tree back with the model. What lives
// once per host is the module root: the column layout, the five rules objects that make children,
// the handles of the model callbacks that keep an open tree in step, and the tree states saved per
// part. The navigator is the tree-list application of one opening of the tree; each row is a node.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/part/context.h"
#include "host/system/guard.h"
#include "host/system/objects.h"
#include "host/ui/navigators.h"
#include "host/ui/tree_list.h"
#include "lumvar/export.h"
#include "lumvar/run_nav.h"

class PscmClient;

namespace KXS {

class RUN_NAV_nav;
class RUN_NAV_node;

/// Which of the module root's rules serves a node; the value of ask_rule_type().
enum RUN_NAV_rules_types_e : int {
  kRoutingNodeRules = 0,
  kRunNodeRules = 1,
  kItemSetNodeRules = 2,
  kItemNodeRules = 3,
  kSpoolNodeRules = 4,
};
inline constexpr int kRulesCount = 5;

/// Which end of a run an item-set node shows.
enum RUN_NAV_item_set_types_e : int { kFromItems = 0, kToItems = 1 };

/// A row's check box, in its state image.
enum RunNavVisibility : unsigned {
  kVisibilityNone = 0,
  kVisibilityHidden = 1,
  kVisibilityShown = 2,
  kVisibilityPartlyShown = 3,
  kVisibilityDashed = 4,
};

/// A set of objects that a node shows as one: the From or To items of a run.
class LUMVAR_API RUN_NAV_item_set : public om::Stored<RUN_NAV_item_set> {
 public:
  const Tags& ask_objects() const { return objects_; }
  bool contains(Tag object) const;
  void add_object(Tag object) const;
  void remove_object(Tag object) const;
  void clear_objects() const;
  /// In place of those it holds; distinct.
  void set_objects(Tags objects) const;
  void links(om::Links& links) override { links.uses(objects_); }

 private:
  Tags objects_;
};

/// The objects of a run that carry one "SPOOL_ID".
class LUMVAR_API RUN_NAV_spool_set : public om::Stored<RUN_NAV_spool_set> {
 public:
  void init_object(std::string_view spool_id) const;
  std::string ask_spool_id() const { return spool_id_; }
  const Tags& ask_objects() const { return objects_; }
  void add_object(Tag object) const;
  void remove_object(Tag object) const;
  void clear_objects() const;
  /// In place of those it holds; distinct.
  void set_objects(Tags objects) const;
  void links(om::Links& links) override { links.uses(objects_); }

 private:
  Tags objects_;
  std::string spool_id_;
};

struct RUN_NAV_spool_setFactory {
  /// Owned by the work part.
  static const RUN_NAV_spool_set& object(std::string_view spool_id);
};

/// The handles of the model callbacks that an open navigator listens to. Kept beside the module
/// root, since a registration is no value that an undo could copy.
struct RunNavCallbacks {
  std::vector<Registration> handles;
};

class LUMVAR_API RUN_NAV_module_root : public om::Stored<RUN_NAV_module_root, NAV_module_root>,
                                       public Part::Context::IContextEventListener {
 public:
  void initialize() const;
  const RUN_NAV_nav* ask_run_nav() const;
  void set_run_nav(const RUN_NAV_nav* navigator) const;
  /// The layout, in order; the columns stay the module root's.
  std::vector<const NAV_column*> ask_column_data() const;
  void set_column_data(const std::vector<const NAV_column*>& columns) const;
  const NAV_rules& ask_rule(RUN_NAV_rules_types_e type) const;
  void initialize_callbacks(const RUN_NAV_nav& navigator) const;
  void delete_callbacks() const;

  const UITools::PerPartTreeListState& GetRunNavSavedState() const;
  void SetRunNavSavedState(const UITools::PerPartTreeListState& state) const;

  void OnActiveContextEvent(const Part::Context::ContextEvent& event) override;
  std::string GetContextEventListenerName() const override { return "RUN_NAV_module_root"; }

  void links(om::Links& links) override;

 private:
  void register_listener() const;
  void remove_callbacks() const;

  Tag run_nav_ = kNullTag;
  Tags columns_;
  Tags rules_;
  Tag saved_state_ = kNullTag;
  std::shared_ptr<RunNavCallbacks> callback_fns_ = std::make_shared<RunNavCallbacks>();
};

/// One opening of the tree: its window, its tree and which nodes show which object.
class LUMVAR_API RUN_NAV_nav : public om::Stored<RUN_NAV_nav, KXTL_tree_list_application> {
 public:
  void init_object() const;

  std::string ShortName() const override;
  std::string LongName() const override;
  std::string Identifier() const override { return "RUNNAV"; }
  bool OnNotify(TreeNotification notification) const override;
  TreeMenu GetContextMenu(const TL_tree_list& tree) const override;
  using KXTL_tree_list_application::OnMenuCommand;
  void OnMenuCommand(const TL_tree_list& tree, int command, void* data) const override;

  /// Null while the window holds no tree.
  const TL_tree_list* ask_tree() const;
  const KXTL_tree_list_manager* ask_manager() const;
  Tag ask_part() const { return part_tag_; }
  void set_part(Tag part) const;
  /// Makes the top level show the routings of the part and the runs outside any routing.
  void refresh_nav(Tag part) const;
  int ask_pscm_id() const { return pscm_id_; }
  /// The nodes in the tree that show the object, oldest first.
  std::vector<const RUN_NAV_node*> ask_object_nodes(Tag object) const;
  void add_to_map(Tag object, const RUN_NAV_node& node) const;
  void del_from_map(Tag object, const RUN_NAV_node& node) const;
  /// Refreshes the check boxes of the nodes whose visibility depends on the objects.
  void update_item_states(const Tags& objects) const;
  /// Brings the tree's columns in line with the layout, and refreshes every row.
  void update_columns() const;
  /// The same for a change that leaves the rows' icons and check boxes as they were: every row's
  /// cells alone are refreshed.
  void update_column_cells() const;
  /// The columns alone: a row made from now on fills its cells, and the others show what they
  /// showed until the rows are refreshed.
  void align_columns() const;
  bool is_visible() const;
  void set_visible(bool visible) const;
  /// Refreshes the row and those below it, making the children that its rules now want.
  void update_children_recursive(const RUN_NAV_node& node) const;

  /// Closes the navigator: leaves its state, its selection client and its callbacks, which an undo
  /// of the close brings back.
  void implement_unload() const;

  static void PruneNodes(const TL_tree_list& tree, TreeItem item);
  static void QuietlyExpandNodes(const TL_tree_list& tree, TreeItem item);

  void links(om::Links& links) override;

 private:
  void update_children_below(const RUN_NAV_node& node) const;
  // Aligns the columns, then refreshes each row of the tree in its order by `refresh`.
  void refresh_every_row(void (RUN_NAV_node::*refresh)() const) const;

  Tag tree_manager_ = kNullTag;
  Tag tree_ = kNullTag;
  // Which nodes show an object is the store's index of who refers to whom, with each node's mark
  // that it is in the tree: a map in the navigator would be copied whole on the first change
  // after each undo mark, and every expansion sets one.
  Tag part_tag_ = kNullTag;
  int pscm_id_ = -1;
  // The registration behind pscm_id_, shared with the undo's images of the navigator that name
  // it, so that an undone close finds its client registered; it is heard only while the open
  // navigator names it.
  std::shared_ptr<const PscmClient> client_;
};

struct RUN_NAV_navFactory {
  static const RUN_NAV_nav& object();
};

/// A row of the run navigator. Subclasses answer the four questions that the base cannot.
class LUMVAR_API RUN_NAV_node : public NAV_shared_node {
 public:
  void init_object(Tag object) const;

  Tag AskObject() const override { return object_; }
  const NAV_rules* AskRules() const override;

  bool ItemHasChildren(const TL_tree_list& tree, TreeItem item) const override;
  void OnInsertIntoTree(const TL_tree_list& tree, TreeItem item) const override;
  void OnRemoveFromTree(const TL_tree_list& tree, TreeItem item) const override;
  void OnInsertColumn(const TL_tree_list& tree, TreeItem item, int column) const override;
  void OnExpand(const TL_tree_list& tree, TreeItem item) const override;
  void OnStateChange(const TL_tree_list& tree, TreeItem item, unsigned state) const override;
  void OnSelected(const TL_tree_list& tree, TreeCell cell, bool selected) const override;
  std::string GetIcon(const TL_tree_list& tree, std::string_view name) const override;
  TreeMenu GetContextMenu(const TL_tree_list& tree, TreeCell cell) const override;
  void OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                     void* data) const override;
  bool OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const override;
  std::string GetStateIconName(unsigned state) const override;

  virtual void update_node() const;
  virtual void update_icon() const;
  virtual void update_state_icon() const;
  /// The cells of the shown columns.
  void update_labels() const;
  const RUN_NAV_nav* ask_navigator() const;
  const RUN_NAV_node* ask_parent_node() const;
  /// Makes the children when they have not been made.
  std::vector<const RUN_NAV_node*> ask_child_nodes() const;
  virtual RUN_NAV_rules_types_e ask_rule_type() const;
  virtual std::string ask_label(const NAV_column& column) const;
  /// Drops the children of a collapsed row, so that its next expansion makes them afresh.
  virtual void reset_collapsed_node() const;
  virtual TreeMenu get_single_menu() const;
  virtual TreeMenu get_multi_menu() const;
  virtual TreeMenu get_multi_node_type_menu() const;
  void set_label(const NAV_column& column) const;
  virtual void clean_up() const {}

  void links(om::Links& links) override;

 protected:
  /// Sets the row's icon, as a subclass names it.
  void set_icon(std::string_view name) const;

 private:
  friend class RUN_NAV_nav;
  Tag object_ = kNullTag;
  bool mapped_ = false;  // the navigator's map holds it: it is in the tree
};

class LUMVAR_API RUN_NAV_routing_node : public om::Stored<RUN_NAV_routing_node, RUN_NAV_node> {
 public:
  RUN_NAV_rules_types_e ask_rule_type() const override { return kRoutingNodeRules; }
  std::string ask_label(const NAV_column& column) const override;
  TreeMenu get_single_menu() const override;
  TreeMenu get_multi_menu() const override;
  void OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                     void* data) const override;
  bool OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const override;
  LabelEditResult OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                 std::string_view text) const override;
  DropAnswer kxIsDropValid(const NAV_node& dragged) const override;
  void kxReceiveDrop(const NAV_node& dragged, const TL_tree_list& tree, TreeCell dragged_cell,
                     TreeCell target_cell) const override;
};

class LUMVAR_API RUN_NAV_run_node : public om::Stored<RUN_NAV_run_node, RUN_NAV_node> {
 public:
  RUN_NAV_rules_types_e ask_rule_type() const override { return kRunNodeRules; }
  std::string ask_label(const NAV_column& column) const override;
  void update_icon() const override;
  void reset_collapsed_node() const override;
  TreeMenu get_single_menu() const override;
  TreeMenu get_multi_menu() const override;
  bool IsDragAllowed(const TL_tree_list&, TreeItem) const override { return true; }
  void OnDefaultAction(const TL_tree_list& tree, TreeCell cell) const override;
  void OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                     void* data) const override;

  const RUN_NAV_item_set& ask_from_items_set() const;
  const RUN_NAV_item_set& ask_to_items_set() const;
  const RUN_NAV_item_set& ask_member_items_set() const;
  /// The spool sets of the run.
  const RUN_NAV_item_set& ask_spool_items_set() const;
  /// Fills the four sets from the run.
  void build_item_sets() const;
  /// The object leaves each of the four sets that holds it.
  void removeObject(Tag object) const;

  void links(om::Links& links) override;

 private:
  friend struct RUN_NAV_run_nodeFactory;
  Tag from_items_ = kNullTag;
  Tag to_items_ = kNullTag;
  Tag member_items_ = kNullTag;
  Tag spool_items_ = kNullTag;
};

class LUMVAR_API RUN_NAV_item_set_node : public om::Stored<RUN_NAV_item_set_node, RUN_NAV_node> {
 public:
  RUN_NAV_item_set_types_e ask_item_set_type() const { return item_set_type_; }
  void OnSelected(const TL_tree_list&, TreeCell, bool) const override {}
  void OnMenuCommand(const TL_tree_list&, TreeItem, int, void*) const override {}
  void update_state_icon() const override;
  RUN_NAV_rules_types_e ask_rule_type() const override { return kItemSetNodeRules; }
  std::string ask_label(const NAV_column& column) const override;
  TreeMenu get_single_menu() const override { return {}; }
  TreeMenu get_multi_menu() const override { return {}; }
  TreeMenu get_multi_node_type_menu() const override { return {}; }

 private:
  friend struct RUN_NAV_item_set_nodeFactory;
  RUN_NAV_item_set_types_e item_set_type_ = kFromItems;
};

class LUMVAR_API RUN_NAV_comp_item_node : public om::Stored<RUN_NAV_comp_item_node, RUN_NAV_node> {
 public:
  RUN_NAV_rules_types_e ask_rule_type() const override { return kItemNodeRules; }
  bool IsDragAllowed(const TL_tree_list&, TreeItem) const override { return true; }
  void update_icon() const override { set_icon("piecepart"); }
  std::string ask_label(const NAV_column& column) const override;
  TreeMenu get_single_menu() const override;
  TreeMenu get_multi_menu() const override;
  void OnDefaultAction(const TL_tree_list& tree, TreeCell cell) const override;
  void OnInsertIntoTree(const TL_tree_list& tree, TreeItem item) const override;
  void OnSelected(const TL_tree_list& tree, TreeCell cell, bool selected) const override;
  void OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                     void* data) const override;
};

class LUMVAR_API RUN_NAV_stock_item_node
    : public om::Stored<RUN_NAV_stock_item_node, RUN_NAV_node> {
 public:
  RUN_NAV_rules_types_e ask_rule_type() const override { return kItemNodeRules; }
  bool IsDragAllowed(const TL_tree_list&, TreeItem) const override { return true; }
  void update_icon() const override { set_icon("sweep"); }
  std::string ask_label(const NAV_column& column) const override;
  TreeMenu get_single_menu() const override;
  TreeMenu get_multi_menu() const override;
  void OnInsertIntoTree(const TL_tree_list& tree, TreeItem item) const override;
  void OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                     void* data) const override;
};

/// A control point of a run.
class LUMVAR_API RUN_NAV_run_item_node : public om::Stored<RUN_NAV_run_item_node, RUN_NAV_node> {
 public:
  RUN_NAV_rules_types_e ask_rule_type() const override { return kItemNodeRules; }
  void update_icon() const override { set_icon("run_manage"); }
  std::string ask_label(const NAV_column& column) const override;
  TreeMenu get_single_menu() const override;
  TreeMenu get_multi_menu() const override;
};

class LUMVAR_API RUN_NAV_stub_item_node : public om::Stored<RUN_NAV_stub_item_node, RUN_NAV_node> {
 public:
  RUN_NAV_rules_types_e ask_rule_type() const override { return kItemNodeRules; }
  void update_icon() const override { set_icon("piecepartnl"); }
  std::string ask_label(const NAV_column& column) const override;
  TreeMenu get_single_menu() const override;
  TreeMenu get_multi_menu() const override;
  void OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                     void* data) const override;
};

/// An assembly-transform context through which a run reaches a component's port.
class LUMVAR_API RUN_NAV_xform_item_node
    : public om::Stored<RUN_NAV_xform_item_node, RUN_NAV_node> {
 public:
  RUN_NAV_rules_types_e ask_rule_type() const override { return kItemNodeRules; }
  void update_icon() const override { set_icon("piecepartnl"); }
  std::string ask_label(const NAV_column& column) const override;
  TreeMenu get_single_menu() const override;
  TreeMenu get_multi_menu() const override;
};

class LUMVAR_API RUN_NAV_spool_item_node
    : public om::Stored<RUN_NAV_spool_item_node, RUN_NAV_node> {
 public:
  RUN_NAV_rules_types_e ask_rule_type() const override { return kSpoolNodeRules; }
  std::string ask_label(const NAV_column& column) const override;
  TreeMenu get_single_menu() const override;
  TreeMenu get_multi_menu() const override;
  void OnRemoveFromTree(const TL_tree_list& tree, TreeItem item) const override;
  void OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                     void* data) const override;
  bool OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const override;
  LabelEditResult OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                 std::string_view text) const override;
  DropAnswer kxIsDropValid(const NAV_node& dragged) const override;
  void kxReceiveDrop(const NAV_node& dragged, const TL_tree_list& tree, TreeCell dragged_cell,
                     TreeCell target_cell) const override;
};

// Each factory makes the node in the session and shows `object` in it.
struct RUN_NAV_routing_nodeFactory {
  static const RUN_NAV_routing_node& object(Tag routing);
};
struct RUN_NAV_run_nodeFactory {
  /// With its four item sets, empty until the row first expands.
  static const RUN_NAV_run_node& object(Tag run);
};
struct RUN_NAV_item_set_nodeFactory {
  static const RUN_NAV_item_set_node& object(Tag item_set, RUN_NAV_item_set_types_e type);
};
struct RUN_NAV_comp_item_nodeFactory {
  static const RUN_NAV_comp_item_node& object(Tag occurrence);
};
struct RUN_NAV_stock_item_nodeFactory {
  static const RUN_NAV_stock_item_node& object(Tag stock);
};
struct RUN_NAV_run_item_nodeFactory {
  static const RUN_NAV_run_item_node& object(Tag control_point);
};
struct RUN_NAV_stub_item_nodeFactory {
  static const RUN_NAV_stub_item_node& object(Tag stub_item);
};
struct RUN_NAV_xform_item_nodeFactory {
  static const RUN_NAV_xform_item_node& object(Tag context);
};
struct RUN_NAV_spool_item_nodeFactory {
  static const RUN_NAV_spool_item_node& object(Tag spool_set);
};

// The rules: what children each kind of node has, and the making of the missing ones.

class LUMVAR_API RUN_NAV_routing_node_rules
    : public om::Stored<RUN_NAV_routing_node_rules, NAV_rules> {
 public:
  Tags AskChildEntities(Tag object, const NAV_shared_node& node, int location) const override;
  bool HasChildren(Tag object, const NAV_shared_node& node, int location) const override;
  void CreateChildNodes(Tag object, const NAV_shared_node& node, TreeItem parent,
                        const TL_tree_list& tree, int location) const override;
};

class LUMVAR_API RUN_NAV_run_node_rules : public om::Stored<RUN_NAV_run_node_rules, NAV_rules> {
 public:
  Tags AskChildEntities(Tag object, const NAV_shared_node& node, int location) const override;
  bool HasChildren(Tag, const NAV_shared_node&, int) const override { return true; }
  void CreateChildNodes(Tag object, const NAV_shared_node& node, TreeItem parent,
                        const TL_tree_list& tree, int location) const override;
};

class LUMVAR_API RUN_NAV_item_set_node_rules
    : public om::Stored<RUN_NAV_item_set_node_rules, NAV_rules> {
 public:
  Tags AskChildEntities(Tag object, const NAV_shared_node& node, int location) const override;
  bool HasChildren(Tag object, const NAV_shared_node& node, int location) const override;
  void CreateChildNodes(Tag object, const NAV_shared_node& node, TreeItem parent,
                        const TL_tree_list& tree, int location) const override;
};

/// Item nodes have no children: the base's answers.
class LUMVAR_API RUN_NAV_item_node_rules : public om::Stored<RUN_NAV_item_node_rules, NAV_rules> {};

class LUMVAR_API RUN_NAV_spool_node_rules : public om::Stored<RUN_NAV_spool_node_rules, NAV_rules> {
 public:
  Tags AskChildEntities(Tag object, const NAV_shared_node& node, int location) const override;
  bool HasChildren(Tag, const NAV_shared_node&, int) const override { return true; }
  void CreateChildNodes(Tag object, const NAV_shared_node& node, TreeItem parent,
                        const TL_tree_list& tree, int location) const override;
};

// Each rules factory makes the rules in the session, owned by the module root.
struct RUN_NAV_routing_node_rulesFactory {
  static const RUN_NAV_routing_node_rules& Create(const RUN_NAV_module_root& root);
};
struct RUN_NAV_run_node_rulesFactory {
  static const RUN_NAV_run_node_rules& Create(const RUN_NAV_module_root& root);
};
struct RUN_NAV_item_set_node_rulesFactory {
  static const RUN_NAV_item_set_node_rules& Create(const RUN_NAV_module_root& root);
};
struct RUN_NAV_item_node_rulesFactory {
  static const RUN_NAV_item_node_rules& Create(const RUN_NAV_module_root& root);
};
struct RUN_NAV_spool_node_rulesFactory {
  static const RUN_NAV_spool_node_rules& Create(const RUN_NAV_module_root& root);
};

}  // namespace KXS

/// What the navigator service does to open the navigator: makes it, shown, unless there is one.
void RUN_NAV_create_navigator();
/// The module root when it has been made; never makes one.
const KXS::RUN_NAV_module_root* RUN_NAV_find_module_root();
/// Stores the column layout while a navigator is open.
void RUN_NAV_save_columns();

namespace KXS {
/// What a batch of changes refreshes when it ends: the rows that it touched, or, for a caller that
/// refreshes every row itself afterwards, only the routings and runs whose rows must be made again.
enum class BatchRefresh { kTouchedRows, kRebuildsOnly };
/// Runs the changes, and then refreshes the rows of each routing and run that they touched once:
/// a command that writes attributes on many objects, or adds many runs, stocks or items, runs its
/// changes in here, so that the tree is not rebuilt after each of them.
void RUN_NAV_write_attributes_in_batch(const std::function<void()>& writes,
                                       BatchRefresh refresh = BatchRefresh::kTouchedRows);
/// Whether the selected components can be flipped in the node's run.
bool RUN_NAV_can_flip_components(const RUN_NAV_run_node* node);
/// What the comparison found on the node's object in the run of the run row above it.
std::string RUN_NAV_ask_item_compare_status(const RUN_NAV_node& node);
}  // namespace KXS
/// The text of the run's cell in the column; empty without a run.
std::string RUN_NAV_ask_run_column_value(Tag run, const KXS::NAV_column& column);
/// A node for an object that can be an item of a run; null for any other object.
const KXS::RUN_NAV_node* RUN_NAV_create_node_for_object(Tag object);
/// Deletes the rows of the node's children whose objects the rules no longer give, and answers
/// the objects that still need a row.
Tags RUN_NAV_find_missing_children(const KXS::RUN_NAV_nav& navigator,
                                   const KXS::RUN_NAV_node& node);
/// Every run that refers to the object, added to `runs` in order, once each.
void RUN_NAV_collect_referencing_runs(Tag object, Tags& runs);
/// The object that rows show for a picked object: its counterpart in the work part, and for a
/// stock body its stock.
Tag RUN_NAV_object_shown_for(Tag object);
/// Whether a run holds the occurrence among its members, or one of its ports in the work part.
bool RUN_NAV_is_run_component(Tag object);
/// The visibility state that a row of the object shows: hidden, shown, partly shown or dashed.
KXS::RunNavVisibility RUN_NAV_ask_visibility_state(Tag object);
/// A routing's check box after the runs changed in it, from the box it had: the runs that joined
/// are looked at, and the whole routing only where one that left may have evened out a partial box.
KXS::RunNavVisibility RUN_NAV_ask_routing_visibility_after(Tag routing,
                                                           KXS::RunNavVisibility before,
                                                           const Tags& changed);
/// Blanks or unblanks the object's displayable objects in one call.
void RUN_NAV_set_object_hidden(Tag object, bool hide);
