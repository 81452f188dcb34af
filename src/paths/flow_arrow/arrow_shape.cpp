// Computing the corners of a flow arrow's outline.
#include "paths/flow_arrow/arrow_shape.h"

namespace flow_arrow {
namespace {

// A quarter turn as flow arrows have always been drawn with, a little short of pi / 2.
constexpr double kQuarterTurn = 1.5707963267948954;

// Across `along`, in the plane of the view.
Vec3 across(const Vec3& along, const Vec3& view_normal) {
  return Matrix3::rotation(view_normal, kQuarterTurn) * along;
}

}  // namespace

std::vector<Vec3> arrow_outline(const ArrowPlace& place, ArrowType type, Flow flow, double length,
                                double width) {
  const Vec3& p = place.point;
  const double half_width = width / 2.0;
  if (flow == Flow::kUndirected) {
    const Vec3 side = across(place.tangent, place.view_normal) * half_width;
    const Vec3 ahead = p + place.tangent * length;
    const Vec3 behind = p - place.tangent * length;
    return {ahead + side, ahead - side, behind + side, behind - side, ahead + side};
  }

  const Vec3 back = flow == Flow::kAgainstSegment ? place.tangent : -place.tangent;
  const Vec3 base = p + back * length;
  const Vec3 side = across(back, place.view_normal) * half_width;
  if (type == ArrowType::kOpen) return {base + side, p, base - side};
  return {p, base + side, base - side, p};
}

}  // namespace flow_arrow
