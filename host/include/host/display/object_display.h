// How routing objects are drawn: where their labels go, and ports that are normally hidden.
#pragma once

#include "host/geometry/math.h"
#include "host/system/guard.h"
#include "host/system/tag.h"

/// The middle of a curve or of any other object's extent; else the origin of its component.
Vec3 DSS_ask_label_position(Tag object);

/// Between these two, a port that is drawn anew is shown whatever the preferences say.
void ROUTE_display_force_show_ports();
void ROUTE_display_dont_force_show_ports();

class [[nodiscard]] ForcedPortDisplay : Guard {
 public:
  ForcedPortDisplay() { ROUTE_display_force_show_ports(); }
  ~ForcedPortDisplay() { ROUTE_display_dont_force_show_ports(); }
};
