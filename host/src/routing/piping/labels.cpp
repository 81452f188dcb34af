// Piping labels, whose lines reference attributes of the object that they label, and the passing
// of nominal sizes along connected objects.
#include <deque>
#include <unordered_set>

#include "host/geometry/annotation_text.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/piping.h"
#include "host/routing/piping_labels.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "routing/piping/user_preferences.h"
#include "system/settings.h"

namespace {

// The attributes that a piping label references, separated by commas.
host::Setting<std::string> label_attributes{"piping.label-attributes", "REFERENCE_ID"};

// Only the first value counts, in upper case. A missing preference and an empty first value both
// give an empty string, which the settings check below takes as missing.
std::string first_of(const char* preference) {
  const std::vector<std::string> values = ROUTE_ask_user_preferences(preference);
  return values.empty() ? std::string{} : to_upper(values.front());
}

// A segment is labelled at its midpoint, so one from (0,0,0) to (10,0,0) gets its label at
// (5,0,0). Other objects use the marker position.
Vec3 label_position(Tag object) {
  if (KXS::Routing::IsSegment(object)) {
    const auto [start, end] = KXS::Routing::GetEndPoints(object);
    return (start + end) * 0.5;
  }
  return PIP_UTL_marker_position(object);
}

// The stock is asked first, since a port on stock leads on to that stock. A port whose part
// occurrence is the root belongs to no component, and the null tag ends the walk there.
Tag owner_of(Tag port) {
  if (const Tag stock = ROUTE_ask_object_stock(port)) return stock;
  const Tag part_occ = OCC_ask_part_occurrence(port);
  return OCC_is_root_part_occ(part_occ) ? kNullTag : part_occ;
}

Tags ports_of(Tag object) {
  return OCC_is_part_occurrence(object) ? ROUTE_find_port_occs(object)
                                        : ROUTE_ask_object_ports(object);
}

// An object waiting in the walk. Its size is empty for a selected object, which reads a size at
// each of its own ports; a reached object carries the one size it was entered with.
struct Visit {
  Tag object;
  Tag entered_at;  // the port through which the size came; null for a selected object
  std::optional<CharxValue> size;
};

}  // namespace

bool ROUTE_pip_lbl_init_formats() { return !label_attributes.value.empty(); }

Tags ROUTE_pip_lbl_create(const Tags& objects) {
  Tags labels;
  for (const Tag object : objects) {
    std::vector<std::string> lines;
    // Each line holds a reference and not the value: object 123 with REFERENCE_ID gives
    // "<W!123@REFERENCE_ID>". Trimming lets the setting have spaces around its commas.
    for (const std::string& name : split(label_attributes.value, ',')) {
      lines.push_back(formatted("<W!%d@%s>", object, trimmed(name)));
    }
    labels.push_back(ANN_create_text_annotation(RM_ask_current_part(), AnnotationKind::kLabel,
                                                label_position(object), lines));
  }
  return labels;
}

bool ROUTE_piping_pass_init_settings() {
  bool complete = true;
  for (const char* preference :
       {"PIPING_PASS_COMPONENT_ATTRIBUTE", "PIPING_PASS_NS_ATTRIBUTE_PREFIX",
        "PIPING_PASS_PORT_NAME_PREFIX"}) {
    // The loop does not stop at the first gap, so one call warns of every preference that is
    // missing.
    if (first_of(preference).empty()) {
      host::warn_of_missing_preference(preference);
      complete = false;
    }
  }
  return complete;
}

PipingPassSettings ROUTE_piping_pass_ask_settings() {
  return {first_of("PIPING_PASS_COMPONENT_ATTRIBUTE"), first_of("PIPING_PASS_NS_ATTRIBUTE_PREFIX"),
          first_of("PIPING_PASS_PORT_NAME_PREFIX")};
}

Tags ROUTE_piping_pass_get_nodes(Tag component) { return ROUTE_find_port_occs(component); }

void ROUTE_piping_pass_manage_node_nominal_size(Tag component, const CharxMap& sizes) {
  KXS::Routing::AttributesManager::SetAttribute(
      KXS::Routing::AttributesManager::GetStorageTarget(component), sizes);
}

// A walk from each object: its size at each port goes on through the stock and the plain components
// beyond, each of which takes it at the port where it arrives.
void ROUTE_pass_attributes_callback(const Tags& objects) {
  const PipingPassSettings settings = ROUTE_piping_pass_ask_settings();
  const auto size_at = [&](Tag node, Tag port) -> std::optional<CharxValue> {
    const CharxMap size =
        PIP_UTL_get_node_nominal_size(node, port, settings.size_prefix, settings.port_name_prefix);
    // Only the first entry of the map is used, whatever its title, because the receiving object
    // stores the value under a title of its own.
    return size.empty() ? std::nullopt : std::optional{size.begin()->second};
  };
  const auto take_size = [&](const Visit& visit) {
    std::string title = settings.size_prefix;
    // Stock has one size, stored under the bare prefix. A component has one for each port, so the
    // index of the entered port is appended: prefix "NS" and index 2 give "NS2".
    if (!KXS::Routing::IsStock(visit.object)) {
      const NodeNameIndex index =
          PIP_UTL_get_node_name_index(visit.entered_at, settings.port_name_prefix);
      // The component stores nothing here, yet the walk still goes on through its other ports with
      // the same size.
      if (!index.is_piping_port) return;
      title += std::to_string(index.index);
    }
    KXS::Routing::AttributesManager::SetAttribute(
        KXS::Routing::AttributesManager::GetStorageTarget(visit.object), title, *visit.size);
  };

  std::unordered_set<Tag> visited;
  std::deque<Visit> pending;
  for (const Tag object : objects) {
    // Sizes belong to the whole stock, so a selected segment stands for its stock. A segment
    // without stock is dropped.
    const Tag start = KXS::Routing::IsSegment(object) ? ROUTE_ask_object_stock(object) : object;
    // All selected objects are queued before any neighbour and enter without a port. They are
    // therefore visited first, and no passed size overwrites theirs.
    if (start != kNullTag) pending.push_back({start, kNullTag, std::nullopt});
  }
  while (!pending.empty()) {
    const Visit visit = pending.front();
    pending.pop_front();
    // Two neighbours can queue the same object before it is visited. The first arrival decides its
    // size, and later ones are dropped here, which also ends loops in the network.
    if (!visited.insert(visit.object).second) continue;
    if (visit.entered_at != kNullTag) {
      // A component that has the component attribute neither takes the size nor passes it on. This
      // is tested only for objects that were reached, so a selected component with the attribute
      // still starts a walk.
      const bool stops = !KXS::Routing::IsStock(visit.object) &&
                         ROUTE_FindCharxByTitle(visit.object, settings.component_attribute);
      if (stops) continue;
      take_size(visit);
    }
    for (const Tag port : ports_of(visit.object)) {
      if (port == visit.entered_at) continue;
      // A selected reducer sends a different size out of each port, while a reached object sends
      // its incoming size out of all the others. A port without a size passes nothing.
      const std::optional<CharxValue> size = visit.size ? visit.size : size_at(visit.object, port);
      const Tag other_port = ROUTE_ask_port_connected_port(port);
      const Tag other = other_port == kNullTag ? kNullTag : owner_of(other_port);
      if (size && other != kNullTag && !visited.contains(other)) {
        pending.push_back({other, other_port, size});
      }
    }
  }
}
