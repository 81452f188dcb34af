// Runs the assigning operations on devices named in the scenario, as the component navigator
// hands them over.
#include "console/fixtures.h"
#include "electrical/component_assignment.h"
#include "electrical/harness_operations.h"

namespace {

using console::Words;

// Defines console verbs that run the component assignment operations on devices named in a
// scenario. The operation is a template argument, so each use yields a plain function that takes
// the words of the command. The devices are read before the audited call, which therefore covers
// the operation alone.
template <void (*operation)(const Tags&)>
void run_on_devices(Words& words) {
  const Tags devices = words.objects();
  console::run_audited([&] { operation(devices); });
}

// An operation that takes a const Tags& and returns nothing needs only a row here. One with
// another signature does not fit the template parameter and needs its own function.
const console::Verb kVerbs[] = {
    {"auto-assign", "[DEVICE...]", "auto-assign the devices as the component navigator hands them",
     run_on_devices<UI_ELEC_auto_assign_components>},
    {"unassign-devices", "[DEVICE...]",
     "unassign the devices as the component navigator hands them over",
     run_on_devices<UI_ELEC_unassign_components>},
    {"manual-assign", "[DEVICE...]",
     "assign the devices by hand, as the component navigator hands them over",
     run_on_devices<UI_ELEC_manual_assign_components>},
    {"auto-place", "[DEVICE...]",
     "place parts for the devices, as the component navigator's Place Connector does",
     run_on_devices<UI_ELEC_auto_place_components>},
    {"create-terminals-for", "[DEVICE...]",
     "create the terminals of the devices' components, as the component navigator's menu does",
     run_on_devices<UI_ELEC_create_terminals_for_components>},
    {"assign-proxy", "[DEVICE...]",
     "assign proxies to the devices, as the component navigator hands them over",
     run_on_devices<UI_ELEC_assign_proxy_components>},
};

}  // namespace
