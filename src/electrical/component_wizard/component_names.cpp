// Collecting the names that the component pages offer.
#include "electrical/component_wizard/component_names.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "electrical/connection_wizard_pages.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "rlist/rlist_helpers.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;
using electrical::ListType;

// Gathers the suggestion lists in one pass over the listed devices and one over the work part's
// components, then thins each list to first occurrences. The lists live in a function-local
// static: the first request fills it, later requests return the same object, and freeing it makes
// the next request collect again. Pin names are not kept but read afresh for the component asked
// about.
void add(std::vector<std::string>& names, std::string name) {
  if (!name.empty()) names.push_back(std::move(name));
}

ComponentNameLists collect() {
  ComponentNameLists lists;
  const Tags devices = ELEC_get_display_handles(ListType::kComponents);
  const Tags components =
      ES_cycle_entities_by_type(CONTEXT_ask_work_part(), EntityType::kComponent);
  for (auto* names : {&lists.device_ids, &lists.connector_ids, &lists.part_names}) {
    names->reserve(devices.size());
  }
  lists.component_names.reserve(devices.size() + components.size());
  for (const Tag device : devices) {
    if (electrical::IsDeviceOfClass(device, DeviceClass::kHarness)) {
      add(lists.harnesses, ELEC_ask_device_name(device));
    }
    // The harness test comes first, so a harness gives its name even when it cannot be routed.
    if (!electrical::CanBeRouted(device)) continue;
    CompConnName ids = ELEC_ask_comp_conn_name(device);
    add(lists.device_ids, std::move(ids.device_id));
    add(lists.connector_ids, std::move(ids.connector_id));
    add(lists.part_names, electrical::AskPartName(device));
    add(lists.component_names, electrical::AskComponentName(device));
  }
  for (const Tag component : components) {
    add(lists.component_names, ASSY_ask_name_for_part_occ(component));
  }
  for (auto* names : {&lists.harnesses, &lists.device_ids, &lists.connector_ids, &lists.part_names,
                      &lists.component_names}) {
    keep_first_of_each(*names);
  }
  return lists;
}

std::optional<ComponentNameLists>& collected() {
  static std::optional<ComponentNameLists> lists;
  return lists;
}

}  // namespace

// The reference holds only until route_conn_wiz_free_name_lists is called.
const ComponentNameLists& route_conn_wiz_name_lists() {
  if (!collected()) collected() = collect();
  return *collected();
}

void route_conn_wiz_free_name_lists() { collected().reset(); }

std::vector<std::string> route_conn_wiz_pin_names(Tag component) {
  std::vector<std::string> names;
  if (component) {
    for (const ComponentPortEntry& port : UI_RLIST_ask_component_ports(component)) {
      add(names, port.name);
    }
    keep_first_of_each(names);
  }
  // Callers may use front() without testing for an empty list.
  if (names.empty()) names.emplace_back();
  return names;
}

// The names seen are found through a table of their positions, open-addressed, so that a list of
// many names makes no allocation for each.
void keep_first_of_each(std::vector<std::string>& names) {
  constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t index = kEmpty;  // among the names kept
  };
  // At least half of the slots stay empty, so every probe ends. A power of two lets the mask stand
  // for a modulo: 20 names need 40 slots and get 64.
  std::size_t capacity = 16;
  while (capacity < 2 * names.size()) capacity *= 2;
  std::vector<Slot> slots(capacity);
  const std::size_t mask = capacity - 1;
  std::size_t kept = 0;
  for (std::string& name : names) {
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string>{}(name));
    std::size_t at = hash & mask;
    // The stored hash spares most string comparisons; equal hashes still need equal names to count
    // as a repeat.
    while (slots[at].index != kEmpty &&
           (slots[at].hash != hash || names[slots[at].index] != name)) {
      at = (at + 1) & mask;
    }
    if (slots[at].index != kEmpty) continue;
    slots[at] = {hash, static_cast<std::uint32_t>(kept)};
    // Kept names close up towards the front: of A, B, A, C the last moves from position 3 to 2. A
    // name already in place must not be moved onto itself.
    if (&names[kept] != &name) names[kept] = std::move(name);
    ++kept;
  }
  names.resize(kept);
}
