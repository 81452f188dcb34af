// The routing model's Transform Path builder: what it takes as input, where its handles start and
// how it previews a motion.
#include "host/routing/transform_path.h"

#include "geometry/facets.h"
#include "host/display/labels.h"
#include "host/display/temporary.h"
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

Transform TPB::AskDefaultOrientation(std::span<const Tag> objects) {
  Vec3 sum;
  int count = 0;
  const auto add = [&](const Vec3& position) {
    sum = sum + position;
    ++count;
  };
  for (const Tag object : objects) {
    if (IsSegment(object)) {
      const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(object);
      add(GetPositionInContext(ends.start));
      add(GetPositionInContext(ends.end));
    } else if (IsControlPoint(object)) {
      add(GetPositionInContext(object));
    } else if (object != kNullTag) {
      add(DSS_ask_label_position(object));
    }
  }
  return Transform::translation(count == 0 ? Vec3{} : sum / count);
}

Transform TPB::DetermineDynamicTransform(const Transform& reference, const Transform& current) {
  return current * reference.inverse();
}

void TPB::DrawObjects(const Transform& transform, const std::map<Tag, Transform>& objects) {
  for (const auto& [object, own] : objects) {
    const Transform motion = transform * own * OCC_ask_transform_in_work(object);
    if (const auto* curved = dynamic_cast<const host::Curved*>(om::find(object))) {
      const std::vector<Vec3> points = curved->curve().transformed(motion).polyline();
      for (std::size_t i = 1; i < points.size(); ++i)
        DSS_TEMP_display_line(points[i - 1], points[i]);
    } else if (IsControlPoint(object)) {
      DSS_TEMP_display_marker(transform.point(own.point(GetPositionInContext(object))));
    } else if (OCC_is_part_occurrence(object)) {
      DSS_TEMP_display_csys(transform * own * OCC_ask_transform_in_work(object), "");
    } else {
      DSS_TEMP_display_marker(transform.point(own.point(DSS_ask_label_position(object))));
    }
  }
}
