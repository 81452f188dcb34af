// Where Transform Path's handles start on the graphics window, and how its preview is drawn.
#include "host/display/transform_path.h"

#include <vector>

#include "geometry/facets.h"
#include "host/display/labels.h"
#include "host/display/temporary.h"
#include "host/part/occurrences.h"
#include "host/routing/control_points.h"
#include "host/routing/segments.h"
#include "host/system/objects.h"

namespace TPB = KXS::Routing::TransformPathBuilder;

// Averages the positions and leaves the axes unturned. A segment adds both its ends, so one from
// (0,0,0) to (10,0,0) with a control point at (5,30,0) gives (15,30,0) / 3 = (5,10,0). An end
// shared by two segments therefore counts twice. Null tags add nothing.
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
  // With nothing to average, the handles start at the origin and no division by zero takes place.
  return Transform::translation(count == 0 ? Vec3{} : sum / count);
}

void TPB::DrawObjects(const Transform& transform, std::span<const DrawnObject> objects) {
  for (const auto& [object, own] : objects) {
    // The rightmost factor acts first: the object is brought into the work part, then moved by its
    // own transform, then by the common one.
    const Transform motion = transform * own * OCC_ask_transform_in_work(object);
    if (const auto* curved = dynamic_cast<const host::Curved*>(om::find(object))) {
      const std::vector<Vec3> points = curved->curve().transformed(motion).polyline();
      for (std::size_t i = 1; i < points.size(); ++i)
        DSS_TEMP_display_line(points[i - 1], points[i]);
    } else if (IsControlPoint(object)) {
      // The position is already in context, so the occurrence's transform must not be applied
      // again.
      DSS_TEMP_display_marker(transform.point(own.point(GetPositionInContext(object))));
    } else if (OCC_is_part_occurrence(object)) {
      DSS_TEMP_display_csys(motion, "");
    } else {
      DSS_TEMP_display_marker(transform.point(own.point(DSS_ask_label_position(object))));
    }
  }
}
