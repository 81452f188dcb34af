// Curves as objects of the model. Whatever asks about a curve also takes an edge, a routing segment
// and an occurrence of any of them, which lies where its tree shows it.
#pragma once

#include "host/geometry/evaluator.h"
#include "host/geometry/smart_objects.h"

/// True for a line, an arc, a conic, a spline, an edge and a routing segment.
bool EVC_is_curve(Tag object);
Curve EVC_initialize(Tag curve);

/// A line, an arc or a spline, as the shape says. Raises for a shape without length.
Tag CURVE_create(Tag part, const Curve& shape);
/// An elliptic arc, evaluated as a spline; `angles` are those of the circle it is squeezed from.
Tag CURVE_create_conic(Tag part, const Transform& frame, double major_radius, double minor_radius,
                       Interval angles = {0.0, kFullTurn});
/// A condemned copy of `source` that follows it through the transformation `xform`.
Tag CURVE_create_extract(Tag part, Tag source, Tag xform);
/// A smart curve stops following its parents. The curve is logged for update.
void CURVE_set_shape(Tag curve, const Curve& shape);

Tag ES_create_line_in_part_condemn(Tag part, const Vec3& start, const Vec3& end);
/// Follows its two points.
Tag LINE_create_between_points(Tag part, Tag start, Tag end);
inline void LINE_set_end_points(Tag line, const Vec3& start, const Vec3& end) {
  CURVE_set_shape(line, LineShape{start, end});
}

/// Of an arc, a circular edge or a conic. Raises for any other curve.
Vec3 ES_ask_centre_of_arc(Tag curve);
