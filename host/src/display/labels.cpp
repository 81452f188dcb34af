// Where the graphics window puts what belongs to an object.
#include "host/display/labels.h"

#include "host/geometry/box.h"
#include "host/geometry/curves.h"
#include "host/part/occurrences.h"

Vec3 DSS_ask_label_position(Tag object) {
  if (EVC_is_curve(object)) return EVC_initialize(object).at_fraction(0.5).point;
  Box box;
  BOX_add_object(box, object);
  return box.empty() ? OCC_ask_transform_of_occ(object).origin : box.centre();
}
