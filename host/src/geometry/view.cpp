// The work view. It starts as the view from the top, with the origin in the middle of the window.
#include "host/geometry/view.h"

#include <algorithm>

namespace {

// How far from the origin the depths -1 and 1 lie, in model units.
constexpr double kDepthUnit = 1 << 17;
// The half width at which the display scale is 1; a window half as wide has a scale of 2.
constexpr double kInitialHalfWidth = 500.0;

Matrix3 view_axes;
ViewWindow window{{}, kInitialHalfWidth};

// The centre is a model point and may lie at any depth. Its depth is dropped so that the mappings
// between view and device leave depths alone.
Vec3 window_centre_in_view() { return project_on_plane(MAP_model_to_view(window.centre), kZAxis); }

Vec3 scaled_across(const Vec3& point, double factor) {
  return {factor * point.x, factor * point.y, point.z};
}

double distance_across(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

Matrix3 VIEW_ask_orientation() { return view_axes; }
void VIEW_set_orientation(const Matrix3& orientation) { view_axes = orientation; }
ViewWindow VIEW_ask_window() { return window; }
double VIEW_ask_display_scale() { return kInitialHalfWidth / window.half_width; }

Vec3 MAP_model_to_view(const Vec3& point) {
  // The transpose undoes the turn only while the axes are of unit length and at right angles, so
  // VIEW_set_orientation must be given such a matrix.
  const Vec3 turned = view_axes.transposed() * point;
  // With the depth unit of 131072, a turned z of 65536 becomes a depth of 0.5.
  return {turned.x, turned.y, turned.z / kDepthUnit};
}

Vec3 MAP_view_to_abs(const Vec3& view_point) {
  return view_axes * Vec3{view_point.x, view_point.y, view_point.z * kDepthUnit};
}

Vec3 MAP_view_to_vdc(const Vec3& view_point) {
  // Both directions are divided by the half width, so -1 and 1 are the left and right edges. With
  // a half width of 500 and the centre at the origin, x = 250 maps to 0.5.
  return scaled_across(view_point - window_centre_in_view(), 1.0 / window.half_width);
}

Vec3 DSS_MAP_map_vdc_to_view(const Vec3& device_point) {
  return window_centre_in_view() + scaled_across(device_point, window.half_width);
}

Ray VIEW_ask_line_of_sight(const Vec3& view_point) {
  return {MAP_view_to_abs(view_point), -view_axes.z};
}

void base_Display_PanView(const Vec3& centre) { window.centre = centre; }

void DSS_zoom_view(const Vec3& lower, const Vec3& upper) {
  // Half of the rectangle's longer side, in device units. Corners (-0.5, -0.2) and (0.5, 0.2) give
  // 0.5, which takes a half width of 500 to 250.
  const double share = std::max(std::abs(upper.x - lower.x), std::abs(upper.y - lower.y)) / 2.0;
  // This must come before the half width changes, because the corners are mapped through the
  // window they were given in.
  window.centre = MAP_view_to_abs(DSS_MAP_map_vdc_to_view(midpoint(lower, upper)));
  // A rectangle without size only moves the centre; scaling by it would leave a window of no
  // width.
  if (share > kZeroLength) window.half_width *= share;
}

CurveEnd VIEW_ask_nearer_curve_end(const Curve& curve, const Vec3& view_point) {
  const auto apart = [&](const Vec3& end) {
    return distance_across(MAP_model_to_view(end), view_point);
  };
  // The end has to be nearer by more than the tolerance, so a tie, as on a closed curve, goes to
  // the start. Depth plays no part in the distance.
  if (apart(curve.end()) < apart(curve.start()) - kZeroLength) return {1, curve.end()};
  return {0, curve.start()};
}
