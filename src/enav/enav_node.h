// The node of the electrical navigators' rows. A node stands for one model object (the work part,
// a harness, a system, a cable, a shield, a wire or a connector), keeps the texts of its columns,
// picks its icons, makes its children through the rule of its kind, and carries the selection into
// its navigator's highlighting.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "enav/enav_column.h"
#include "enav/enav_schema.h"
#include "host/routing/characteristic_map.h"
#include "host/ui/navigators.h"
#include "lumvar/export.h"

namespace KXS {

class ENAV_base;

class LUMVAR_API ENAV_node : public NAV_shared_node {
 public:
  // What the tree asks of a row's node.
  bool ItemHasChildren(const TL_tree_list& tree, TreeItem item) const override;
  void OnExpand(const TL_tree_list& tree, TreeItem item) const override;
  void OnInsertIntoTree(const TL_tree_list& tree, TreeItem item) const override;
  void OnRemoveFromTree(const TL_tree_list& tree, TreeItem item) const override;
  void OnInsertColumn(const TL_tree_list& tree, TreeItem item, int column) const override;
  void OnStateChange(const TL_tree_list& tree, TreeItem item, unsigned state) const override;
  void OnSelected(const TL_tree_list& tree, TreeCell cell, bool selected) const override;
  std::string GetIcon(const TL_tree_list& tree, std::string_view name) const override;
  std::string GetStateIconName(unsigned state) const override;
  TreeMenu GetContextMenu(const TL_tree_list& tree, TreeCell cell) const override;
  void OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command,
                     void* data) const override;
  /// The base node is never edited in place.
  bool OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const override;
  std::string GetTooltipText(const TL_tree_list& tree, TreeCell cell) const override;

  Tag AskObject() const override { return vq_object_; }
  const NAV_rules* AskRules() const override;

  virtual void UpdateNode() const;
  virtual void UpdateIcon() const;
  virtual void UpdateStateIcon() const;
  /// Null while the node is in no navigator's tree.
  virtual const ENAV_base* GetNavigator() const;
  /// The nodes of the rows under this one that exist.
  virtual std::vector<const ENAV_node*> AskChildNodes() const;
  virtual Tags GetChildrenSingleDevices() const;
  virtual void SelectAllChildrenNodes(const TL_tree_list& tree, bool select) const;
  virtual ENAV_rule_type_e GetRuleType() const = 0;
  /// The model object that the node stands for.
  Tag GetVqObject() const { return vq_object_; }
  /// The text of the node's cell in the column.
  virtual std::string GetLabel(const ENAV_column& column) const;
  /// Drops the children of a collapsed row, which its next expansion makes afresh.
  virtual void ResetCollapsedNode() const;
  virtual TreeMenu GetSingleMenu() const = 0;
  virtual TreeMenu GetMultiMenu() const = 0;
  virtual TreeMenu GetMultiNodeTypeMenu() const;
  /// Refreshes the row, and those above it whose state or children follow from it.
  virtual void FixupDisplay() const;

  // The texts of the columns, by the key that the navigator turns into a column index.
  virtual void InsertIntoColumnIndexToValueHash(std::string_view key, std::string_view value) const;
  virtual void RemoveFromColumnIndexToValueHash(std::string_view key) const;
  virtual void EmptyColumnIndexToValueHash() const;
  virtual std::optional<std::string> LookupColumnIndexToValueHash(std::string_view key) const;
  virtual void UpdateNodeValuesFromCharx(const CharxMap& characteristics) const;

  virtual bool IsNodeSelected() const { return selected_state_; }
  virtual void SetNodeSelected(bool selected) const;
  virtual void ViewComponents() const;

  /// Told the connector device of a connector row that the user selects; empty for none.
  static void RegisterSelectedConnectorCb(std::function<void(Tag)> callback);
  /// Told the connection of a row that the user selects; empty for none.
  static void RegisterSelectedConnectionCb(std::function<void(Tag)> callback);

  /// Run by every factory of a node: the node stands for `object`, and is in no tree yet.
  void init_object(Tag object) const;

  void links(om::Links& links) override;

 protected:
  /// Tell whoever registered for the row that the user selects.
  static void tell_selected_connector(Tag connector);
  static void tell_selected_connection(Tag connection);
  /// Writes the column's cell when its text changed.
  virtual void SetLabel(const ENAV_column& column) const;

 private:
  void CleanUp() const;

  // The row's values by column index, in order of the index: one block, which a before-image of
  // the row copies whole.
  using ColumnValues = std::vector<std::pair<int, std::string>>;

  Tag vq_object_ = kNullTag;
  ColumnValues column_index_to_value_;
  bool selected_state_ = false;
};

/// Places the node again after its device may have moved to another parent.
void ENAV_fixup_node_display(const ENAV_node& node, bool with_children);

/// The rule that makes the children of one kind of node.
class LUMVAR_API ENAV_node_rule : public NAV_rules {
 public:
  /// Adds the devices of the rows that the rule would make below a row of the object that has none
  /// yet, and of the rows that those would make in turn, depth first in the order they would be
  /// made, without making any; none for a rule that makes no children.
  virtual void AskDescendantDevices(Tag object, Tags& devices) const;
};

}  // namespace KXS
