// Collecting the names that the component pages offer.
#include "electrical/component_wizard/component_names.h"

#include <optional>
#include <unordered_set>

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

// Adds what it has not seen; a set keeps the test of each name short.
class UniqueNames {
 public:
  explicit UniqueNames(std::vector<std::string>& names) : names_{names} {}
  void add(const std::string& name) {
    if (!name.empty() && seen_.insert(name).second) names_.push_back(name);
  }

 private:
  std::vector<std::string>& names_;
  std::unordered_set<std::string> seen_;
};

ComponentNameLists collect() {
  ComponentNameLists lists;
  UniqueNames harnesses{lists.harnesses};
  UniqueNames device_ids{lists.device_ids};
  UniqueNames connector_ids{lists.connector_ids};
  UniqueNames part_names{lists.part_names};
  UniqueNames component_names{lists.component_names};
  for (const Tag device : ELEC_get_display_handles(ListType::kComponents)) {
    if (electrical::IsDeviceOfClass(device, DeviceClass::kHarness)) {
      harnesses.add(ELEC_ask_device_name(device));
    }
    if (!electrical::CanBeRouted(device)) continue;
    const CompConnName ids = ELEC_ask_comp_conn_name(device);
    device_ids.add(ids.device_id);
    connector_ids.add(ids.connector_id);
    part_names.add(electrical::AskPartName(device));
    component_names.add(electrical::AskComponentName(device));
  }
  for (const Tag component :
       ES_cycle_entities_by_type(CONTEXT_ask_work_part(), EntityType::kComponent)) {
    component_names.add(ASSY_ask_name_for_part_occ(component));
  }
  return lists;
}

std::optional<ComponentNameLists>& collected() {
  static std::optional<ComponentNameLists> lists;
  return lists;
}

}  // namespace

const ComponentNameLists& route_conn_wiz_name_lists() {
  if (!collected()) collected() = collect();
  return *collected();
}

void route_conn_wiz_free_name_lists() { collected().reset(); }

std::vector<std::string> route_conn_wiz_pin_names(Tag component) {
  std::vector<std::string> names;
  if (component) {
    UniqueNames pins{names};
    for (const ComponentPortEntry& port : UI_RLIST_ask_component_ports(component)) {
      pins.add(port.name);
    }
  }
  if (names.empty()) names.emplace_back();
  return names;
}
