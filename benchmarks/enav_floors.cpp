/*
 * Does straight on the host what the electrical cases do by way of navigators and commands. A
 * factory looks up by nickname what its work needs, so the model has to be built before the
 * factory is called, and the nicknames must agree with those in enav_models.cpp. The work it
 * returns then either builds a throwaway tree of rows, or changes the model behind an undo mark
 * and goes back to that mark, so that it can run again on the same state. The two auto-assign
 * floors do both, rows first.
 */
#include "enav_floors.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/journal/journal.h"
#include "host/journal/update.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/electrical/assignment.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/routing/electrical/terminals.h"
#include "host/routing/port_properties.h"
#include "host/routing/stock.h"
#include "host/system/natural_order.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "host/ui/selection_list.h"
#include "host/ui/tree_list.h"
#include "host/undo/undo.h"
#include "system/store.h"

namespace bench {
namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::ListType;

constexpr char kFloorMark[] = "Floor";
constexpr char kCreateTerminalsMark[] = "Routing: Create Terminals";
constexpr std::size_t kMostWays = 16;  // that Manual Route offers of one connection

class DeviceRow : public om::Stored<DeviceRow, KXS::KXTL_node> {};

// How deep the rows go: those of a navigator just opened, or all that Expand All makes.
enum class Depth { kOpened, kExpanded };

// Holds the tree and the fields by reference, so it must not outlive the locals of rows_of.
// add_device calls itself for the children, and `depth` decides whether it goes below the first
// level.
struct Rows {
  const KXS::TL_tree_list& tree;
  const RLIST_fmt_flds& fields;
  ListType list;
  Depth depth;

  TreeItem add(TreeItem parent) const {
    return tree.InsertItem(parent, TreePosition::kLast,
                           om::read<DeviceRow>(om::create(kNullTag, DeviceRow{})));
  }

  // The device's row with its cells, and those of the devices below it.
  void add_device(TreeItem parent, Tag device) const {
    const TreeItem row = add(parent);
    const CharxMap properties = ELEC_FlattenHandleProperties(device);
    // The index of a field doubles as its column number, so `fields` must be the same list, in the
    // same order, that rows_of made the columns from. A property the device lacks leaves its cell
    // without text.
    for (int column = 0; column < static_cast<int>(fields.size()); ++column) {
      const auto found = properties.find(fields[column].name);
      if (found != properties.end()) tree.SetText({row, column}, cell_text(found->second));
    }
    // Tested after the cells are filled: a device at the top gets its full row even in a navigator
    // just opened, and its children are not even asked for.
    if (depth == Depth::kOpened) return;
    for (const Tag child : ELEC_find_display_handle_children(device, list)) add_device(row, child);
  }
};

// A row for the work part and one for each device of the list below it, as deep as asked, with
// the texts of the display format's columns, in a tree that is deleted again.
void rows_of(ListType list, Depth depth = Depth::kExpanded) {
  const RLIST_fmt_flds fields = ELEC_get_list_display_orders(list);
  Tag control = kNullTag;
  const KXS::TL_tree_list& tree = MT_recreate_tree_control(control);
  for (const RLIST_fmt_fld& field : fields) {
    tree.InsertColumn(tree.AskColumnCount() - 1, field.title, field.width);
  }
  const Rows rows{tree, fields, list, depth};
  // The null parent puts the work part's row at the top; it gets no cell texts.
  const TreeItem top = rows.add(nullptr);
  const Tag root = ELEC_get_data_root_p(RM_ask_current_part());
  for (const Tag device : ELEC_ask_root_devices(root, list)) {
    // A member shows below the device that holds it.
    if (OM_count_referencing_top_objects(device, ReferrerClass::kAssemblyDefinition) == 0) {
      rows.add_device(top, device);
    }
  }
  MT_delete_tree_control(control);
}

// The host's own assignment of every connector that the component list shows, and the update;
// taken back.
void all_connectors_assigned() {
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, kFloorMark);
  Tags connectors;
  std::unordered_set<Tag> seen;  // a connector shows under each harness that holds it
  // The list gives a connector of build_shared_connectors once under HA and once under HB. The
  // second insert returns false, so the connector is assigned once, at the place where it first
  // came.
  for (const Tag device : ELEC_get_display_handles(ListType::kComponents)) {
    if (electrical::IsDeviceOfClass(device, electrical::DeviceClass::kConnector) &&
        seen.insert(device).second) {
      connectors.push_back(device);
    }
  }
  ELEC_auto_assign_connectors(connectors);
  static_cast<void>(unjournaled<VQOpen::Update>().DoUpdate(mark));
  // The undo needs the mark, so the mark is deleted last; left in place, marks would pile up with
  // each run.
  UNDO_KX_undo_to_mark_no_status(mark);
  UNDO_KX_delete_mark(mark);
}

// The segments of the path and the stock along them.
void add_path(const KXS::Routing::PathDef& path, std::unordered_set<Tag>& shown) {
  // Sets, since paths may share segments: an object reached twice is still highlighted once.
  for (const Tag segment : path.segments) {
    shown.insert(segment);
    for (const Tag stock : ES_ROUTE_ask_segment_stock(segment)) shown.insert(stock);
  }
}

}  // namespace

std::string cell_text(const CharxValue& value) {
  switch (value.GetType()) {
    case CharxType::kInteger:
      return std::to_string(value.GetInteger());
    case CharxType::kReal: {
      char text[64];
      // 100 becomes "100.000000". The buffer holds 63 characters, and snprintf cuts a longer text
      // there.
      std::snprintf(text, sizeof text, "%f", value.GetReal());
      return text;
    }
    default:
      return value.GetString();
  }
}

Work shortest_routes_routed(int) {
  return [] {
    const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, kFloorMark);
    const Tags devices = ELEC_ask_routable_devices(RM_ask_current_part());
    const electrical::RouteLevel level = electrical::RouteLevel::kComponent;
    const std::vector<electrical::ShortestRoute> routes =
        electrical::FindShortestRoutes(devices, level);
    // The routes are matched to the devices by index. All of them are found before the first is
    // laid, so no search sees a route made here. A connection with no way carries an error and is
    // skipped, as are the wires to stray plugs in build_routing_network.
    for (std::size_t i = 0; i < devices.size(); ++i) {
      if (routes[i].error != ErrorCode::kOk) continue;
      electrical::RouteAlongSegments(devices[i], level, routes[i].segments,
                                     electrical::kRoutedAutomatically);
    }
    UNDO_KX_undo_to_mark_no_status(mark);
    UNDO_KX_delete_mark(mark);
  };
}

Work connectors_auto_assigned(int) {
  return [] {
    rows_of(ListType::kComponents);
    all_connectors_assigned();
  };
}

Work connectors_auto_assigned_unexpanded(int) {
  return [] {
    rows_of(ListType::kComponents, Depth::kOpened);
    all_connectors_assigned();
  };
}

Work connection_rows(int) {
  return [] { rows_of(ListType::kConnections); };
}

Work first_of_the_ways_routed(int cells) {
  const Tag wire = host::find_nicknamed(formatted("wm_%d", cells));
  return undone([wire] {
    // The limit matters: across a mesh of 10 by 10 cells there are 184,756 equally short ways from
    // corner to corner, and the search stops at 16 of them.
    const electrical::RouteLevel level = electrical::RouteLevel::kComponent;
    const electrical::CandidateRoutes found =
        electrical::FindCandidateRoutes(wire, level, kMostWays);
    // front() needs at least one way, so this floor fits only a model whose wire can be routed.
    electrical::RouteAlongSegments(wire, level, found.routes.front(), electrical::kRoutedManually);
  });
}

Work harness_and_members_deleted(int wires) {
  const Tag harness = host::find_nicknamed(formatted("ohh0_%d", wires));
  return [harness] {
    const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, kFloorMark);
    // The list is complete before anything is deleted, because the harness goes first and its
    // members are found through its definition. With 1,000 wires it holds 1,001 devices, as the
    // connectors of this model lie outside the harness.
    Tags devices{harness};
    const Tags members = ELEC_ask_assembly_members(ELEC_ask_item_definition(harness));
    devices.insert(devices.end(), members.begin(), members.end());
    for (const Tag device : devices) benchmark::DoNotOptimize(electrical::DeleteDevice(device));
    static_cast<void>(unjournaled<VQOpen::Update>().DoUpdate(mark));
    UNDO_KX_undo_to_mark_no_status(mark);
    UNDO_KX_delete_mark(mark);
  };
}

Work terminals_listed_all_then_none(int terminals) {
  const Tag multi_port = host::find_nicknamed(formatted("mp_%d", terminals));
  return [multi_port] {
    const KXS::Routing::PathDef explicit_path = ROUTE_find_explicit_path(multi_port);
    benchmark::DoNotOptimize(ROUTE_ask_port_cut_back_length(multi_port));
    std::vector<std::pair<std::string, Tag>> entries;
    for (const Tag terminal : ROUTE_ask_port_terminal_ports(multi_port)) {
      entries.emplace_back(ROUTE_ask_terminal_name(terminal), terminal);
    }
    // Numbers within the names compare by value, so 2 comes before 10; equal names keep the host's
    // order.
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) {
      return KX_STRING_compare_num(a.first, b.first) < 0;
    });
    benchmark::DoNotOptimize(entries);

    // All: the terminal ports and their paths beside the multi-port and its path.
    std::unordered_set<Tag> path_shown{multi_port};
    add_path(explicit_path, path_shown);
    for (const Tag object : path_shown) SEL_highlight_single(object);
    std::unordered_set<Tag> terminals_shown;
    for (const auto& [name, terminal] : entries) {
      terminals_shown.insert(terminal);
      for (const KXS::Routing::PathDef& path : ROUTE_find_terminal_paths(terminal, explicit_path)) {
        add_path(path, terminals_shown);
      }
    }
    for (const Tag object : terminals_shown) {
      // What the explicit path already shows is skipped here and in the Toggle loop below. The two
      // tests must stay alike, or Toggle would take the highlight off the explicit path too.
      if (!path_shown.contains(object)) SEL_highlight_single(object);
    }
    // Toggle: none of them.
    for (const Tag object : terminals_shown) {
      if (!path_shown.contains(object)) SEL_unhighlight_single(object);
    }
    const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, kCreateTerminalsMark);
    for (const Tag object : path_shown) SEL_unhighlight_single(object);
    UNDO_KX_undo_to_mark_no_status(mark);
    UNDO_KX_delete_mark(mark);
  };
}

}  // namespace bench
