/*
 * Fills a tree control from the work part's electrical data and returns closures that do the least
 * work of each navigator case on it. What a case finds ready, such as the expanded tree, the tags
 * behind nicknames and the column index, is prepared when the closure is made, so that running it
 * repeats just the steps themselves. The closures share ownership of the tree, which lives as long
 * as they do. Selecting rows by device needs a tree made with Keep::kRows.
 */
#include "navigator_floors.h"

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "enav_floors.h"
#include "host/display/highlight.h"
#include "host/part/context.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/stock.h"
#include "host/routing/wires.h"
#include "host/system/text.h"
#include "host/ui/persistent_selection.h"
#include "host/ui/tree_list.h"
#include "player.h"
#include "system/store.h"

namespace bench {
namespace {

using KXS::Routing::Electrical::ListType;

constexpr ListType kConnections = ListType::kConnections;
constexpr char kUniqueIdField[] = "unique_id";
constexpr char kWorkPartText[] = "Work Part";
constexpr char kNameTitle[] = "Name";
// Several rows may be selected at once, as in a navigator.
constexpr TreeListOptions kMultipleSelection{.mask = 1 << 4, .multiple_selection = true};

class ConnectionRow : public om::Stored<ConnectionRow, KXS::KXTL_node> {};

// The rows of the wires on the segment selected or deselected, with what the view options light
// of each wire: its stock's bodies in the persistent selection and its path highlighted.
void show_wires_of(const ConnectionTree& rows, Tag segment, bool shown) {
  // Nothing filters repeats: a device or stock that two wires share is handled once for each.
  for (const Tag wire : ES_ROUTE_ask_segment_wires(segment)) {
    for (const Tag device : OM_ask_referencing_top_objects(wire, ReferrerClass::kSingleDevice)) {
      // row_of throws for a device without a row, so the tree must keep its rows and already show
      // this device.
      rows.tree().Select(rows.row_of(device), shown);
    }
    for (const Tag stock : ES_ROUTE_ask_wire_stocks(wire)) {
      for (const Tag body : ROUTE_stock_ask_bodies(stock)) {
        shown ? PSCM_tag_selected(body) : PSCM_tag_deselected(body);
      }
      for (const Tag path : ROUTE_stock_ask_segments(stock)) {
        shown ? DSS_HILT_highlight_object(path) : DSS_HILT_unhighlight_object(path);
      }
    }
  }
}

// Byte by byte, as a navigator compares cells that are no numbers, which no name here is.
int by_text(const KXS::TL_tree_list& tree, int column, TreeItem a, TreeItem b) {
  return tree.AskText({a, column}).compare(tree.AskText({b, column}));
}

}  // namespace

// Members are initialised in the order the class declares them: control_ is null before tree_ is
// made from it, and must stay declared ahead of it.
ConnectionTree::ConnectionTree(Keep keep)
    : tree_{MT_recreate_tree_control(control_)},
      fields_{ELEC_get_list_display_orders(kConnections)},
      keep_{keep} {
  tree_.SetOptions(kMultipleSelection);
  // Cells are later addressed by a field's index in fields_, so the columns must stand in that
  // same order.
  for (const RLIST_fmt_fld& field : fields_) {
    tree_.InsertColumn(tree_.AskColumnCount() - 1, field.title, field.width);
  }
}

void ConnectionTree::show_work_part() {
  // Every device row hangs below the one top row, so this takes away all that the tree showed
  // before.
  if (const TreeItem top = tree_.AskFirstItem()) tree_.DeleteItem(top);
  // emplace leaves an existing key alone, so without this a device shown before would still lead
  // to its deleted row.
  rows_.clear();
  const TreeItem top = add(nullptr);
  for (int column = 0; column < std::ssize(fields_); ++column) {
    if (fields_[column].name == kUniqueIdField) tree_.SetText({top, column}, kWorkPartText);
  }
  const Tag data_root = ELEC_ask_data_root(CONTEXT_ask_work_part());
  // A part without electrical data shows the top row alone.
  if (data_root == kNullTag) return;
  for (const Tag device : ELEC_ask_root_devices(data_root, kConnections)) {
    // A member shows below the device that holds it.
    if (OM_count_referencing_top_objects(device, ReferrerClass::kAssemblyDefinition) == 0) {
      add_device(top, device);
    }
  }
}

// Compares the displayed title, not the field's name, and takes the first that is equal. A missing
// title ends in stop instead of a special index, so callers use the result unchecked.
int ConnectionTree::column_titled(std::string_view title) const {
  for (int column = 0; column < std::ssize(fields_); ++column) {
    if (fields_[column].title == title) return column;
  }
  stop(formatted("the connection navigator has no column %s", title));
}

void ConnectionTree::show_cells(Tag device) const { show_cells(rows_.at(device), device); }

TreeItem ConnectionTree::add(TreeItem parent) const {
  return tree_.InsertItem(parent, TreePosition::kLast,
                          om::read<ConnectionRow>(om::create(kNullTag, ConnectionRow{})));
}

void ConnectionTree::show_cells(TreeItem row, Tag device) const {
  const CharxMap properties = ELEC_FlattenHandleProperties(device);
  for (int column = 0; column < std::ssize(fields_); ++column) {
    // A field for which the device has no property leaves its cell untouched.
    const auto found = properties.find(fields_[column].name);
    if (found != properties.end()) tree_.SetText({row, column}, cell_text(found->second));
  }
}

// The row comes before its children because they are inserted below it; the recursion goes as deep
// as the devices nest.
void ConnectionTree::add_device(TreeItem parent, Tag device) {
  const TreeItem row = add(parent);
  // With Keep::kNothing the map stays empty, and looking up a row by device throws.
  if (keep_ == Keep::kRows) rows_.emplace(device, row);
  show_cells(row, device);
  for (const Tag child : ELEC_find_display_handle_children(device, kConnections)) {
    add_device(row, child);
  }
}

std::shared_ptr<ConnectionTree> expanded_tree(ConnectionTree::Keep keep) {
  auto tree = std::make_shared<ConnectionTree>(keep);
  tree->show_work_part();
  return tree;
}

Work wire_rows_picked_and_deselected(int wires) {
  Tags segments;
  for (int wire = 0; wire < wires; ++wire) {
    // The first segment of each wire's path: for 3 wires s0_3.1, s1_3.1 and s2_3.1.
    segments.push_back(host::find_nicknamed(formatted("s%d_%d.1", wire, wires)));
  }
  return [rows = expanded_tree(ConnectionTree::Keep::kRows), segments] {
    for (const Tag segment : segments) {
      PSCM_tag_selected(segment);
      show_wires_of(*rows, segment, true);
    }
    for (const Tag segment : segments) {
      PSCM_tag_deselected(segment);
      show_wires_of(*rows, segment, false);
    }
  };
}

Work rows_selected_inverted_and_sorted(int) {
  auto rows = expanded_tree(ConnectionTree::Keep::kNothing);
  const int name = rows->column_titled(kNameTitle);
  // Set while preparing, so that the timed click merely changes the sort order.
  rows->tree().SetColumnData(name, {.sortable = true, .compare = by_text});
  return [rows, name] {
    const KXS::TL_tree_list& tree = rows->tree();
    for (TreeItem row = tree.AskFirstItem(); row; row = tree.AskNextItem(row)) {
      tree.Select(row, true);
    }
    for (TreeItem row = tree.AskFirstItem(); row; row = tree.AskNextItem(row)) {
      // Every row was selected just above, so this leaves none selected and the next run starts
      // alike.
      tree.Select(row, !tree.IsSelected(row));
    }
    // The order read here is the one the last run set, so successive runs alternate and each has
    // rows to reorder.
    const bool ascending = tree.AskColumnData(name).sort == TreeSortOrder::kAscending;
    tree.SetColumnData(
        name, {.sort = ascending ? TreeSortOrder::kDescending : TreeSortOrder::kAscending});
  };
}

Work work_part_switched_and_back(int wires) {
  const Tag plug = host::find_nicknamed(formatted("work_plug_%d", wires));
  // Read before any switch, so that the closure can return to the part the case started in.
  const Tag part = CONTEXT_ask_work_part();
  return [rows = expanded_tree(ConnectionTree::Keep::kNothing), plug, part] {
    CONTEXT_set_work_occ(plug);
    // The rows are read from the current work part, so each call must follow its switch. Ending on
    // the first part lets the work be repeated.
    rows->show_work_part();
    CONTEXT_set_work_part(part);
    rows->show_work_part();
  };
}

}  // namespace bench
