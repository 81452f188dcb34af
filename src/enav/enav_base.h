// The electrical navigators: tree lists of the work part's electrical objects, in windows of their
// own. The base holds what both share: the tree and its columns, the map from a shown object to
// its nodes, selection, the deferred highlighting of what the selected rows stand for, and the
// commands of both background menus.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "enav/enav_object_rows.h"
#include "enav/enav_schema.h"
#include "host/system/guard.h"
#include "host/system/tag_table.h"
#include "host/ui/menubar.h"
#include "host/ui/navigators.h"
#include "host/ui/persistent_selection.h"
#include "lumvar/export.h"

namespace KXS {

class ENAV_node;

class LUMVAR_API ENAV_base : public KXTL_tree_list_application {
 public:
  // A navigator's own entry of its background menu, and the button that it presses.
  using CommandButton = std::pair<int, ButtonId>;

  /// Makes the window, its tree and the top row, the first time only.
  virtual void Initialize() const;
  /// The window's title: the long name, with the name of the list's display filter when it has
  /// one.
  virtual std::string Title() const;

  const TL_tree_list& CreateTreeList() const;
  /// Null while the navigator has no tree.
  const TL_tree_list* GetTreeList() const;
  void SetTreeList(const TL_tree_list* tree) const;
  const KXTL_tree_list_manager* GetTreeManager() const;

  /// The part whose objects are shown; null when none.
  Tag GetOwningPart() const { return owning_part_; }
  void SetOwningPart(Tag part) const;
  /// Brings the tree in step with the work part; the null tag does nothing.
  void RefreshNavigator(Tag part) const;

  PscmClientId GetPscmId() const { return pscm_id_; }
  /// Another id than the registration's own lets the registration go with the last state of the
  /// navigator that names it.
  void SetPscmId(PscmClientId id) const;

  /// The nodes that show the object, in the order in which they came into the tree.
  std::vector<const ENAV_node*> FindReferencingNodes(Tag object) const;
  void AddToObjectNodeMap(Tag object, const ENAV_node& node) const;
  void RemoveFromObjectNodeMap(Tag object, const ENAV_node& node) const;

  /// Rebuilds the tree's columns from the module root's columns of the navigator's list.
  void UpdateColumns() const;

  bool GetNavigatorVisibility() const;
  void SetNavigatorVisibility(bool visible) const;

  /// Updates the node and, where it is expanded, makes and updates its children.
  void UpdateChildrenRecursively(const ENAV_node& node) const;
  /// Refreshes the rows of changed devices, or from the top when one of them is new at the top.
  /// `first_parents` holds the first parent of such devices as are known.
  void UpdateDeviceNodes(const Tags& devices, const host::TagTable& first_parents) const;

  void InitializeCallbacks() const;
  void DeleteCallbacks() const;

  /// Tree order; empty without a tree.
  std::vector<TreeItem> GetAllItems() const;
  std::vector<TreeItem> GetSelectedItems() const;

  void SelectAllNodes(bool select) const;
  /// The devices of the selected rows; every device the list shows when a selected row shows
  /// something else.
  Tags GetSelectedSingleDevices() const;
  void SelectSingleDeviceNodes(const Tags& devices, bool select) const;
  /// Selects in the other navigator what the selected rows of this one stand for.
  virtual void CrossSelect() const = 0;
  void InvertSelectedNodes() const;
  void ExpandAllNodes(bool expand) const;
  /// Makes the device's rows visible, expanding those above them.
  void ShowSingleDeviceNode(Tag device) const;
  /// Selects the device's rows, besides those selected already, and what goes with them.
  void SelectSingleDeviceNode(Tag device) const;

  // Nodes keep a column's text under the index that its title gets here on first use.
  int GetMaxUsedColumnIndex() const { return max_used_column_index_; }
  int GetColumnHashIndex(std::string_view title) const;
  /// Forgets the titles; the indexes handed out are not given again.
  void EmptyColumnTitleToIndexHash() const;

  /// Remembers an object whose highlighting the end of the user's gesture must switch on or off.
  void AddSelectedObject(Tag object, bool selected) const;
  void HandleObjectHighlighting() const;
  void ClearSelectedObjectSets() const;

  NavigatorType GetNavigatorType() const { return navigator_type_; }
  /// The menubar's state while the navigator is open.
  int GetUiState() const;
  ElectricalList GetListType() const;

  /// The selection gestures of both navigators, and what ends them.
  bool OnNotify(TreeNotification notification) const override;
  void OnMenuCommand(const TL_tree_list& tree, int command) const override;
  void links(om::Links& links) override;

 protected:
  void SetNavigatorType(NavigatorType type) const;
  /// Run once by the factory: the module root knows the navigator, which then sets itself up.
  /// An undo that takes the navigator away makes it forget what the store does not hold.
  void InitNavigator(NavigatorType type) const;
  /// Makes the window and its tree the first time, and follows the persistent selection through
  /// the client unless the navigator has one; the menubar enters the navigator's state.
  void SetUp(PSCM_registration_s client) const;
  /// Presses the button of one of the navigator's own entries; any other does nothing.
  void PressCommandButton(int command, std::span<const CommandButton> buttons) const;
  /// The window closes with the tree, the navigator stops following the persistent selection and
  /// the module root forgets it.
  void CleanUpNavigator() const;
  /// List Properties of the navigator's list, from its background menu.
  void ShowListProperties() const;

 private:
  Tag tree_manager_ = kNullTag;
  Tag tree_list_ = kNullTag;
  Tag owning_part_ = kNullTag;
  PscmClientId pscm_id_ = kNoPscmClient;
  // The registration behind pscm_id_, shared with the undo's images of the navigator that name
  // it: an undo that brings the id back finds it registered, and one that takes it away leaves
  // nobody holding it. It is heard only while the live navigator names it.
  std::shared_ptr<const PscmClient> client_;
  ENAV_object_rows object_to_nodes_;
  std::shared_ptr<Registration> part_deleted_;
  // By title, in a flat list: a row asks it for every cell it shows.
  std::vector<std::pair<std::string, int>> column_title_to_index_;
  int max_used_column_index_ = 0;
  std::set<Tag> selected_objects_;
  std::set<Tag> deselected_objects_;
  NavigatorType navigator_type_ = NavigatorType::kConnection;
};

/// The node of a navigator's row.
const ENAV_node* ENAV_ask_node_of_item(const TL_tree_list& tree, TreeItem item);

/// Whether the node is in a tree and its row expanded.
bool ENAV_is_node_expanded(const ENAV_node& node);

/// The electrical Component Navigator, "ELECCOMPNAV": harnesses, connectors and splices.
class LUMVAR_API ENAV_component_nav : public om::Stored<ENAV_component_nav, ENAV_base> {
 public:
  std::string ShortName() const override;
  std::string LongName() const override;
  std::string Identifier() const override { return "ELECCOMPNAV"; }
  TreeMenu GetContextMenu(const TL_tree_list& tree) const override;
  void OnMenuCommand(const TL_tree_list& tree, int command) const override;

  void Initialize() const override;
  /// Selects the connections' wires of the selected connectors in the connection navigator.
  void CrossSelect() const override;

  /// The window closes, and the navigator stops following the persistent selection.
  void CleanUp() const;

 private:
  friend struct ENAV_component_navFactory;
  void InitObject() const;
};

struct ENAV_component_navFactory {
  static const ENAV_component_nav& Object();
};

/// The electrical Connection Navigator, "ELECCONNNAV": harnesses or systems, cables, shields,
/// wires and their connections.
class LUMVAR_API ENAV_connection_nav : public om::Stored<ENAV_connection_nav, ENAV_base> {
 public:
  std::string ShortName() const override;
  std::string LongName() const override;
  std::string Identifier() const override { return "ELECCONNNAV"; }
  TreeMenu GetContextMenu(const TL_tree_list& tree) const override;
  void OnMenuCommand(const TL_tree_list& tree, int command) const override;

  void Initialize() const override;
  /// Selects the connectors at the ends of the selected wires in the component navigator.
  void CrossSelect() const override;

  void CleanUp() const;

 private:
  friend struct ENAV_connection_navFactory;
  void InitObject() const;
};

struct ENAV_connection_navFactory {
  static const ENAV_connection_nav& Object();
};

/// The object in the work part that a picked object stands for, or the group of ports there.
Tag ENAV_ask_object_in_work(Tag object);

}  // namespace KXS
