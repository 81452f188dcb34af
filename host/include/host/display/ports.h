// How ports are drawn.
#pragma once

#include "host/display/temporary.h"
#include "host/system/guard.h"
#include "host/system/tag.h"

/// Those of the port's own arrow, in millimetres.
ConeheadSizes ROUTE_ask_port_conehead_sizes(Tag port);

// Between these two, ports are drawn even though the preferences hide them. They nest.
void ROUTE_display_force_show_ports();
void ROUTE_display_dont_force_show_ports();

class [[nodiscard]] PortsForcedVisible : Guard {
 public:
  PortsForcedVisible() { ROUTE_display_force_show_ports(); }
  ~PortsForcedVisible() { ROUTE_display_dont_force_show_ports(); }
};
