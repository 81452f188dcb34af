// Tree lists: rows under rows, in columns. A library gives a tree an application and each row a
// node, and hears from them what the user does.
//
// The tree, its rows, the nodes and the application are all stored objects, so an undo takes them
// back with the model. That is also why their operations are const: they change what they must
// through the store. Appending a row, deleting any row and stepping to the next selected row take
// constant time.
//
// What the library does to a tree from code tells nobody: only the user's own gestures reach the
// nodes' OnSelected() and the application's notifications, so that two trees that select in each
// other cannot call each other for ever.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/system/objects.h"
#include "host/ui/tree_menu.h"

/// A row. It is null for none, and for the top level where a parent is asked for.
struct TL_item_s;
using TreeItem = const TL_item_s*;

struct TreeCell {
  TreeItem item = nullptr;
  int column = 0;
};

enum class TreePosition { kFirst = -65535, kLast = -65534, kSorted = -65533 };
enum class TreeSortOrder { kNone = 0, kAscending = 1, kDescending = 2 };
enum class TreeNotification {
  kIsActive = 103,
  kTreeGoesAway = 201,
  kUserEvent = 303,       // the user is about to change the selection
  kSelectionStart = 304,  // then the rows hear of it
  kSelectionEnd = 305,    // and it is over
};
enum class LabelEditResult { kRefused = 2, kAccepted = 3 };

/// Whether a row's children are made if it has none yet.
enum class ChildQuery { kExisting, kCreating };

/// The bits of a row's state, asked and set under a mask. The state image stands in its own bits
/// among others, and asked or set alone it is the plain number.
enum TreeItemState : unsigned {
  kItemSelected = 0x2,
  kItemExpanded = 0x20,
  kItemExpandedBefore = 0x40,  // its node has been asked for its children
  kItemStateImage = 0xF000,
};

// A row's state image: none, the two of a check box, and from there on those its node names.
inline constexpr unsigned kNoCheckBox = 0;
inline constexpr unsigned kUnchecked = 1;
inline constexpr unsigned kChecked = 2;
inline constexpr unsigned kFirstStateIcon = 3;

namespace KXS {
class TL_tree_list;
}

/// Negative when `a` sorts before `b`. It need not be a strict order: rows are merge-sorted.
using TreeCompare =
    std::function<int(const KXS::TL_tree_list&, int column, TreeItem a, TreeItem b)>;

/// When it is handed to the tree, what is left out stays as it is.
struct TL_column_data_t {
  std::optional<std::string> title;
  std::optional<int> width;
  std::optional<TreeSortOrder> sort;
  std::optional<int> type;  // the library's own kind of column
  std::optional<bool> shown;
  std::optional<bool> sortable;  // whether a click on its title sorts
  std::optional<TreeCompare> compare;
};

struct TreeListOptions {
  static constexpr int kAll = 63;

  int mask = 0;  // a bit for each of the flags that is to be taken, the lowest for the first
  bool full_row_selection = false;
  bool keeps_selection_shown = false;
  bool grid_lines = false;
  bool branch_lines = false;
  bool multiple_selection = false;
  bool column_headers = false;
};

namespace KXS {

/// What stands behind a row.
class TL_tree_list_item : public om::Object {
 public:
  /// Asked when the row is inserted: true offers to expand it before it has children.
  virtual bool ItemHasChildren(const TL_tree_list&, TreeItem) const { return false; }
  /// The row's first expansion, or the first query that creates its children: add them now.
  virtual void OnExpand(const TL_tree_list&, TreeItem) const {}

  virtual void OnInsertIntoTree(const TL_tree_list&, TreeItem) const {}
  /// Comes for every row that goes, children first.
  virtual void OnRemoveFromTree(const TL_tree_list&, TreeItem) const {}
  /// A column came into the tree; the row may fill its cell.
  virtual void OnInsertColumn(const TL_tree_list&, TreeItem, int /*column*/) const {}

  /// The user clicked the state image, which still shows `state`.
  virtual void OnStateChange(const TL_tree_list&, TreeItem, unsigned /*state*/) const {}
  /// The user selected or deselected the row.
  virtual void OnSelected(const TL_tree_list&, TreeCell, bool /*selected*/) const {}
  virtual void OnPreSelected(const TL_tree_list&, TreeCell, bool /*entered*/) const {}
  /// What the cursor resting on the cell shows; empty for nothing.
  virtual std::string GetTooltipText(const TL_tree_list&, TreeCell) const { return {}; }
  virtual void OnDefaultAction(const TL_tree_list&, TreeCell) const {}

  // Icons go by name; the empty name is none, or for a state the tree's own image.
  virtual std::string GetIcon(const TL_tree_list&, std::string_view /*name*/) const { return {}; }
  virtual std::string GetStateIconName(unsigned /*state*/) const { return {}; }

  virtual TreeMenu GetContextMenu(const TL_tree_list&, TreeCell) const { return {}; }
  virtual void OnMenuCommand(const TL_tree_list&, TreeItem, int /*command*/, void* /*data*/) const {
  }

  virtual bool OnBeginLabelEdit(const TL_tree_list&, TreeCell) const { return false; }
  /// The cell takes an accepted text.
  virtual LabelEditResult OnEndLabelEdit(const TL_tree_list&, TreeCell, std::string_view) const {
    return LabelEditResult::kRefused;
  }

  // The user drags one row onto another: the dragged row's node is asked first, then the
  // target's, which receives the drop.
  virtual bool IsDragAllowed(const TL_tree_list&, TreeItem) const { return false; }
  virtual bool IsValidDropSite(const TL_tree_list&, TreeCell /*target*/,
                               const TL_tree_list_item& /*dragged*/) const {
    return false;
  }
  virtual void OnDrop(const TL_tree_list&, TreeCell /*dragged*/, TreeCell /*target*/) const {}
};

/// What stands behind a tree as a whole.
class TL_tree_list_application : public om::Object {
 public:
  virtual std::string ShortName() const = 0;
  virtual std::string LongName() const = 0;
  virtual std::string Identifier() const = 0;

  virtual bool OnNotify(TreeNotification) const { return false; }

  // For a click outside the rows. The host calls the second with the entry's data, which by
  // default hands the command on to the first.
  virtual TreeMenu GetContextMenu(const TL_tree_list&) const { return {}; }
  virtual void OnMenuCommand(const TL_tree_list&, int /*command*/) const {}
  virtual void OnMenuCommand(const TL_tree_list& tree, int command, void* /*data*/) const {
    OnMenuCommand(tree, command);
  }

  /// Whether `a` sorts before `b` in a column without a compare callback; by default by the
  /// cells' texts. It need not be a strict order.
  virtual bool IsLess(const TL_tree_list& tree, int column, TreeItem a, TreeItem b) const;
};

using KXTL_node = TL_tree_list_item;
using KXTL_tree_list_application = TL_tree_list_application;

class TL_tree_list : public om::Object {
 public:
  const TL_tree_list_application* AskApplication() const;
  void SetApplication(const TL_tree_list_application* application) const;
  void SetOptions(const TreeListOptions& options) const;
  /// How far, in characters, a child stands to the right of its parent.
  void SetIndent(double characters) const;
  /// A tree starts hidden.
  void Show(bool shown) const;
  /// Sets the state of the tree's window under `mask`. What it means is the window's; it changes
  /// nothing in the model, and no undo takes it back.
  void SetState(unsigned mask, unsigned state) const;

  /// Hidden columns count too.
  int AskColumnCount() const;
  /// -1 inserts the column before all others. Gives the new column's index; every row hears of
  /// it through its node.
  int InsertColumn(int after, std::string_view title, int width, int type = 0) const;
  /// Empty for a column that the tree does not have.
  TL_column_data_t AskColumnData(int column) const;
  /// A sort order sorts the rows of every level now.
  void SetColumnData(int column, const TL_column_data_t& data) const;

  /// A sorted row goes by the compare callback of the column that the tree is sorted by, else by
  /// the first column's text, as its node sets it on insertion.
  TreeItem InsertItem(TreeItem parent, TreePosition position, const TL_tree_list_item& node) const;
  /// Null `predecessor` inserts the row first.
  TreeItem InsertItemAfter(TreeItem parent, TreeItem predecessor,
                           const TL_tree_list_item& node) const;
  /// With all below it.
  void DeleteItem(TreeItem item) const;
  /// False once the row has been deleted, as by a callback.
  bool IsItemAlive(TreeItem item) const;

  TreeItem AskFirstItem() const { return AskFirstChild(nullptr); }
  /// With kCreating a row that was never expanded is asked for its children first; the row
  /// stays as expanded or collapsed as it was.
  TreeItem AskFirstChild(TreeItem parent, ChildQuery query = ChildQuery::kExisting) const;
  TreeItem AskNextSibling(TreeItem item) const;
  TreeItem AskParent(TreeItem item) const;
  /// The row after `item` when all are expanded: its first child, else the next below it.
  TreeItem AskNextItem(TreeItem item) const;
  const TL_tree_list_item& AskNode(TreeItem item) const;

  std::string AskText(TreeCell cell) const;
  void SetText(TreeCell cell, std::string_view text) const;
  void SetIcon(TreeItem item, std::string_view name) const;
  unsigned AskStateImage(TreeItem item) const;
  void SetStateImage(TreeItem item, unsigned state) const;

  /// The bits of TreeItemState under `mask`.
  unsigned AskItemState(TreeItem item, unsigned mask) const;
  /// Sets the bits under `mask` as `state` has them; expanding asks for the children.
  void SetItemState(TreeItem item, unsigned mask, unsigned state) const;
  /// Whether the row offers to expand: it has children, or says it will have.
  bool AskItemHasChildren(TreeItem item) const;
  void SetItemHasChildren(TreeItem item, bool has_children) const;

  bool IsExpanded(TreeItem item) const;
  /// The first expansion asks the node for the row's children.
  void Expand(TreeItem item, bool expanded) const;
  /// Expands the rows above the cell.
  void EnsureVisible(TreeCell cell) const;

  bool IsSelected(TreeItem item) const;
  /// Without multiple selection, selecting a row deselects the one before.
  void Select(TreeItem item, bool selected) const;
  void DeselectAll() const;
  /// In the order in which the rows were made.
  TreeItem AskFirstSelected() const;
  TreeItem AskNextSelected(TreeItem item) const;
  std::vector<TreeItem> AskSelectedItems() const;

  /// Opens the cell for the user to type in, if its node allows that; raises for a column that
  /// the tree does not have.
  void EditInPlace(TreeCell cell) const;
};

}  // namespace KXS

// A dialog's tree control is the variable that its item::tree() is bound to.

/// A new, empty tree in place of any that the control has.
const KXS::TL_tree_list& MT_recreate_tree_control(Tag& control);
/// Tells the application, and deletes the tree with its rows. A dialog does this when it ends.
void MT_delete_tree_control(Tag& control);

/// The application through which recorded actions are played; null for none.
void KXTL_set_macro_handler(const KXS::TL_tree_list& tree,
                            const KXS::TL_tree_list_application* handler);

/// The tree is not repainted until the user's action is over.
void KXTL_prevent_redraw(const KXS::TL_tree_list& tree);

/// The icon of this name among those that a dialog shows in its trees.
std::string MT_ask_tree_icon(const void* dialog, std::string_view name);
