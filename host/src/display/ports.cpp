// How ports are drawn.
#include "host/display/ports.h"

#include "host/system/objects.h"
#include "system/observation.h"
#include "system/settings.h"

namespace {

host::Setting<double> arrow_length{"port-arrow-length", 12.7};

// Each forcing needs its matching release; kForcings reports what is left over.
int forcings = 0;
const host::Balance kForcings{"ports forced visible", [] { return forcings; }};

}  // namespace

ConeheadSizes ROUTE_ask_port_conehead_sizes(Tag port) {
  // Read only to raise for a dead tag: the sizes depend on the setting, not on the port.
  om::read(port);
  return ConeheadSizes{}.scaled(arrow_length.value);
}

void ROUTE_display_force_show_ports() { ++forcings; }
void ROUTE_display_dont_force_show_ports() { --forcings; }
