// The stand-in's tree lists as they are stored, and what the user can do with them.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/ui/tree_list.h"

// The rows form doubly linked lists below a root row that is never shown, and the selected ones a
// list of their own, in the order of their making. They may point at one another because an
// object's address survives its deletion and the undoing of that.
struct TL_item_s : om::Stored<TL_item_s> {
  TreeItem parent = nullptr;
  TreeItem previous = nullptr;
  TreeItem next = nullptr;
  TreeItem first_child = nullptr;
  TreeItem last_child = nullptr;
  TreeItem previous_selected = nullptr;
  TreeItem next_selected = nullptr;

  Tag node = kNullTag;
  std::vector<std::string> texts;
  std::string icon;
  unsigned state_image = kNoCheckBox;
  bool expanded = false;
  bool expanded_before = false;
  bool promises_children = false;
  bool selected = false;
};

namespace host {

struct TreeList : om::Stored<TreeList, KXS::TL_tree_list> {
  struct Column {
    std::string title;
    int width = 0;
    int type = 0;
    bool shown = true;
    bool sortable = true;
    TreeSortOrder sort = TreeSortOrder::kNone;
    TreeCompare compare;
  };

  TreeItem root = nullptr;
  TreeItem first_selected = nullptr;
  TreeItem last_selected = nullptr;
  std::vector<Column> columns;
  Tag application = kNullTag;
  Tag macro_handler = kNullTag;
  bool multiple_selection = true;
  bool shown = false;
  double indent = 0.0;
  std::optional<TreeCell> edited_cell;
  Tag hovered_row = kNullTag;
  // Who made a dialog's tree, as the console's audit names it: the dialog that was open, or the
  // command. Empty for a navigator's tree, which lives as long as its window.
  std::string owner;

  void links(om::Links& links) override {
    links.uses(application);
    links.uses(macro_handler);
    links.uses(hovered_row);
  }
};

// A tree without rows, neither shown nor anybody's; `owner` says who made it, for a dialog's.
const TreeList& create_tree(std::string owner = {});
// Tells the application, and deletes the tree with its rows.
void delete_tree(const TreeList& tree);

// Whether the tree is there for the user to work with in a dialog.
bool is_active(const TreeList& tree);

// The live trees that dialogs or commands made and that no open dialog holds: the dialog or
// command that made each has ended without deleting it, or an undo has brought it back.
std::vector<const TreeList*> trees_left_behind();

// The rows that are not inside a collapsed one, from the top down.
std::vector<TreeItem> visible_rows(const TreeList& tree);
// The first of them for which `wanted` holds, walked no further than that; null when none does.
TreeItem find_visible_row(const TreeList& tree, const std::function<bool(TreeItem)>& wanted);

// What `show tree` prints: the titles of the shown columns, then a line for each visible row.
std::vector<std::string> describe_tree(const TreeList& tree);

// The user's gestures. A change of selection is told to the application before and after, and to
// each row that changes; the user's expanding asks for children as the library's does.

// Selects `selected` and deselects `deselected`, as one click with the keys held that it takes.
void select_by_user(const TreeList& tree, std::span<const TreeItem> selected,
                    std::span<const TreeItem> deselected);
// Moves the cursor onto a row, or with null off the rows.
void hover_over(const TreeList& tree, TreeItem row);
// Ends the editing that is under way; false when the text is refused.
bool finish_editing(const TreeList& tree, std::string_view text);
// Clicks a column's title: sorts by it, the other way round when it is sorted already.
void sort_by_user(const TreeList& tree, int column);
// Drags a row onto another: a Refusal when the one cannot be dragged or the other takes no drop.
void drag_by_user(const TreeList& tree, TreeItem dragged, TreeItem target);

}  // namespace host

// For the tree's own files.
namespace host::tree_detail {

inline const TreeList& stored(const KXS::TL_tree_list& tree) {
  return om::read<TreeList>(tree.tag());
}
inline om::Edit<TreeList> change(const KXS::TL_tree_list& tree) {
  return om::edit<TreeList>(tree.tag());
}
inline om::Edit<TL_item_s> change(TreeItem row) { return om::edit<TL_item_s>(row->tag()); }

// Any callback may have deleted the row that it was told of, or others.
inline bool is_alive(TreeItem row) { return om::is_alive(row->tag()); }

// The order of the column that the tree is sorted by: whether `a` goes before `b` there. Null
// when the tree is sorted by no column.
using RowOrder = std::function<bool(TreeItem a, TreeItem b)>;
RowOrder sorting_order(const KXS::TL_tree_list& tree);

// The children's order by their labels has changed.
void forget_label_order(TreeItem parent);

}  // namespace host::tree_detail
