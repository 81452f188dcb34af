// Where labels go, and the forced display of ports, which the stand-in only records.
#include "host/display/object_display.h"

#include "host/geometry/box.h"
#include "host/geometry/curves.h"
#include "host/part/occurrences.h"
#include "system/observation.h"

Vec3 DSS_ask_label_position(Tag object) {
  if (EVC_is_curve(object)) return EVC_initialize(object).at_fraction(0.5).point;
  Box box;
  BOX_add_object(box, object);
  return box.empty() ? OCC_ask_transform_of_occ(object).origin : box.centre();
}

void ROUTE_display_force_show_ports() { host::record("force ports to be shown"); }
void ROUTE_display_dont_force_show_ports() { host::record("stop forcing ports to be shown"); }
