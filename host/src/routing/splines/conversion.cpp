// Turning segments into ones that follow a fixed-length spline.
#include "routing/splines/conversion.h"

#include <algorithm>

#include "host/geometry/curves.h"
#include "host/geometry/frames.h"
#include "host/geometry/points.h"
#include "host/geometry/scalars.h"
#include "host/geometry/update.h"
#include "host/routing/fixed_length_spline.h"
#include "host/routing/offset_points.h"
#include "host/routing/preferences.h"
#include "host/routing/tolerance.h"
#include "routing/model/control_point.h"
#include "routing/model/segment.h"

namespace {

using host::ControlPoint;
using host::Derivation;
using host::Segment;

constexpr int kPointsOfArc = 5;
constexpr int kMostPoints = 9;

// As few as give about the same shape.
std::vector<Vec3> defining_places(const Curve& shape, SplineMethod method) {
  // A line needs only its ends. Any other shape that is not a spline gets five places, at
  // fractions 0, 0.25, 0.5, 0.75 and 1.
  int count = shape.line() ? 2 : kPointsOfArc;
  if (const SplineShape* spline = shape.spline()) {
    // The poles are used as they stand only while the spline has the default range. With another
    // range, or by points, the places are read along the shape instead.
    if (method == SplineMethod::kByPoles && spline->range == Interval{}) {
      return spline->poles.to_vector();
    }
    // A spline with 4 poles gives 4 places, one with 30 gives 9.
    count = std::min(static_cast<int>(spline->poles.size()), kMostPoints);
  }
  std::vector<Vec3> places;
  // The 1.0 makes this a division of reals; whole numbers would give 0 for every place but the
  // last. The last fraction is exactly 1, so both ends are met. The count must be at least 2.
  for (int i = 0; i < count; ++i) places.push_back(shape.at_fraction(i / (count - 1.0)).point);
  return places;
}

// A point that follows what a control point has followed so far.
Tag point_like(Tag part, const Derivation& derivation) {
  const Tag object = derivation.object;
  const Tag point =
      derivation.kind == DerivationKind::kCurve
          ? POINT_create_on_curve(part, object, SCALAR_create_double(part, derivation.fraction))
      : derivation.kind == DerivationKind::kCentre ? POINT_create_at_centre(part, object)
                                                   : POINT_create_at_object(part, object);
  // An object reached through an assembly context has its point carried into the part by a
  // transform made from that context.
  if (!derivation.context) return point;
  return POINT_create_extract(part, point,
                              XFORM_assy_context_parms_create(part, derivation.context, kNullTag));
}

// An end of the spline takes over the attachment of the control point there, which will follow the
// spline. `old` is what the spline replaces.
Tag end_point(Tag part, const Vec3& place, const TagSet& rcps, Tag old) {
  for (const Tag rcp : rcps) {
    const auto& stored = om::read<ControlPoint>(rcp);
    const Tag parent = stored.derivation.object;
    // An attachment to the replaced curve, or to something that follows it, does not count: the
    // new spline would then depend on what it replaces.
    const bool is_attached = parent && parent != old && !ROUTE_is_descendent_of_parent(old, parent);
    if (is_attached && coincide(stored.position, place, ROUTE_ask_length_tolerance(part))) {
      return point_like(part, stored.derivation);
    }
  }
  // Reached for an end without an attachment, and for every inner place, since those come with an
  // empty set.
  return ES_create_point_in_part_condemn(part, place);
}

Tag create_spline_like(Tag part, Tag old, const TagSet& rcps, SplineMethod method) {
  BCURVE_fixed_length_data_s data{.method = method, .slack_direction = ROUTE_ask_prefs_down_dir()};
  const std::vector<Vec3> places = defining_places(EVC_initialize(old), method);
  for (const Vec3& place : places) {
    // Compares addresses, not coordinates, so an inner place that happens to coincide with an end
    // is still an inner one.
    const bool is_end = &place == &places.front() || &place == &places.back();
    data.points.push_back({end_point(part, place, is_end ? rcps : TagSet{}, old)});
  }
  return BCURVE_create_fixed_length(part, data);
}

}  // namespace

SplineConversionReport ROUTE_convert_legacy_splines(Tag part) {
  SplineConversionReport report;
  // All lengths are taken before anything is converted, because converting one segment also
  // changes the others on its curve.
  for (const Tag segment : om::objects_in<Segment>(part)) {
    const Segment& stored = om::read<Segment>(segment);
    if (!stored.flags.has(host::Flag::kLegacySpline) || !stored.shape.spline()) continue;
    report.splines.push_back(segment);
    report.lengths_before.push_back(stored.shape.length());
  }
  for (const Tag segment : report.splines) {
    // Cleared for each segment, even one whose curve was already converted along with an earlier
    // segment and is skipped below.
    om::edit<Segment>(segment)->flags.set(host::Flag::kLegacySpline, false);
    // Segments that follow one curve are converted together.
    if (!BCURVE_is_fixed_length(ES_ROUTE_ask_segment_guide_crv(segment))) {
      ROUTE_segment_make_fixed_length(segment, SplineMethod::kByPoints);
    }
  }
  // The conversions only log what has to be updated, so the new lengths can be measured only after
  // this. The three lists of the report match index by index.
  UPDATE_do_update();
  for (const Tag segment : report.splines) {
    report.lengths_after.push_back(EVC_initialize(segment).length());
  }
  return report;
}

void host::hang_on_spline(Tag rcp, Tag spline) {
  // Otherwise the two would follow each other in a circle.
  if (ROUTE_is_descendent_of_parent(rcp, spline)) return;
  const Curve shape = EVC_initialize(spline);
  const auto edited = om::edit<ControlPoint>(rcp);
  const Derivation before = edited->derivation;
  // The derivation is about to be overwritten, so the port is remembered in its own field.
  if (before.kind == DerivationKind::kPort && !before.context) edited->port = before.object;

  const double tolerance = ROUTE_ask_length_tolerance(rcp);
  // Near an end the fraction is exactly 0 or 1, so the control point stays at the end when the
  // spline changes. The start is tested first, so on a closed spline it wins.
  const double fraction = coincide(edited->position, shape.start(), tolerance) ? 0.0
                          : coincide(edited->position, shape.end(), tolerance)
                              ? 1.0
                              : shape.normalize(shape.closest_to(edited->position).parameter);
  edited->derivation = {DerivationKind::kCurve, spline, fraction};
  UPDATE_log_entity_to_update(rcp);
}

void host::pull_free_end(Tag rcp, const Vec3& end_of_spline) {
  if (SO_is_so(rcp) || coincide(position_of(rcp), end_of_spline, ROUTE_ask_length_tolerance(rcp)))
    return;
  // With two fixed-length segments here, moving the control point would disturb the other one too;
  // with none, there is no spline end to meet.
  if (std::ranges::count_if(ES_ROUTE_ask_rcp_segments(rcp), ES_ROUTE_is_segment_fixed_length) ==
      1) {
    move_rcp(rcp, end_of_spline);
  }
}

SplineConversion ROUTE_segment_make_fixed_length(Tag segment, SplineMethod method) {
  const Tag part = om::read<Segment>(segment).part();
  const Tag old = ES_ROUTE_ask_segment_guide_crv(segment);
  // Measured now because the old curve may be the segment itself, whose shape is about to change.
  const double old_length = EVC_initialize(old).length();
  const Tags segments = old == segment ? Tags{segment} : om::referrers<Segment>(old);
  // A set, so that a control point shared by neighbouring segments is handled once.
  TagSet rcps;
  for (const Tag each : segments) {
    const auto [start, end] = ES_ROUTE_ask_segment_end_objs(each);
    rcps.insert({start, end});
  }

  // Must come before the control points are hung on the spline: its ends copy their attachments,
  // which hanging overwrites.
  const Tag spline = create_spline_like(part, old, rcps, method);
  for (const Tag rcp : rcps) host::hang_on_spline(rcp, spline);
  for (const Tag each : segments) {
    const auto edited = om::edit<Segment>(each);
    // Segments that already shared a curve keep their range of it; one that followed none starts
    // with the default range.
    if (!edited->follow_curve) edited->follow_range = {};
    edited->follow_curve = spline;
    UPDATE_log_entity_to_update(each);
  }
  // The old curve goes only when it is a smart object apart from the segment, and only after the
  // segments have been turned to the new spline.
  if (old != segment && !OCC_is_occurrence(old) && SO_is_so(old)) UPDATE_log_entity_to_delete(old);

  // Longer and shorter count alike: at a tolerance of 0.01, a change from 100 to 99.5 is reported,
  // while one of exactly the tolerance is not.
  const double change = std::abs(EVC_initialize(spline).length() - old_length);
  return change > ROUTE_ask_length_tolerance(part) ? SplineConversion::kLengthChanged
                                                   : SplineConversion::kLengthKept;
}
