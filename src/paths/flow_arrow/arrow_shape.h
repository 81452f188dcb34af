// The outline of a flow arrow: where its corners lie, in the order in which lines join them.
#pragma once

#include <vector>

#include "host/geometry/math.h"

namespace flow_arrow {

enum class ArrowType { kOpen = 0, kClosed = 1, kFilled = 2 };  // in the order of the menu

// How the flow runs on the segment: its way, or none when the run has no direction yet.
enum class Flow { kUndirected, kAlongSegment, kAgainstSegment };

// Where on the segment the arrow sits, and from where it is seen.
struct ArrowPlace {
  Vec3 point;
  Vec3 tangent;  // a unit vector along the segment
  Vec3 view_normal;
};

// `length` runs along the segment, `width` across it. The head lies at the place and points
// along the flow: an open arrow is a V of two lines, a closed one a triangle. Without a flow it
// is two triangles that meet at the place.
std::vector<Vec3> arrow_outline(const ArrowPlace& place, ArrowType type, Flow flow, double length,
                                double width);

}  // namespace flow_arrow
