// Endless lines, the places where they meet curves, and parameters along curves.
#include "host/routing/line_geometry.h"

#include "host/geometry/curves.h"
#include "host/routing/tolerance.h"

// Endless lines are met with each other or with a curve, and curve parameters are converted to and
// from fractions. Meeting is judged within the length tolerance. The crossing of two lines is
// projected onto the first, so swapping them can shift the result slightly.
std::optional<Vec3> ROUTE_line_line_intersect(const Ray& first, const Ray& second) {
  const std::optional<Vec3> crossing = intersect_lines(first, second, ROUTE_ask_length_tolerance());
  return crossing ? std::optional{ROUTE_line_project(*crossing, first)} : std::nullopt;
}

std::vector<CurvePoint> ROUTE_curve_line_intersect(Tag curve, const Ray& line) {
  if (is_zero(line.direction)) return {};
  return EVC_initialize(curve).intersections(line, ROUTE_ask_length_tolerance());
}

double ROUTE_denormalize_parm(Tag curve, double fraction) {
  return EVC_initialize(curve).denormalize(fraction);
}

double RSS_convert_param_to_percent(Tag curve, double parameter) {
  const Curve shape = EVC_initialize(curve);
  // This is a fraction of arc length: a quarter of the way along gives 0.25.
  return shape.length({shape.limits().start, parameter}) / shape.length();
}

void ROUTE_set_pnt_curve_parms_fixed_t(Tag point) {
  const Tags curve_and_scalar = SO_ask_parents_of_kind(point, SmartKind::kPointOnCurve);
  if (!curve_and_scalar.empty()) SO_delete_parms(curve_and_scalar.back());
}
