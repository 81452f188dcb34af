// A dialog with an easy tree list that lists every callback it gets.
#include <algorithm>

#include "console/verbs.h"
#include "framework/services/easy_tree/easy_tree_list.h"
#include "framework/services/ui_helpers.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

namespace {

// The callbacks list these keys as numbers: Pumps is 1, Left 2, Right 3 and Valves 4.
enum Key : Tag { kPumps = 1, kLeft, kRight, kValves };
// One numbering serves the background, item and cell menus. kSort stands in two of them, but each
// menu has its own command callback: from the background it sorts, from a cell it is only listed,
// as command 2.
enum Command { kRename, kRemove, kSort, kExpandAll };

// Three cases by key: Valves gets an empty menu, Pumps, which has child rows, gets Remove greyed,
// and the other rows get it enabled.
TreeMenu menu_of(const EasyTree&, Tag key, void*) {
  if (key == kValves) return {};
  const unsigned removal = key == kPumps ? unsigned{TL_menu_entry_s::kGreyed} : 0;
  return {{kRename, "##47Rename"},
          {.text = "More",
           .kind = TL_menu_entry_s::Kind::kSubmenu,
           .submenu = {{kRemove, "Remove", removal}}}};
}

ROUTE_EASYTL_fns_s listing_callbacks() {
  return {
      .background_menu = [](auto&, void*) -> TreeMenu {
        return {{kSort, "Sort"}, {kExpandAll, "Expand All"}};
      },
      .background_command =
          [](const EasyTree& tree, int command, void*) {
            // Sorting goes through the easy tree, by its first column, while expanding works on
            // the underlying tree control that AskTree returns.
            if (command == kSort) tree.sort_by_column(0);
            if (command == kExpandAll) UI_ROUTE_expand_all_tree_items(&tree.AskTree());
          },
      .item_menu = menu_of,
      .cell_menu = [](auto&, Tag, int column, void*) -> TreeMenu {
        // The column number is put into the text so that the menu shows which cell it was asked
        // for.
        return {{kSort, formatted("Column %d", column)}};
      },
      .item_command =
          [](const EasyTree& tree, int command, Tag key, void*, void*) {
            // Starts the edit in column 0, the only column that can_edit allows. The typed text
            // then has to pass end_edit, which refuses "bad", so both outcomes of an edit can be
            // played.
            if (command == kRename) tree.do_edit_in_place(key, 0);
            if (command == kRemove) tree.remove_node(key);
          },
      .cell_command =
          [](auto&, int command, Tag key, int column, void*, void*) {
            listUIfprintf("command %d on %d, column %d", command, key, column);
          },
      .node_event = [](auto&, Tag key, NodeEvent event,
                       void*) { listUIfprintf("event %d on %d", event, key); },
      .can_edit = [](auto&, Tag, int column, void*) { return column == 0; },
      .end_edit = [](auto&, Tag, int, std::string_view text, void*) { return text != "bad"; },
      .edit_status = "Type a name",
  };
}

// The start and end callbacks refer to locals of this function, so they may run only while
// mtDialogExtended below has not returned.
void show_plant() {
  Tag control = kNullTag;
  Dialog dialog{.title = "Plant", .items = {item::tree(control)}};
  dialog.on_start = [&] {
    const EasyTree& tree =
        create_easy_tree(&dialog, MT_recreate_tree_control(control), "Item", listing_callbacks());
    // The tree starts with the column "Item", so this is the second one and a row has at most two
    // texts to show.
    tree.add_column("Size", 50);
    tree.set_checkmark_icons({"pump"});
    // Valves comes before Pumps and Right before Left, so the rows start out of alphabetical order
    // and a sort has something to change. Pumps must precede Right and Left, which name it as
    // their parent.
    tree.add_row({.key = kValves, .texts = {"Valves", "2"}, .check_state = kUnchecked});
    tree.add_row({.key = kPumps, .texts = {"Pumps"}});
    tree.add_row({kRight, kPumps, {"Right", "80"}, kFirstStateIcon});
    tree.add_row({.key = kLeft, .parent = kPumps, .texts = {"Left"}, .flags = kAcceptEmptyText});
    tree.set_node_icon(kLeft, "spare");
  };
  dialog.on_end = [&] { MT_delete_tree_control(control); };
  mtDialogExtended(dialog);
}

const console::Verb kPlant{"plant-tree", "", "show a dialog with an easy tree list",
                           [](console::Words&) { show_plant(); }};

// Many rows in groups of a hundred, each put in its place among its siblings as it comes, in an
// order that is no order: what the benchmark of the tree fills, expands and clears.
constexpr int kRowsInAGroup = 100;

enum CrowdCommand { kExpandCrowd, kClearCrowd };

ROUTE_EASYTL_fns_s crowd_callbacks() {
  return {
      .background_menu = [](auto&, void*) -> TreeMenu {
        return {{kExpandCrowd, "Expand All"}, {kClearCrowd, "Clear"}};
      },
      .background_command =
          [](const EasyTree& tree, int command, void*) {
            if (command == kExpandCrowd) UI_ROUTE_expand_all_tree_items(&tree.AskTree());
            if (command == kClearCrowd) tree.clear();
          },
  };
}

void fill_crowd(const EasyTree& tree, int rows) {
  // Only whole groups are made, and at least one: 250 rows asked for give 2 groups with 200 rows,
  // and 50 give 1 group with 100.
  const int groups = std::max(1, rows / kRowsInAGroup);
  for (int group = 0; group < groups; ++group) {
    // Group keys are counted from above the requested number of rows: with 250 rows the groups
    // have the keys 251 and 252 and their rows the keys 1 to 200.
    const Tag parent = static_cast<Tag>(rows + group + 1);
    tree.add_node(kNullTag, parent, formatted("Group %d", group), kInsertSorted);
    for (int i = 0; i < kRowsInAGroup; ++i) {
      const int row = group * kRowsInAGroup + i;
      // 37 and 100 have no common factor, so the labels of a group run through 0 to 99 once each,
      // in the order 0, 37, 74, 11, 48 and so on. Each sorted insertion therefore has to find a
      // place somewhere among the rows already there.
      const int scattered = (i * 37) % kRowsInAGroup;
      tree.add_node(parent, static_cast<Tag>(row + 1), formatted("Row %05d", scattered),
                    kInsertSorted);
    }
  }
}

void show_crowd(int rows) {
  Tag control = kNullTag;
  Dialog dialog{.title = "Crowd", .items = {item::tree(control)}};
  dialog.on_start = [&] {
    // The tree is filled before the start callback ends, and every row is added under a group that
    // exists by then.
    fill_crowd(
        create_easy_tree(&dialog, MT_recreate_tree_control(control), "Item", crowd_callbacks()),
        rows);
  };
  dialog.on_end = [&] { MT_delete_tree_control(control); };
  mtDialogExtended(dialog);
}

const console::Verb kCrowd{"crowded-tree", "ROWS",
                           "show a dialog whose easy tree list is filled with many sorted rows",
                           [](console::Words& words) { show_crowd(words.integer()); }};

}  // namespace
