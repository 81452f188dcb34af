// The routing model's Transform Path builder: what it takes as input and how the handles' motion
// becomes a transform.
#include "host/routing/transform_path.h"

#include "host/part/occurrences.h"
#include "host/routing/control_points.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"

namespace TPB = KXS::Routing::TransformPathBuilder;

Tag TPB::FilterObjectForSelection(Tag object) {
  const Tag own = ROUTE_ask_object_in_work(object);
  if (own == kNullTag || OCC_is_part_occurrence(own)) return own;
  if (OCC_is_occurrence(own)) return kNullTag;
  return IsSegment(own) || IsControlPoint(own) ? own : ROUTE_ask_object_stock(own);
}

Transform TPB::DetermineDynamicTransform(const Transform& reference, const Transform& current) {
  return current * reference.inverse();
}
