// Where the graphics window puts what belongs to an object.
#include "host/display/labels.h"

#include "host/geometry/box.h"
#include "host/geometry/curves.h"
#include "host/part/occurrences.h"
#include "host/routing/stock.h"

Vec3 DSS_ask_label_position(Tag object) {
  if (EVC_is_curve(object)) return EVC_initialize(object).at_fraction(0.5).point;
  Box box;
  BOX_add_object(box, object);
  if (!box.empty()) return box.centre();

  // A stock's body has no faces of its own here, so the stock's middle segment stands in.
  const Tag stock = OCC_is_part_occurrence(object) ? kNullTag : ROUTE_ask_object_stock(object);
  const Tags segments = stock ? ROUTE_stock_ask_segments(stock) : Tags{};
  if (segments.empty()) return OCC_ask_transform_of_occ(object).origin;
  return DSS_ask_label_position(ASSY_get_occ_in_work_occ(segments[segments.size() / 2]));
}
