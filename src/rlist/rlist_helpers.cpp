// The port names of a component, selection lists kept in step with a set of objects, and the
// host's length constant.
#include "rlist/rlist_helpers.h"

#include <algorithm>
#include <unordered_set>

#include "framework/services/ui_helpers.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/port_properties.h"
#include "host/routing/ports.h"
#include "host/system/constants.h"
#include "host/system/errors.h"
#include "host/ui/selection_list.h"

namespace {

// A port group is asked for its ports directly. Any other object is walked as a tree of part
// occurrences, and the ports found at each are appended in the order of the walk, which the stable
// sort later keeps for equal names.
Tags ports_of(Tag object) {
  if (RM_ask_entity_type(object) == EntityType::kGroup) return ROUTE_ask_object_ports(object);
  Tags ports;
  OCC_apply_to_part_occ_tree(object, [&](Tag part_occ) {
    const Tags found = ROUTE_find_port_occs(part_occ);
    ports.insert(ports.end(), found.begin(), found.end());
    return true;
  });
  return ports;
}

// A multi-port's terminal names: those of its terminal ports and its virtual terminals.
std::vector<std::string> multiport_strings(Tag multi_port) {
  std::vector<std::string> names;
  for (const Tag terminal : ROUTE_ask_multiport_terminals(multi_port)) {
    names.push_back(ROUTE_ask_terminal_name(terminal));
  }
  for (std::string& name : ROUTE_ask_multiport_virtual_terminals(multi_port)) {
    names.push_back(std::move(name));
  }
  return names;
}

// A multi-port gives an entry for each terminal name and, when it has a unique id, one more for
// itself. With terminals "1" and "2" and the unique id "P1" it gives three entries, the last one's
// kind set by IsTerminalPort. Names that repeat are kept.
void add_entries_of(Tag port, std::vector<ComponentPortEntry>& entries) {
  if (KXS::Routing::IsMultiPort(port)) {
    for (std::string& name : multiport_strings(port)) {
      entries.push_back({std::move(name), PortEntryKind::kMultiPortString});
    }
  }
  const auto unique_id = ROUTE_find_port_charx(charx_title::kUniqueId, CharxType::kString, port);
  // A port without a unique id adds no entry of its own; a multi-port's terminal names are in the
  // entries by now.
  if (!unique_id) return;
  entries.push_back({unique_id->GetString(), KXS::Routing::IsTerminalPort(port)
                                                 ? PortEntryKind::kTerminal
                                                 : PortEntryKind::kOther});
}

}  // namespace

std::vector<ComponentPortEntry> UI_RLIST_ask_component_ports(Tag object) {
  std::vector<ComponentPortEntry> entries;
  for (const Tag port : ports_of(object)) add_entries_of(port, entries);
  std::ranges::stable_sort(entries, [](const auto& first, const auto& second) {
    return UI_RLIST_compare_num_strings(first.name, second.name) < 0;
  });
  return entries;
}

void UI_RLIST_sync_selection_list(SEL_list_s& list, const Tags& objects) {
  // A copy made before anything is added, so the removal loop below goes over the old members only
  // and is not disturbed as the list shrinks.
  const Tags former = list.tags();
  for (const Tag object : objects) {
    // Members already listed keep their place. An object given twice is added once, as the second
    // search finds the first addition.
    if (!SEL_find_in_list(list, object))
      SEL_add_to_list(list, SEL_initialize_selected_object(object));
  }
  const std::unordered_set<Tag> wanted(objects.begin(), objects.end());
  for (const Tag object : former) {
    if (wanted.contains(object)) continue;
    SEL_find_and_remove_from_list(list, object);
    // A member may have been deleted since it was listed: it leaves the list either way, but only
    // a live one is unhighlighted.
    if (RM_ask_alive_state(object)) SEL_unhighlight_single(object);
  }
  // Goes over the whole list, so members that stayed are highlighted as well as the new ones.
  for (const Tag object : list.tags()) {
    if (RM_ask_alive_state(object)) SEL_highlight_single(object);
  }
}

double UI_RLIST_ask_acom_length() { return ACOM_ask_real(AcomReal::kRouteListLength); }
