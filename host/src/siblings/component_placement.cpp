// How the routing component library places what the user chose: a new component on a placement
// object, or one in the place of an old component, connected as the old one was.
#include "siblings/component_placement.h"

#include <algorithm>

#include "host/part/assembly.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/design_rules.h"
#include "host/routing/part_library.h"
#include "host/routing/placement.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/ui/block_commands.h"
#include "host/ui/messages.h"
#include "host/ui/selection_dialogs.h"
#include "host/ui/selection_mask.h"
#include "host/undo/undo.h"
#include "routing/model/port.h"
#include "routing/model/run_handover.h"
#include "routing/model/stock.h"
#include "system/settings.h"

namespace host {
namespace {

namespace Attributes = KXS::Routing::AttributesManager;

// The entry's values, and the caller's where the entry has none. An empty or zero value is none.
void copy_characteristics(Tag part_occ, const CharxMap& entry, const CharxMap& applied) {
  const Tag target = Attributes::GetStorageTarget(part_occ);
  Attributes::SetAttribute(target, entry, Attributes::SourceCategory::kPartLibrary);
  for (const auto& [title, value] : applied) {
    if (entry.contains(title) || value == CharxValue::FromText(value.GetType(), "")) continue;
    Attributes::SetAttribute(target, title, value, Attributes::SourceCategory::kUserChoice);
  }
}

ComponentSettings settings_for(const CharxMap& entry, const std::string& name, int layer) {
  std::string component_name = ROUTE_AskValueInCharx(entry, charx_title::kComponentName);
  if (component_name.empty()) component_name = name;
  std::string reference_set = ROUTE_FindRefsetNameInCharx(entry);
  if (reference_set.empty()) reference_set = kEntirePartReferenceSet;
  return {.name = component_name, .reference_set = reference_set, .layer = layer};
}

Tag add_component(const CharxMap& entry, const std::string& name, const Transform& transform,
                  int layer) {
  const Tag part = ROUTE_LoadPartByCharx(entry);
  return ASSY_add_component(CONTEXT_ask_work_part(), part, transform,
                            settings_for(entry, name, layer));
}

int part_layer() { return ROUTE_ask_app_view_part_layer(ROUTE_ask_current_app_view()); }

// Puts the component into the first way in which it fits the object, seated in the stock there.
bool place_on(Tag part_occ, const PickedObject& placement) {
  const std::vector<ROUTE_place_solution_s> solutions =
      KXS::Routing::PlacementHelper::ComputePlacementSolutions(placement.object, part_occ,
                                                               placement.position);
  if (solutions.empty()) return false;
  ROUTE_reposition_part_occ(part_occ, solutions.front().transform);
  ROUTE_set_part_in_stock(part_occ);
  return true;
}

// The user picks where the part goes; OK without a pick leaves it at the origin.
Response ask_placement(Tag part_occ) {
  SelectionMask mask;
  SEL_enable_all_std_types(mask);
  SEL_enable_all_edges(mask);
  while (true) {
    const SingleSelection selection = SEL_select_single_object(
        "Select an object to place the part on, or OK to place it at the origin", "Place Part",
        Scope::kAnyInAssembly, mask);
    switch (selection.response) {
      case SingleSelectionResponse::kObjectSelected:
        if (place_on(part_occ, {selection.picked.object, selection.picked.pick.position})) {
          return Response::kOk;
        }
        mtStatusArea("The part does not fit there");
        break;
      case SingleSelectionResponse::kOk:
        return Response::kOk;
      case SingleSelectionResponse::kBack:
        return Response::kBack;
      case SingleSelectionResponse::kCancel:
        return Response::kCancel;
    }
  }
}

// Where a port of the old component was connected: the other port, by the old port's name.
struct OldConnection {
  std::string port_name;
  Tag other = kNullTag;
};

std::vector<OldConnection> connections_of(Tag part_occ) {
  std::vector<OldConnection> found;
  for (const Tag port : ROUTE_find_port_occs(part_occ)) {
    if (const Tag other = ROUTE_ask_port_connected_port(port); other != kNullTag) {
      found.push_back({port_name(port), other});
    }
  }
  return found;
}

Tag port_named(Tag part_occ, const std::string& name) {
  for (const Tag port : ROUTE_find_port_occs(part_occ)) {
    if (port_name(port) == name) return port;
  }
  return kNullTag;
}

bool meets_old_connections(Tag part_occ, const std::vector<OldConnection>& connections) {
  return std::ranges::all_of(connections, [part_occ](const OldConnection& connection) {
    const Tag port = port_named(part_occ, connection.port_name);
    return port != kNullTag && KXS::Routing::ArePortsConnectedOrConnectable(port, connection.other);
  });
}

// Where the new component's ports do not meet what the old one's met, its port of the same name
// goes onto the first such port.
bool place_as_connected(Tag part_occ, const std::vector<OldConnection>& connections) {
  if (meets_old_connections(part_occ, connections)) return true;
  for (const OldConnection& connection : connections) {
    const std::vector<ROUTE_place_solution_s> solutions =
        KXS::Routing::PlacementHelper::ComputePlacementSolutions(connection.other, part_occ, {});
    const auto same_port = std::ranges::find(solutions, connection.port_name,
                                             [](const auto& one) { return port_name(one.port); });
    if (same_port == solutions.end()) continue;
    ROUTE_reposition_part_occ(part_occ, same_port->transform);
    return true;
  }
  return false;
}

// The user gave up: the model is as it was before the mark.
Response give_up(MarkId mark, Response response) {
  UNDO_KX_undo_to_mark_no_status(mark);
  UNDO_KX_delete_mark(mark);
  return response;
}

}  // namespace

Response place_component(const CharxMap& entry, std::span<const Tag> placement_objects,
                         const CharxMap& applied, const std::string& name, bool automatic,
                         TagSet& placed) {
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, "Place Part");
  const Tag part_occ = add_component(entry, name, {}, part_layer());
  fault_point("place-part");
  copy_characteristics(part_occ, entry, applied);

  if (!placement_objects.empty()) {
    place_on(part_occ, {placement_objects.front(), {}});
  } else if (!automatic) {
    if (const Response response = ask_placement(part_occ); response != Response::kOk) {
      return give_up(mark, response);
    }
  }
  KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(part_occ);
  placed.insert(part_occ);
  return Response::kOk;
}

Response replace_component(const CharxMap& entry, Tag replaced, const CharxMap& applied,
                           const std::string& name, bool& routing_placement, TagSet& placed) {
  UNDO_KX_set_mark(MarkVisibility::kVisible, "Replace Part");
  fault_point("replace-part");
  const std::vector<OldConnection> connections = connections_of(replaced);
  const Transform where = OCC_ask_transform_in_work(replaced);
  const int layer = OCC_ask_part_occ_layer_mode(replaced);

  const Tag part_occ =
      add_component(entry, name, where, layer == kWorkLayer ? kOriginalLayers : layer);
  const RunHandover handover = hand_over_run_items(replaced, part_occ);
  // The stock stays cut where the old component sat, and what ran inside it runs inside the new
  // one before any update: an update in between would join the stock across the gap and cut it
  // again, remaking the stocks beside it without what was set on them.
  const Tags interior = ROUTE_ask_part_interior_segs(replaced);
  ASSY_remove_component(replaced);
  set_interior(interior, part_occ);
  copy_characteristics(part_occ, entry, applied);
  if (routing_placement) routing_placement = place_as_connected(part_occ, connections);
  ROUTE_set_part_in_stock(part_occ);
  KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(part_occ);
  placed.insert(part_occ);
  tell_of(handover);
  return Response::kOk;
}

}  // namespace host
