// The display objects of the navigators' devices, their highlighting, and the rows of a picked
// object. The highlighting flag is up only while the persistent selection is changed here, so
// that the navigators' selection clients do not take it for the user's doing.
#include "enav/enav_display_objects.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "framework/services/highlighting.h"
#include "host/display/ports.h"
#include "host/display/redraw.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/splices.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/layout_views.h"
#include "host/routing/ports.h"
#include "host/routing/quorex_bundles.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/routing/wires.h"
#include "host/system/guard.h"
#include "host/ui/dialog.h"
#include "host/ui/persistent_selection.h"

namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;
using KXS::ElectricalList;

namespace {

bool highlighting = false;

struct HighlightOptions {
  bool stock = false;
  bool wire_path = false;
};

HighlightOptions highlight_options() {
  const AppView* view = ROUTE_ask_current_app_view();
  return {.stock = ROUTE_ask_app_view_highlight_stock(view),
          .wire_path = ROUTE_ask_app_view_highlight_wire_path(view)};
}

Highlight highlight_of(bool on) { return on ? Highlight::kOn : Highlight::kOff; }

void add_all(std::set<Tag>& objects, const Tags& more) { objects.insert(more.begin(), more.end()); }

void add_stock_bodies(const std::set<Tag>& stocks, std::set<Tag>& objects) {
  for (const Tag stock : stocks) add_all(objects, ROUTE_stock_ask_bodies(stock));
}

bool has_bundle_data() {
  return electrical::QuorexBundleDataManager::GetQuorexBundleDataManager(CONTEXT_ask_work_part())
      .has_value();
}

bool is_group(Tag object) { return RM_ask_entity_type(object) == EntityType::kGroup; }
bool is_body(Tag object) { return RM_ask_entity_type(object) == EntityType::kSolid; }

// The part occurrence of a member port of a group.
Tag part_occurrence_of_port(Tag port) {
  const Tag port_occ =
      ROUTE_ask_port_is_extracted(port) ? ROUTE_get_port_occ_from_port(port) : port;
  return OCC_ask_part_occurrence(port_occ);
}

bool is_container(Tag device) {
  return electrical::IsDeviceOfClass(device, DeviceClass::kHarness) ||
         electrical::IsDeviceOfClass(device, DeviceClass::kCable);
}

const KXS::ENAV_base* navigator_of(ElectricalList list) {
  if (list == ElectricalList::kConnections) return ENAV_ask_connection_navigator();
  return ENAV_ask_component_navigator();
}

// Marks the persistent selection's changes as ours while it lives.
class HighlightingFlag {
 public:
  HighlightingFlag() { highlighting = true; }
  ~HighlightingFlag() { highlighting = false; }
  HighlightingFlag(const HighlightingFlag&) = delete;
  HighlightingFlag& operator=(const HighlightingFlag&) = delete;
};

// What a selected device still shows, for the highlighting that its rows keep.
void collect_shown_by_selected(Tag device, const HighlightOptions& options, std::set<Tag>& objects,
                               std::set<Tag>& stocks) {
  const Tag shown = ELEC_ask_display_tag(device);
  if (shown == kNullTag) return;
  if (electrical::IsDeviceOfClass(device, DeviceClass::kElectricalStock)) {
    if (!ROUTE_is_route_wire(shown)) return;
    if (options.stock) add_all(stocks, ES_ROUTE_ask_wire_stocks(shown));
    if (options.wire_path) add_all(objects, ES_ROUTE_ask_wire_segments(shown));
  } else if (electrical::IsDeviceOfClass(device, DeviceClass::kConnector)) {
    if (!is_group(shown)) {
      objects.insert(ENAV_ask_occ_in_work(shown));
      return;
    }
    for (const Tag port : ROUTE_ask_object_ports(shown)) {
      if (const Tag component = part_occurrence_of_port(port)) objects.insert(component);
    }
  }
}

// Whether an object that is to be unhighlighted still shows a device of a row that stays
// selected. Segments, stock bodies and, outside a work part shown in context, the components and
// objects that connectors show are answered from the model's back references, so that a
// deselection costs what it unhighlights and not what stays selected; anything else is looked up
// in all that the selected rows show, gathered once.
class KeptObjects {
 public:
  explicit KeptObjects(ElectricalList list) : list_{list} {}

  bool contains(Tag object) {
    if (!tree_) return false;
    if (KXS::Routing::IsSegment(object)) {
      return options_.wire_path && any_kept_wire(ES_ROUTE_ask_segment_wires(object));
    }
    if (is_body(object)) {
      if (const Tag stock = ROUTE_stock_body_ask_stock(object)) {
        return options_.stock && any_kept_wire(ES_ROUTE_ask_stock_wires(stock));
      }
    }
    if (CONTEXT_ask_work_occ() == kNullTag) return is_kept_connector_object(object);
    if (!everything_) everything_ = ENAV_collect_selected_display_objects(list_);
    return everything_->contains(object);
  }

 private:
  // The object a connector of a row that stays selected is assigned to, or a component with a
  // port in a group that such a connector is assigned to.
  bool is_kept_connector_object(Tag object) {
    if (shows_kept_connector(object)) return true;
    if (!OCC_is_part_occurrence(object)) return false;
    for (const Tag port : ROUTE_ask_object_ports(object)) {
      if (part_occurrence_of_port(port) != object) continue;
      for (const Tag group : ROUTE_ask_port_groups_of_port(port)) {
        if (shows_kept_connector(group)) return true;
      }
    }
    return false;
  }

  bool shows_kept_connector(Tag shown) {
    return std::ranges::any_of(
        OM_ask_referencing_top_objects(shown, ReferrerClass::kSingleDevice), [&](Tag device) {
          return ELEC_ask_display_tag(device) == shown &&
                 electrical::IsDeviceOfClass(device, DeviceClass::kConnector) &&
                 is_shown_device(device);
        });
  }

  bool any_kept_wire(const Tags& wires) {
    return std::ranges::any_of(wires, [this](Tag wire) { return is_kept_wire(wire); });
  }

  // A wire whose path and stock a stock device of a row that stays selected shows.
  bool is_kept_wire(Tag wire) {
    const auto [known, fresh] = kept_wires_.try_emplace(wire, false);
    if (!fresh) return known->second;
    for (const Tag device : OM_ask_referencing_top_objects(wire, ReferrerClass::kSingleDevice)) {
      if (ELEC_ask_display_tag(device) == wire &&
          electrical::IsDeviceOfClass(device, DeviceClass::kElectricalStock) &&
          is_shown_device(device)) {
        return known->second = true;
      }
    }
    return false;
  }

  // The device of a selected row, or a member that the list shows of such a harness or cable, or
  // of a member of one, and so on down.
  bool is_shown_device(Tag device) {
    const auto [known, fresh] = shown_devices_.try_emplace(device, false);
    if (!fresh) return known->second;
    if (is_selected_device(device)) return known->second = true;
    if (!ELEC_is_valid_display_handle(device, list_)) return false;
    for (const Tag holder :
         OM_ask_referencing_top_objects(device, ReferrerClass::kAssemblyDefinition)) {
      const Tag parent = ELEC_ask_definition_device(holder);
      if (parent != kNullTag && is_container(parent) && is_shown_device(parent)) {
        return shown_devices_[device] = true;
      }
    }
    return false;
  }

  bool is_selected_device(Tag device) const {
    return std::ranges::any_of(navigator_->FindReferencingNodes(device), [this](const auto* node) {
      const TreeItem item = node->GetItem();
      return item && tree_->IsItemAlive(item) && tree_->IsSelected(item);
    });
  }

  ElectricalList list_;
  const KXS::ENAV_base* navigator_ = navigator_of(list_);
  const KXS::TL_tree_list* tree_ = navigator_ ? navigator_->GetTreeList() : nullptr;
  HighlightOptions options_ = highlight_options();
  std::map<Tag, bool> kept_wires_;
  std::map<Tag, bool> shown_devices_;
  std::optional<std::set<Tag>> everything_;
};

// The layout views that mirror segments of the wire's stocks hear that the segments are no longer
// selected; those of a stock already looked at have heard it.
void notify_layout_views(Tag wire, const std::set<Tag>& looked_at) {
  for (const Tag stock : ES_ROUTE_ask_wire_stocks(wire)) {
    if (looked_at.contains(stock)) continue;
    for (const Tag segment : ROUTE_stock_ask_segments(stock)) {
      if (const Tag view = electrical::GetLayoutViewOfThisSegment(segment)) {
        electrical::CablewaysLayoutView::OnSegmentDeselected(view);
      }
    }
  }
}

}  // namespace

bool ENAV_is_highlighting() { return highlighting; }

Tag ENAV_ask_occ_in_work(Tag object) {
  return CONTEXT_ask_work_occ() != kNullTag ? ASSY_get_occ_in_work_occ(object) : object;
}

// The path is that of the wire's stocks, each segment once.
void ENAV_collect_wire_path(Tag wire, std::set<Tag>& objects) {
  if (wire == kNullTag || !ROUTE_is_route_wire(wire)) return;
  for (const Tag stock : ES_ROUTE_ask_wire_stocks(wire)) {
    add_all(objects, ROUTE_stock_ask_segments(stock));
  }
}

void ENAV_collect_wire_stock_bodies(Tag wire, std::set<Tag>& objects, std::set<Tag>& stocks) {
  if (wire == kNullTag || !ROUTE_is_route_wire(wire)) return;
  for (const Tag stock : ES_ROUTE_ask_wire_stocks(wire)) {
    if (stocks.insert(stock).second) add_all(objects, ROUTE_stock_ask_bodies(stock));
  }
}

void ENAV_collect_wire_splice_objects(Tag wire, std::set<Tag>& objects) {
  if (wire == kNullTag || !ROUTE_is_route_wire(wire)) return;
  for (const Tag segment : ES_ROUTE_ask_wire_segments(wire)) {
    for (const Tag splice : electrical::FindSpliceFrecsOnSegment(segment)) {
      ENAV_collect_connector_objects(splice, objects);
    }
  }
}

// A component of a group's port that stands in another tree than the root part's, as in the work
// part shown in context, is taken in each of its occurrences in the root part's tree.
void ENAV_collect_connector_objects(Tag object, std::set<Tag>& objects) {
  if (object == kNullTag) return;
  if (!is_group(object)) {
    objects.insert(ENAV_ask_occ_in_work(object));
    return;
  }
  const Tag root_part = KXS::Part::Context::GetCoreRootPartTag();
  for (const Tag port : ROUTE_ask_object_ports(object)) {
    const Tag component = part_occurrence_of_port(port);
    if (component == kNullTag) continue;
    if (PART_ask_part_of_object(component) == root_part) {
      objects.insert(component);
    } else {
      add_all(objects, OCC_find_part_occs_in_parent_assembly(component, root_part));
    }
  }
}

bool ENAV_is_externally_routed_device(Tag device) {
  if (!electrical::IsDeviceOfClass(device, DeviceClass::kElectricalStock)) return false;
  const Tags connections = electrical::GetLogicalConnections(device);
  return !connections.empty() && electrical::Connection::IsExternallyRouted(connections.front());
}

std::set<Tag> ENAV_ask_quorex_bundle_stocks(Tag segment) {
  std::set<Tag> bundles;
  if (!RM_ask_alive_state(segment)) return bundles;
  for (const Tag stock : ES_ROUTE_ask_segment_stock(segment)) {
    if (RM_ask_alive_state(stock) &&
        ES_ROUTE_ask_stock_data_is_bundle(KXS::Routing::GetStockData(stock))) {
      bundles.insert(stock);
    }
  }
  return bundles;
}

void ENAV_collect_quorex_connection_objects(Tag device, std::set<Tag>& objects) {
  using electrical::QuorexBundleDataManager;
  const auto manager = QuorexBundleDataManager::GetQuorexBundleDataManager(CONTEXT_ask_work_part());
  if (!manager) return;
  const Tags segments = manager->GetPathSegmentsForQuorexConnection(ELEC_ask_device_name(device));
  const HighlightOptions options = highlight_options();
  if (options.wire_path) add_all(objects, segments);
  if (!options.stock) return;
  for (const Tag segment : segments)
    add_stock_bodies(ENAV_ask_quorex_bundle_stocks(segment), objects);
}

void ENAV_collect_device_display_objects(Tag device, ElectricalList list, std::set<Tag>& objects,
                                         std::set<Tag>& stocks) {
  if (device == kNullTag) return;
  const Tag shown = ELEC_ask_display_tag(device);
  const HighlightOptions options = highlight_options();
  if (electrical::IsDeviceOfClass(device, DeviceClass::kWire)) {
    ENAV_collect_wire_splice_objects(shown, objects);
    // Only a part with bundle data shows an externally routed connection: that is asked first,
    // since finding the wire's connections costs far more.
    if (shown == kNullTag && has_bundle_data() && ENAV_is_externally_routed_device(device)) {
      ENAV_collect_quorex_connection_objects(device, objects);
    }
    if (options.stock) ENAV_collect_wire_stock_bodies(shown, objects, stocks);
    if (options.wire_path) ENAV_collect_wire_path(shown, objects);
  } else if (electrical::IsDeviceOfClass(device, DeviceClass::kConnector)) {
    if (!electrical::IsSpliceRelatedObject(shown)) {
      ENAV_collect_connector_objects(shown, objects);
    } else if (const Tag point = electrical::GetSplicePointFromObject(shown);
               point == shown && electrical::GetSpliceObject(point) != kNullTag) {
      ENAV_collect_connector_objects(electrical::GetSpliceObject(point), objects);
    }
  } else if (is_container(device)) {
    if (options.stock) ENAV_collect_wire_stock_bodies(shown, objects, stocks);
    if (options.wire_path) ENAV_collect_wire_path(shown, objects);
    for (const Tag child : ELEC_find_display_handle_children(device, list)) {
      ENAV_collect_device_display_objects(child, list, objects, stocks);
    }
  }
}

void ENAV_collect_display_children(Tag device, ElectricalList list, std::set<Tag>& devices) {
  if (!is_container(device)) return;
  for (const Tag child : ELEC_find_display_handle_children(device, list)) {
    if (devices.insert(child).second) ENAV_collect_display_children(child, list, devices);
  }
}

std::set<Tag> ENAV_collect_selected_display_objects(ElectricalList list) {
  std::set<Tag> objects;
  const KXS::ENAV_base* navigator = navigator_of(list);
  const KXS::TL_tree_list* tree = navigator ? navigator->GetTreeList() : nullptr;
  if (!tree) return objects;
  std::set<Tag> devices;
  for (const Tag device : ENAV_ask_selected_devices(*tree)) {
    devices.insert(device);
    ENAV_collect_display_children(device, list, devices);
  }
  const HighlightOptions options = highlight_options();
  std::set<Tag> stocks;
  for (const Tag device : devices) collect_shown_by_selected(device, options, objects, stocks);
  add_stock_bodies(stocks, objects);
  return objects;
}

void ENAV_highlight_display_objects(ElectricalList list, const std::set<Tag>& objects,
                                    bool highlight) {
  // What the rows that stay selected still show keeps its highlighting: a path that two selected
  // wires share stays lit when one of them is deselected.
  KeptObjects kept{list};
  Tags regenerated;
  Tags segments;
  {
    const HighlightingFlag flag;
    for (const Tag object : objects) {
      if (!highlight && kept.contains(object)) continue;
      if (RM_ask_entity_type(object) == EntityType::kPort) {
        regenerated.push_back(object);
      } else if (KXS::Routing::IsSegment(object)) {
        segments.push_back(object);
      } else if (highlight) {
        if (!PSCM_is_on_list(true, object)) PSCM_tag_selected(object);
      } else if (PSCM_is_on_list(true, object) && PSCM_is_on_list(false, object)) {
        PSCM_tag_deselected(object);
      }
    }
  }
  const PortsForcedVisible ports;
  DSS_REGEN_regen_objects_in_set(regenerated);
  UI_ROUTE_highlight_objects(regenerated, highlight_of(highlight),
                             HighlightMapping::kIntoWorkOccurrence);
  UI_ROUTE_highlight_objects(segments, highlight_of(highlight),
                             HighlightMapping::kIntoWorkOccurrence);
}

void ENAV_select_nodes_of_tag(const KXS::ENAV_base& navigator, Tag object, bool select) {
  navigator.SelectSingleDeviceNodes(
      OM_ask_referencing_top_objects(object, ReferrerClass::kSingleDevice), select);
}

void ENAV_select_nodes_of_wires(const KXS::ENAV_base& navigator, const std::set<Tag>& wires,
                                bool select) {
  if (select && KXUI_is_da2_open()) return;
  std::set<Tag> devices;
  for (const Tag wire : wires) {
    add_all(devices, OM_ask_referencing_top_objects(wire, ReferrerClass::kSingleDevice));
  }
  navigator.SelectSingleDeviceNodes(Tags{devices.begin(), devices.end()}, select);

  const HighlightOptions options = highlight_options();
  if (!options.stock && !options.wire_path) return;
  std::set<Tag> bodies;
  std::set<Tag> paths;
  std::set<Tag> stocks;
  for (const Tag wire : wires) {
    if (!ROUTE_is_route_wire(wire)) continue;
    if (options.stock && !select) notify_layout_views(wire, stocks);
    if (options.stock) ENAV_collect_wire_stock_bodies(wire, bodies, stocks);
    if (options.wire_path) ENAV_collect_wire_path(wire, paths);
  }
  ENAV_highlight_display_objects(ElectricalList::kConnections, bodies, select);
  if (!select) {
    KeptObjects kept{ElectricalList::kConnections};
    std::erase_if(paths, [&kept](Tag segment) { return kept.contains(segment); });
  }
  UI_ROUTE_highlight_objects(Tags{paths.begin(), paths.end()}, highlight_of(select));
  navigator.ClearSelectedObjectSets();
}

void ENAV_select_nodes_of_object(const KXS::ENAV_base& navigator, Tag object, bool select) {
  const Tag in_work = ROUTE_ask_object_in_work(object);
  if (in_work == kNullTag) return;
  std::set<Tag> wires;
  if (is_body(in_work)) {
    const Tag stock = ROUTE_stock_body_ask_stock(in_work);
    if (stock == kNullTag) return;
    const Tags segments = ROUTE_stock_ask_segments(stock);
    // The wires of a segment are those of its stocks: each stock is asked once.
    std::set<Tag> stocks;
    for (const Tag segment : segments) add_all(stocks, ES_ROUTE_ask_segment_stock(segment));
    for (const Tag carrier : stocks) add_all(wires, ES_ROUTE_ask_stock_wires(carrier));
    ENAV_select_nodes_of_wires(navigator, wires, select);
    UI_ROUTE_highlight_objects(segments, highlight_of(select));
  } else if (KXS::Routing::IsSegment(in_work)) {
    add_all(wires, ES_ROUTE_ask_segment_wires(in_work));
    ENAV_select_nodes_of_wires(navigator, wires, select);
    UI_ROUTE_highlight_objects(Tags{in_work}, highlight_of(select));
  } else if (electrical::IsSpliceRelatedObject(in_work)) {
    if (const Tag point = electrical::GetSplicePointFromObject(in_work)) {
      ENAV_select_nodes_of_tag(navigator, point, select);
    }
  } else {
    ENAV_select_nodes_of_tag(navigator, in_work, select);
  }
}
