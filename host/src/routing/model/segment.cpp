// Segments: their shape, their making and dividing, and the queries about them.
#include "routing/model/segment.h"

#include <algorithm>

#include "geometry/errors.h"
#include "geometry/smart_object.h"
#include "host/geometry/box.h"
#include "host/geometry/curves.h"
#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/layers.h"
#include "host/routing/corners.h"
#include "host/routing/fixed_length_spline.h"
#include "host/routing/tolerance.h"
#include "routing/model/control_point.h"
#include "routing/model/corner.h"
#include "routing/model/path.h"
#include "routing/model/run.h"
#include "routing/model/stock.h"
#include "routing/splines/conversion.h"
#include "system/settings.h"

namespace host {
namespace {

// `shape` with its ends at new places, and what lies between them moved in proportion.
Curve stretched(const Curve& shape, const Vec3& start, const Vec3& end) {
  // A line needs nothing but its new ends.
  if (shape.line()) return LineShape{start, end};
  const Vec3 start_shift = start - shape.start();
  const Vec3 end_shift = end - shape.end();
  // When both ends move alike the shape is carried over exactly, with no refitting.
  if (coincide(start_shift, end_shift)) return shape.transformed(Transform::translation(end_shift));
  if (shape.arc()) {
    // The arc stays an arc through three points: the new ends, and its old middle moved by the
    // mean of the two shifts.
    return arc_through(start, shape.at_fraction(0.5).point + midpoint(start_shift, end_shift), end);
  }
  std::vector<Vec3> points = shape.polyline();
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The shift blends from one end to the other by index. With five points, a start that stays
    // and an end that moves by 10, the third point moves by 5.
    points[i] += interpolate(start_shift, end_shift, double(i) / double(points.size() - 1));
  }
  return spline_through(points);
}

// Where on `curve` the control point lies; `guess` when it lies there, or nowhere on the curve.
double fraction_of(Tag rcp, const Curve& curve, double guess) {
  const Vec3& position = position_of(rcp);
  const double tolerance = ROUTE_ask_length_tolerance(rcp);
  // The guess is tried first because a closed curve passes the same place at 0 and at 1, and the
  // closest point alone could not tell which of them is meant.
  if (coincide(curve.at_fraction(guess).point, position, tolerance)) return guess;
  const CurvePoint foot = curve.closest_to(position);
  return coincide(foot.point, position, tolerance) ? curve.normalize(foot.parameter) : guess;
}

Tag store(Tag part, Segment segment) {
  // Every new segment passes here: its ends must be two different control points, and its shape
  // longer than the part's length tolerance.
  require_geometry(segment.ends.start != segment.ends.end &&
                       segment.shape.length() > ROUTE_ask_length_tolerance(part),
                   "A segment must have a length");
  return om::create(part, std::move(segment));
}

Tag create_rcp_on_curve(Tag part, Tag curve, double fraction) {
  const Derivation derivation{DerivationKind::kCurve, curve, fraction};
  // The point keeps its derivation from the curve as well as its position, so it stays tied to
  // that fraction of the curve.
  return create_rcp(part, derivation.position(), derivation);
}

Tag create_rcp_inside(const Segment& segment, double parameter) {
  if (!segment.follow_curve) return create_rcp(segment.part(), segment.shape.at(parameter).point);
  // The parameter belongs to the segment's shape and has to be turned into a fraction of the whole
  // curve. Halfway along a segment that follows 0.2 to 0.6, that is 0.4.
  const double fraction = segment.follow_range.at(segment.shape.normalize(parameter));
  return create_rcp_on_curve(segment.part(), segment.follow_curve, fraction);
}

// A point on the segment goes to the piece on which it lies.
void hand_point_over(Tag point, Tag first, Tag second, double cut) {
  const SO_parms parms = *SO_ask_parms(point);
  const double before = SCALAR_ask_double(parms.parents.back());
  const bool is_beyond = before > cut + kZeroLength;
  const Tag piece = is_beyond ? second : first;
  // The fraction is rescaled to the piece. With a cut at 0.5, a point at 0.75 goes to 0.5 of the
  // second piece, and one at 0.25 to 0.5 of the first. A point at the cut itself stays on the
  // first, at its end.
  const Tag fraction = SCALAR_create_double(
      om::read(point).part(), is_beyond ? (before - cut) / (1.0 - cut) : before / cut);
  om::edit<Point>(point)->define({parms.kind, {piece, fraction}, parms.option}, [=] {
    return EVC_initialize(piece).at_fraction(SCALAR_ask_double(fraction)).point;
  });
}

// What lies at a fraction of a segment would slide when that is cut, at the fraction `cut`.
void keep_places_on(Tag first, Tag second, double cut) {
  for (const Tag child : SO_ask_children(first)) {
    const SO_parms parms = *SO_ask_parms(child);
    const bool is_point =
        parms.kind == SmartKind::kPointOnCurve || parms.kind == SmartKind::kPointAtSegmentEnd;
    if (is_point && parms.parents.front() == first) {
      hand_point_over(child, first, second, cut);
    } else if (om::is_a<Located>(child) && !om::is_a<Directed>(child)) {
      SO_delete_parms(child);
    }
  }
}

}  // namespace

void Segment::links(om::Links& links) {
  links.needs(ends.start);
  links.needs(ends.end);
  links.uses(follow_curve);
  links.uses(corner);
  links.uses(interior_to);
  links.uses(stocks);
}

// The box of the points that bound the curve, widened on a curve that bulges between them.
std::optional<om::Extent> Segment::indexed_extent() const {
  // Kept apart from the general case below, which needs a polyline.
  if (shape.line()) {
    // A straight segment is boxed by its ends alone, with no list of points to make.
    const Interval range = shape.limits();
    Box box{.min = shape.at(range.start).point, .max = shape.at(range.start).point};
    box.add(shape.at(range.end).point);
    return om::Extent{to_position(box.min), to_position(box.max)};
  }
  const std::vector<Vec3> points = shape.polyline();
  double longest_chord = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Half the longest chord is enough for an arc of up to a half circle between two points, since
    // it rises above its chord by no more than half the chord's length.
    longest_chord = std::max(longest_chord, distance(points[i - 1], points[i]));
  }
  const double margin = shape.line() ? 0.0 : longest_chord / 2;
  if (points.empty()) return std::nullopt;
  // Started from a point of the curve: an empty box's corners are finite, and would stretch the
  // box of a curve that lies beyond them.
  Box box{.min = points.front(), .max = points.front()};
  for (const Vec3& point : points) box.add(point);
  return om::Extent{to_position(box.min - Vec3{margin, margin, margin}),
                    to_position(box.max + Vec3{margin, margin, margin})};
}

std::optional<SO_parms> Segment::parms() const {
  SO_parms parms{SmartKind::kRouteSegment, {ends.start, ends.end}};
  // The curve is a third parent only when there is one, so a free segment has just its two ends as
  // parents.
  if (follow_curve) parms.parents.push_back(follow_curve);
  return parms;
}

bool Segment::follows(Tag target) const {
  return ends.has(target) || target == follow_curve || target == corner;
}

void Segment::update() {
  // The order decides which source rules the shape: the arc of a bend, then the followed curve,
  // and only then the segment's own shape stretched between its ends.
  if (const Corner* bend = om::find<Corner>(corner); bend && bend->type == CornerType::kBend) {
    shape = bend->arc;
  } else if (follow_curve) {
    const Curve whole = EVC_initialize(follow_curve);
    // The old fractions serve as guesses. An end that has moved along the curve gets a new
    // fraction, and one that lies off the curve keeps its old one.
    follow_range = {fraction_of(ends.start, whole, follow_range.start),
                    fraction_of(ends.end, whole, follow_range.end)};
    shape =
        whole.trimmed({whole.denormalize(follow_range.start), whole.denormalize(follow_range.end)});
    // A curve of fixed length does not give way to its ends, so the ends follow the shape instead.
    // This has to come after the trimming, which yields the places they are pulled to.
    if (BCURVE_is_fixed_length(follow_curve)) {
      pull_free_end(ends.start, shape.start());
      pull_free_end(ends.end, shape.end());
    }
  } else {
    shape = stretched(shape, position_of(ends.start), position_of(ends.end));
  }
}

Vec3 Segment::direction_from(Tag rcp) const {
  // The direction points away from the control point into the segment, hence the reversed tangent
  // at the end. Any control point but the start is taken for the end.
  return rcp == ends.start ? shape.at_fraction(0.0).tangent : -shape.at_fraction(1.0).tangent;
}

Tag create_segment(Tag part, Tag start, Tag end, const Curve& shape) {
  Segment segment;
  segment.ends = {start, end};
  segment.shape = shape;
  return store(part, std::move(segment));
}

Tag create_line_segment(Tag part, Tag start, Tag end) {
  return create_segment(part, start, end, LineShape{position_of(start), position_of(end)});
}

Tag create_segment_on_curve(Tag part, Tag curve, Tag first, Tag second) {
  const Curve whole = EVC_initialize(curve);
  Segment segment;
  segment.ends = {first, second};
  segment.follow_curve = curve;
  // The guesses 0 and 1 let two control points at the seam of a closed curve span the whole of it.
  segment.follow_range = {fraction_of(first, whole, 0.0), fraction_of(second, whole, 1.0)};
  // Ends and fractions are swapped together, so that the range runs upwards and the start still
  // belongs to the lower fraction. Control points at 0.7 and 0.3 give a segment from 0.3 to 0.7.
  if (segment.follow_range.span() < 0.0) {
    std::swap(segment.ends.start, segment.ends.end);
    std::swap(segment.follow_range.start, segment.follow_range.end);
  }
  // The shape is still empty here. The update trims it from the curve, and store needs it to check
  // the length.
  segment.update();
  return store(part, std::move(segment));
}

// The old control point must be one of the segment's ends: if it is not the start, the end is
// replaced. The shape is brought up to date at once, and the segment is logged for the next
// update.
void replace_end(Tag segment, Tag old_rcp, Tag new_rcp) {
  const auto edited = om::edit<Segment>(segment);
  (edited->ends.start == old_rcp ? edited->ends.start : edited->ends.end) = new_rcp;
  edited->update();
  UPDATE_log_entity_to_update(segment);
}

// The segment keeps its tag and becomes the first piece; the second piece is new and is the
// answer. Both are checked for length before anything is created, so a refused cut leaves the
// model as it was.
Tag subdivide(Tag segment, double parameter) {
  // A copy, since the stored segment is overwritten below while its old ends, stocks and shape are
  // still needed.
  const Segment whole = om::read<Segment>(segment);
  const Interval limits = whole.shape.limits();
  require_geometry(parameter > limits.start && parameter < limits.end,
                   "A segment is cut between its ends");
  // The cut as a fraction of the followed curve, where the two ranges now meet: 0.2 to 0.6, cut
  // halfway, becomes 0.2 to 0.4 and 0.4 to 0.6.
  const double cut = whole.follow_range.at(whole.shape.normalize(parameter));

  Segment first = whole;
  Segment second = whole;
  first.follow_range.end = second.follow_range.start = cut;
  first.shape = whole.shape.trimmed({limits.start, parameter});
  second.shape = whole.shape.trimmed({parameter, limits.end});
  const double tolerance = ROUTE_ask_length_tolerance(segment);
  require_geometry(first.shape.length() > tolerance && second.shape.length() > tolerance,
                   "A segment must have a length");
  // Both pieces share the one new control point, which is what keeps them connected.
  first.ends.end = second.ends.start = create_rcp_inside(whole, parameter);

  const Tag piece = store(whole.part(), second);
  *om::edit<Segment>(segment) = first;
  UPDATE_log_entity_to_update(segment);

  // This cut is measured along the segment and not along the followed curve, because the points
  // store fractions of the segment: 0.5 where the curve's fraction may be 0.4.
  keep_places_on(segment, piece, whole.shape.normalize(parameter));
  // The far end of the old segment is now the far end of the new piece, so a stock that ended
  // there has to move with it.
  for (const Tag stock : whole.stocks) pass_stock_end(stock, {segment, false}, {piece, false});
  // The runs and paths that hold the segment take in the new piece too, or a part of their length
  // would drop out of them.
  for (const Tag item : om::referrers<RunItem>(segment)) copy_run_item(item, piece);
  for (const Tag path : om::referrers<Path>(segment))
    om::edit<Path>(path)->segments.push_back(piece);
  for (const Tag rcp : {whole.ends.start, whole.ends.end}) find_neighbours_of_bend_at(rcp);
  return piece;
}

}  // namespace host

using host::Flag;
using host::Segment;

namespace {

// Routing keeps the curves that guide its segments on this layer, which a site may move.
host::Setting<int> guide_layer{"guide-layer", kLastLayer};

bool segment_has(Tag segment, Flag flag) { return host::has_flag<Segment>(segment, flag); }

// The stretches of the curve that no segment follows, in order.
std::vector<Interval> gaps_on(Tag curve) {
  std::vector<Interval> covered;
  for (const Tag segment : ES_ROUTE_ask_curve_segments(curve)) {
    covered.push_back(ES_ROUTE_ask_segment_follow_parms(segment));
  }
  // The sweep below needs the stretches in order of their starts.
  std::ranges::sort(covered, {}, &Interval::start);
  // An empty stretch at 1 closes the sweep, so that a gap after the last segment is found like the
  // others. A curve without segments gives one gap from 0 to 1.
  covered.push_back({1.0, 1.0});

  const Curve shape = EVC_initialize(curve);
  std::vector<Interval> gaps;
  double reached = 0.0;
  for (const Interval& next : covered) {
    const double length = shape.length({shape.denormalize(reached), shape.denormalize(next.start)});
    // A gap shorter than the tolerance is left out, since no segment could be made in it.
    if (next.start > reached && length > ROUTE_ask_length_tolerance(curve)) {
      gaps.push_back({reached, next.start});
    }
    // Stretches may overlap or lie within one another. After 0.1 to 0.8, a stretch from 0.2 to 0.3
    // must not move the mark back, and the next gap starts at 0.8.
    reached = std::max(reached, next.end);
  }
  return gaps;
}

template <class Predicate>
Tags referencing_segments_if(Tag object, Predicate is_wanted) {
  Tags segments = KXS::Routing::GetReferencingSegments(object);
  // The filter works on the list already chosen. An object with segments of its own, none of them
  // wanted, gives an empty list and not the segments found through its users.
  std::erase_if(segments, [&](Tag segment) { return !is_wanted(om::read<Segment>(segment)); });
  return segments;
}

}  // namespace

SegmentEnds ES_ROUTE_ask_segment_end_objs(Tag segment) {
  return host::read_prototype<Segment>(segment).ends;
}

Tag ES_ROUTE_ask_segment_guide_crv(Tag segment) {
  const Segment& stored = host::read_prototype<Segment>(segment);
  // A segment that follows no curve is its own guide, so the answer is never null.
  return stored.follow_curve ? stored.follow_curve : stored.tag();
}

Interval ES_ROUTE_ask_segment_follow_parms(Tag segment) {
  const Segment& stored = host::read_prototype<Segment>(segment);
  // Without a followed curve the stored range has no meaning, so a default interval is answered.
  return stored.follow_curve ? stored.follow_range : Interval{};
}

int ES_ROUTE_ask_seg_guide_layer() { return guide_layer.value; }

Tags ES_ROUTE_ask_rcp_segments(Tag rcp) { return host::users_of<Segment>(rcp); }
Tags ES_ROUTE_ask_curve_segments(Tag curve) { return KXS::Routing::GetReferencingSegments(curve); }

bool ES_ROUTE_is_segment_interior(Tag segment) {
  return host::read_prototype<Segment>(segment).interior_to != kNullTag;
}

Tags ROUTE_ask_part_interior_segs(Tag component) {
  // An instance is first turned into its part occurrence, and that into the occurrence in the work
  // part, which is what the segments refer to.
  if (OCC_is_instance(component)) component = OCC_ask_part_occ_of_instance(component);
  return om::referrers<Segment>(ASSY_get_occ_in_work_part(component));
}

bool ES_ROUTE_is_segment_built_in_path(Tag segment) { return segment_has(segment, Flag::kBuiltIn); }

bool ES_ROUTE_is_segment_fixed_length(Tag segment) {
  const Segment* stored = host::find_prototype<Segment>(segment);
  // Something that is not a segment gives false here and raises nothing.
  return stored && BCURVE_is_fixed_length(stored->follow_curve);
}

bool ROUTE_is_fold_segment(Tag segment) { return segment_has(segment, Flag::kFold); }
bool ROUTE_IsEccentricLineSegment(Tag segment) { return segment_has(segment, Flag::kEccentric); }

bool ROUTE_isSegmentValidForSimplifyPath(Tag segment) {
  return ROUTE_validate_subseg_segment(segment) == ErrorCode::kOk;
}

ErrorCode ROUTE_validate_subseg_segment(Tag segment) {
  const Segment* stored = host::find_prototype<Segment>(segment);
  if (!stored) return ErrorCode::kRouteNotASegment;
  // The first reason that applies is the one reported: a segment that forms a corner is reported
  // as such even if it is also interior or fixed.
  if (stored->corner) return ErrorCode::kRouteSegmentFormsCorner;
  if (stored->interior_to) return ErrorCode::kRouteSegmentIsInterior;
  const auto is_set = [&](Flag flag) { return stored->flags.has(flag); };
  constexpr Flag kFixedByOthers[] = {Flag::kBuiltIn, Flag::kEccentric, Flag::kFlexed, Flag::kFold,
                                     Flag::kTerminal};
  return std::ranges::any_of(kFixedByOthers, is_set) ? ErrorCode::kRouteSegmentIsFixed
                                                     : ErrorCode::kOk;
}

Tag ROUTE_create_segment_on_follow(Tag curve, Tag first_rcp, Tag second_rcp) {
  for (const Tag rcp : {first_rcp, second_rcp}) {
    // Only control points that are not yet smart objects are hung on the spline, so those with a
    // derivation keep it. This comes before the segment is made, whose fractions are measured from
    // the control points.
    if (BCURVE_is_fixed_length(curve) && !SO_is_so(rcp)) host::hang_on_spline(rcp, curve);
  }
  return host::create_segment_on_curve(om::read(first_rcp).part(), curve, first_rcp, second_rcp);
}

Tags ROUTE_fill_in_follow_curve_gaps(Tag curve) {
  const Tag part = CONTEXT_ask_work_part();
  const auto rcp_at = [&](double fraction) {
    // A control point already at that place is reused, so the new segment joins its neighbours
    // there.
    const Tag existing = host::find_rcp(part, EVC_initialize(curve).at_fraction(fraction).point);
    return existing ? existing : host::create_rcp_on_curve(part, curve, fraction);
  };
  Tags made;
  // The gaps are all worked out before the first segment is made, so the new segments do not
  // affect them.
  for (const Interval& gap : gaps_on(curve)) {
    const Tag start = rcp_at(gap.start);
    const Tag end = rcp_at(gap.end);
    // A bend has rounded off what lies between its apex and its leg.
    if (ROUTE_is_rcp_bend_corner(start) || ROUTE_is_rcp_bend_corner(end)) continue;
    made.push_back(host::create_segment_on_curve(part, curve, start, end));
  }
  return made;
}

namespace KXS::Routing {

// The pointer found becomes the answer: null, for anything that is not a segment, gives false.
bool IsSegment(Tag object) { return host::find_prototype<Segment>(object); }

bool IsBCurveSegment(Tag object) {
  const Segment* segment = host::find_prototype<Segment>(object);
  return segment && segment->shape.spline();
}

bool IsTerminalSegment(Tag object) { return segment_has(object, Flag::kTerminal); }

SegmentEndPoints GetEndPoints(Tag segment) {
  const Curve& shape = host::read_prototype<Segment>(segment).shape;
  return {shape.start(), shape.end()};
}

Tag GetFollowCurve(Tag segment) { return host::read_prototype<Segment>(segment).follow_curve; }

// A segment of an assembly may follow the occurrence of a component's curve.
Tags GetReferencingSegments(Tag object) {
  const Tags own = om::referrers<Segment>(object);
  // The users are asked only when no segment refers to the object directly; the two lists are
  // never merged.
  return own.empty() ? host::users_of<Segment>(object) : own;
}

Tags GetReferencingLineSegments(Tag object) {
  return referencing_segments_if(object, [](const Segment& s) { return s.shape.line(); });
}

Tags GetReferencingGapArcSegments(Tag object) {
  return referencing_segments_if(object,
                                 [](const Segment& s) { return s.flags.has(Flag::kGapArc); });
}

int CountReferencingSegments(Tag object) {
  return static_cast<int>(GetReferencingSegments(object).size());
}

}  // namespace KXS::Routing
