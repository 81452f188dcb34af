// The ways to make a point, and what a smart point tells of how it was made.
#include "host/geometry/points.h"

#include "geometry/errors.h"
#include "geometry/smart_object.h"
#include "host/geometry/curves.h"
#include "host/geometry/directions.h"
#include "host/geometry/frames.h"
#include "host/geometry/solids.h"

using host::create_smart;
using host::Point;

namespace {

// Reads the scalars as they are now, so a rule that calls this follows later changes of u and v.
FaceParameters face_parameters(Tag u, Tag v) {
  return {SCALAR_ask_double(u), SCALAR_ask_double(v)};
}

// The parents are stored as the curve, then the fraction, and the functions that ask for the
// parameters read them back by that position. The rule captures only the tags and evaluates both
// parents anew at each update.
Tag create_along_curve(Tag part, SmartKind kind, Tag curve, Tag fraction) {
  return create_smart<Point>(part, {kind, {curve, fraction}}, [=] {
    return EVC_initialize(curve).at_fraction(SCALAR_ask_double(fraction)).point;
  });
}

// The direction spans the whole line, so a parameter along the ray is a fraction of the line: from
// x = 0 to x = 10, 0.5 means x = 5. meeting_point() relies on this when it hands the parameter to
// at().
Ray ray_along(const LineShape& line) { return {line.start, line.end - line.start}; }

// The result is a point on one of the curves, chosen for being nearest to the other. Lines are
// handled as rays, and two other curves by iteration.
Vec3 meeting_point(const Curve& first, const Curve& second) {
  if (first.line() && second.line()) {
    const auto approach = closest_approach(ray_along(*first.line()), ray_along(*second.line()));
    host::require_geometry(approach.has_value(), "Parallel lines do not intersect");
    return first.at(approach->first).point;
  }
  if (second.line()) return first.closest_to(ray_along(*second.line())).point;
  if (first.line()) return second.closest_to(ray_along(*first.line())).point;

  // From the nearest of its samples, the point slides to and fro until it comes to rest.
  constexpr int kMaxSlides = 200;
  // How far a point is from the second curve.
  const auto gap = [&](const Vec3& point) {
    return distance(point, second.closest_to(point).point);
  };
  // The search is local, so this start decides which of several crossings is found. The polyline
  // must have at least one sample.
  Vec3 point = std::ranges::min(first.polyline(), {}, gap);
  // Each slide goes to the nearest point on the second curve and from there back to the first. It
  // stops once the gap is no more than kZeroLength, or after the last permitted slide with the
  // point reached so far.
  for (int i = 0; i < kMaxSlides && gap(point) > kZeroLength; ++i) {
    point = first.closest_to(second.closest_to(point).point).point;
  }
  return point;
}

}  // namespace

// A smart point becomes plain here: it keeps the new position and no longer follows its parents.
void POINT_set_coordinates(Tag point, const Vec3& position) {
  host::set_plain_value<Point>(point, host::finite(position));
}

Tag ES_create_point_in_part_condemn(Tag part, const Vec3& position) {
  return host::create_plain<Point>(part, host::finite(position));
}

Tag POINT_create_on_curve(Tag part, Tag curve, Tag fraction) {
  return create_along_curve(part, SmartKind::kPointOnCurve, curve, fraction);
}

// The end serves as the fraction along the segment, 0 for its start and 1 for its end. Each call
// makes a new scalar in the part to hold it as a parent.
Tag POINT_create_at_segment_end(Tag part, Tag segment, int end) {
  return create_along_curve(part, SmartKind::kPointAtSegmentEnd, segment,
                            SCALAR_create_double(part, end));
}

Tag POINT_create_on_face(Tag part, Tag face, Tag u, Tag v) {
  return create_smart<Point>(part, {SmartKind::kPointOnFace, {face, u, v}},
                             [=] { return PX_face_evaluate(face, face_parameters(u, v)).point; });
}

Tag POINT_create_at_centre(Tag part, Tag curve) {
  return create_smart<Point>(part, {SmartKind::kPointAtCentre, {curve}},
                             [=] { return ES_ask_centre_of_arc(curve); });
}

Tag POINT_create_at_intersection(Tag part, Tag first_curve, Tag second_curve) {
  return create_smart<Point>(
      part, {SmartKind::kPointAtIntersection, {first_curve, second_curve}},
      [=] { return meeting_point(EVC_initialize(first_curve), EVC_initialize(second_curve)); });
}

Tag POINT_create_at_object(Tag part, Tag object) {
  return create_smart<Point>(part, {SmartKind::kPointAtObject, {object}},
                             [=] { return ES_ask_coordinates_of_point(object); });
}

Tag POINT_create_offset(Tag part, Tag base_point, Tag offset) {
  return create_smart<Point>(part, {SmartKind::kPointOffset, {base_point, offset}}, [=] {
    return ES_ask_coordinates_of_point(base_point) + OFFSET_ask_vector(offset);
  });
}

// A null xform gives the default transform, and extract_parms() then leaves it out of the parents.
Tag POINT_create_extract(Tag part, Tag source, Tag xform, UpdateOption option) {
  return create_smart<Point>(part, host::extract_parms(source, xform, option), [=] {
    return XFORM_ask_transform(xform).point(ES_ask_coordinates_of_point(source));
  });
}

std::optional<POINT_on_curve_parms> POINT_ask_on_curve_parms(Tag point) {
  const Tags parents = SO_ask_parents_of_kind(point, SmartKind::kPointOnCurve);
  // Empty for a plain point and for a smart one of another kind, so the indices below are only
  // reached with the parents that the matching create function stored.
  if (parents.empty()) return std::nullopt;
  return POINT_on_curve_parms{parents[0], SCALAR_ask_double(parents[1])};
}

std::optional<POINT_at_segment_end_parms> POINT_ask_at_segment_end_parms(Tag point) {
  const Tags parents = SO_ask_parents_of_kind(point, SmartKind::kPointAtSegmentEnd);
  if (parents.empty()) return std::nullopt;
  // The end was stored as a double, and the cast turns it back into a whole number.
  return POINT_at_segment_end_parms{parents[0], static_cast<int>(SCALAR_ask_double(parents[1]))};
}

std::optional<POINT_on_surface_parms> POINT_ask_on_surface_parms(Tag point) {
  const Tags parents = SO_ask_parents_of_kind(point, SmartKind::kPointOnFace);
  if (parents.empty()) return std::nullopt;
  return POINT_on_surface_parms{parents[0], face_parameters(parents[1], parents[2])};
}
