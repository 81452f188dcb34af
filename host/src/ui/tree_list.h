// The stand-in's tree lists as they are stored, and what the user can do with them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/ui/tree_list.h"

// The rows form doubly linked lists below a root row that is never shown. They may point at one
// another because an object's address survives its deletion and the undoing of that.
struct TL_item_s : om::Stored<TL_item_s> {
  TreeItem parent = nullptr;
  TreeItem previous = nullptr;
  TreeItem next = nullptr;
  TreeItem first_child = nullptr;
  TreeItem last_child = nullptr;

  Tag node = kNullTag;
  std::vector<std::string> texts;
  std::string icon;
  unsigned state_image = kNoCheckBox;
  bool expanded = false;
  Tag selected_in = kNullTag;  // the tree: the referrer index then lists its selection

  void links(om::Links& links) override { links.uses(selected_in); }
};

namespace host {

struct TreeList : om::Stored<TreeList, KXS::TL_tree_list> {
  struct Column {
    std::string title;
    int width = 0;
    TreeSortOrder sort = TreeSortOrder::kNone;
  };

  TreeItem root = nullptr;
  std::vector<Column> columns;
  Tag application = kNullTag;
  Tag macro_handler = kNullTag;
  bool multiple_selection = true;
  bool shown = false;
  double indent = 0.0;
  std::optional<TreeCell> edited_cell;
  Tag hovered_row = kNullTag;

  void links(om::Links& links) override {
    links.uses(application);
    links.uses(macro_handler);
    links.uses(hovered_row);
  }
};

// Whether the tree is there for the user to work with.
bool is_active(const TreeList& tree);

// The rows that are not inside a collapsed one, from the top down.
std::vector<TreeItem> visible_rows(const TreeList& tree);

// What `show tree` prints: the columns' titles, then a line for each visible row.
std::vector<std::string> describe_tree(const TreeList& tree);

// Moves the cursor onto a row, or with null off the rows.
void hover_over(const TreeList& tree, TreeItem row);

// Ends the editing that is under way; false when the text is refused.
bool finish_editing(const TreeList& tree, std::string_view text);

}  // namespace host
