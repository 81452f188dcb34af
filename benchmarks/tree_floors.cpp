/*
 * Each workload is a closure that makes a tree list of one column, fills it and deletes its
 * control before it returns. The first needs labels alone: they are generated out of order, sorted
 * and then added, so each row is appended where it finally belongs. The second reads the ports of
 * the current part and also makes one, so its whole run is wrapped in `undone`. The helpers in the
 * unnamed namespace supply the labels, the port rows and the new port.
 */
#include "tree_floors.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/geometry/update.h"
#include "host/journal/characteristics.h"
#include "host/journal/geometry.h"
#include "host/journal/ports.h"
#include "host/part/attributes.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/port_properties.h"
#include "host/routing/ports.h"
#include "host/system/text.h"
#include "host/ui/tree_list.h"

namespace bench {
namespace {

// As the benchmark's easy tree list is filled: groups of a hundred rows, scattered in each.
constexpr int kRowsInAGroup = 100;
// 37 has no factor in common with 100, so i * 37 % 100 gives each number from 0 to 99 once: 0, 37,
// 74, 11 and so on. A step such as 20 would repeat labels.
constexpr int kScatter = 37;

std::vector<std::string> sorted(std::vector<std::string> labels) {
  std::ranges::sort(labels);
  return labels;
}

// A remainder is dropped and there is at least one group: 250 rows give two groups, 30 rows give
// one. The numbers are not padded, so sorted as text "Group 10" comes before "Group 2".
std::vector<std::string> group_labels(int rows) {
  std::vector<std::string> labels;
  for (int group = 0; group < std::max(1, rows / kRowsInAGroup); ++group) {
    labels.push_back(formatted("Group %d", group));
  }
  return labels;
}

// Padding to five digits makes the order as text the same as the order by number.
std::vector<std::string> row_labels() {
  std::vector<std::string> labels;
  for (int i = 0; i < kRowsInAGroup; ++i) {
    labels.push_back(formatted("Row %05d", (i * kScatter) % kRowsInAGroup));
  }
  return labels;
}

// Where New places its port, and the vector that it is given.
constexpr Vec3 kNewPortOrigin{0, 0, 500};
constexpr Vec3 kNewPortAlign{0, 0, 1};

std::string label_of(Tag port, const char* unnamed) {
  return ES_is_entity_named(port) ? KXS::OM::UserObjectName(port) : formatted(unnamed, port);
}

TreeItem add_port_row(const KXS::TL_tree_list& tree, TreeItem parent, Tag port,
                      const char* unnamed) {
  const TreeItem row = add_row(tree, parent, label_of(port, unnamed));
  tree.SetStateImage(row, kFirstStateIcon);
  return row;
}

// A fitting port that follows an axis through its origin along its vector, as New makes it.
Tag new_fitting_port() {
  // Each object is an input of a later one: the axis takes the point and the direction, and the
  // port takes the axis.
  const Tag part = RM_ask_current_part();
  const Tag point = unjournaled<VQOpen::PointCollection>().CreatePoint(part, kNewPortOrigin);
  const Tag direction = unjournaled<VQOpen::DirectionCollection>().CreateDirection(
      part, kNewPortOrigin, kNewPortAlign);
  const Tag axis = unjournaled<VQOpen::AxisCollection>().CreateAxis(part, point, direction);
  const Tag port = unjournaled<VQOpen::Routing::FittingPortCollection>().CreateFittingPort(
      part, {kNewPortOrigin, kNewPortAlign, axis}, std::nullopt);
  unjournaled<VQOpen::Routing::ICharacteristic>().SetCharacteristic(
      port, charx_title::kSpoolDelimiter, CharxValue{0});
  // One update, after the port and its characteristic are both in place.
  UPDATE_do_update();
  return port;
}

}  // namespace

Work sorted_rows_expanded_and_cleared(int rows) {
  return [rows] {
    Tag control = kNullTag;
    const KXS::TL_tree_list& tree = tree_of_one_column(control, "Item");
    for (const std::string& group : sorted(group_labels(rows))) {
      const TreeItem parent = add_row(tree, nullptr, group);
      for (const std::string& label : sorted(row_labels())) add_row(tree, parent, label);
      tree.Expand(parent, true);
    }
    while (const TreeItem top = tree.AskFirstItem()) tree.DeleteItem(top);
    MT_delete_tree_control(control);
  };
}

// The count is ignored; the rows follow the ports that the current part holds.
Work port_rows_and_one_port_made(int) {
  return undone([] {
    Tag control = kNullTag;
    const KXS::TL_tree_list& tree = tree_of_one_column(control, "Routing Object");
    const TreeItem ports = add_row(tree, nullptr, "Ports");
    const TreeItem fitting = add_row(tree, ports, "Fitting");
    add_row(tree, ports, "Fixture");
    const TreeItem multi = add_row(tree, ports, "Multi");
    for (const Tag port : RM_cycle_entities_by_type(RM_ask_current_part(), EntityType::kPort)) {
      if (!KXS::Routing::IsMultiPort(port)) {
        add_port_row(tree, fitting, port, "FITT_%u");
        continue;
      }
      const TreeItem row = add_port_row(tree, multi, port, "MULT_%u");
      for (const std::string& name : ROUTE_ask_multiport_virtual_terminals(port)) {
        add_row(tree, row, name);
      }
    }
    tree.Expand(ports, true);
    // The trailing call runs this block at once. The loop above has ended by then, so the new port
    // gets its single row here.
    undone([&] {
      add_port_row(tree, fitting, new_fitting_port(), "FITT_%u");
      tree.Expand(fitting, true);
    })();
    MT_delete_tree_control(control);
  });
}

}  // namespace bench
