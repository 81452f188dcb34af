// The routing model's helpers for endless lines and for places on curves. Lines meet what they
// pass within the length tolerance.
#pragma once

#include <optional>
#include <vector>

#include "host/geometry/evaluator.h"
#include "host/system/tag.h"

// The line's origin when it has no direction.
inline Vec3 ROUTE_line_project(const Vec3& point, const Ray& line) {
  return project_on_line(point, line.origin, line.direction);
}

// The place on `first`.
std::optional<Vec3> ROUTE_line_line_intersect(const Ray& first, const Ray& second);
// The places on the curve; none for a line without direction.
std::vector<CurvePoint> ROUTE_curve_line_intersect(Tag curve, const Ray& line);
inline std::optional<Vec3> ROUTE_plane_line_intersect(const Vec3& origin, const Vec3& normal,
                                                      const Ray& line) {
  return intersect_plane(line, origin, normal);
}

double ROUTE_denormalize_parm(Tag curve, double fraction);
// The share of the curve's length that lies before the parameter, from 0 to 1.
double RSS_convert_param_to_percent(Tag curve, double parameter);

// A point on a curve keeps its present parameter, whatever gave it. Other points stay as they are.
void ROUTE_set_pnt_curve_parms_fixed_t(Tag point);
