#include "enav_floors.h"

#include <cstdio>
#include <unordered_set>

#include "host/journal/journal.h"
#include "host/journal/update.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/electrical/assignment.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/system/objects.h"
#include "host/ui/tree_list.h"
#include "host/undo/undo.h"

namespace bench {
namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::ListType;

constexpr char kFloorMark[] = "Floor";

class DeviceRow : public om::Stored<DeviceRow, KXS::KXTL_node> {};

struct Rows {
  const KXS::TL_tree_list& tree;
  const RLIST_fmt_flds& fields;
  ListType list;

  TreeItem add(TreeItem parent) const {
    return tree.InsertItem(parent, TreePosition::kLast,
                           om::read<DeviceRow>(om::create(kNullTag, DeviceRow{})));
  }

  // The device's row with its cells, and those of the devices below it.
  void add_device(TreeItem parent, Tag device) const {
    const TreeItem row = add(parent);
    const CharxMap properties = ELEC_FlattenHandleProperties(device);
    for (int column = 0; column < static_cast<int>(fields.size()); ++column) {
      const auto found = properties.find(fields[column].name);
      if (found != properties.end()) tree.SetText({row, column}, cell_text(found->second));
    }
    for (const Tag child : ELEC_find_display_handle_children(device, list)) add_device(row, child);
  }
};

// A row for the work part and one for each device of the list below it, with the texts of the
// display format's columns, in a tree that is deleted again.
void rows_of(ListType list) {
  const RLIST_fmt_flds fields = ELEC_get_list_display_orders(list);
  Tag control = kNullTag;
  const KXS::TL_tree_list& tree = MT_recreate_tree_control(control);
  for (const RLIST_fmt_fld& field : fields) {
    tree.InsertColumn(tree.AskColumnCount() - 1, field.title, field.width);
  }
  const Rows rows{tree, fields, list};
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

}  // namespace

std::string cell_text(const CharxValue& value) {
  switch (value.GetType()) {
    case CharxType::kInteger:
      return std::to_string(value.GetInteger());
    case CharxType::kReal: {
      char text[64];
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
    const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, kFloorMark);
    Tags connectors;
    std::unordered_set<Tag> seen;  // a connector shows under each harness that holds it
    for (const Tag device : ELEC_get_display_handles(ListType::kComponents)) {
      if (electrical::IsDeviceOfClass(device, electrical::DeviceClass::kConnector) &&
          seen.insert(device).second) {
        connectors.push_back(device);
      }
    }
    ELEC_auto_assign_connectors(connectors);
    static_cast<void>(unjournaled<VQOpen::Update>().DoUpdate(mark));
    UNDO_KX_undo_to_mark_no_status(mark);
    UNDO_KX_delete_mark(mark);
  };
}

Work connection_rows(int) {
  return [] { rows_of(ListType::kConnections); };
}

}  // namespace bench
