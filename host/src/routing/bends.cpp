// Turns the centre line of a stock into straights and bends.
#include "host/routing/bends.h"

#include <algorithm>

#include "host/geometry/curves.h"
#include "host/geometry/frames.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/paths.h"
#include "host/routing/stock.h"

namespace {

using BendPoints = std::vector<BendPoint>;

// The straights of a bend of half a turn never meet, so an arc that wide counts as several bends.
constexpr double kWidestBend = to_radians(179.0);
// An angle in radians. Directions closer than this count as one straight, both when points are
// joined and when a spline's corner gets its radius.
constexpr double kStraightEnough = 1e-6;

// Cuts the arc into equal pieces, none wider than the limit, and gives the corner where the
// tangents at each piece's two ends meet. An arc of 270 degrees makes ceil(270 / 179) = 2 pieces
// of 135 degrees.
BendPoints corners_of_arc(const Curve& curve) {
  const ArcShape& arc = *curve.arc();
  const int count = static_cast<int>(std::ceil(arc.angles.span() / kWidestBend));
  // From a piece's end to its corner is the radius times the tangent of half the piece's angle.
  // Half a turn makes two pieces of 90 degrees, each with a tangent length equal to the radius.
  const double tangent_length = arc.radius * std::tan(arc.angles.span() / count / 2);
  BendPoints corners;
  for (int i = 0; i < count; ++i) {
    const CurvePoint start = curve.at_fraction(static_cast<double>(i) / count);
    corners.push_back({start.point + tangent_length * start.tangent, arc.radius});
  }
  return corners;
}

// A spline counts as the two bends, with tangents of one length, that join its ends smoothly.
BendPoints corners_of_spline(const Curve& curve) {
  const CurvePoint start = curve.at_fraction(0);
  const CurvePoint end = curve.at_fraction(1);
  const Vec3 chord = end.point - start.point;
  // The tangent length t is chosen so that the two corners lie 2t apart, which gives spread * t² +
  // 2 * along * t = |chord|². Its positive root is written with the square root in the divisor, so
  // that parallel end tangents, where spread is 0, need no case of their own.
  const double along = dot(chord, start.tangent + end.tangent);
  const double spread = 2 * (1 - dot(start.tangent, end.tangent));
  const double divisor = along + std::sqrt(along * along + spread * dot(chord, chord));
  // Written as a negation so that a divisor that is not a number is caught too. Without corners
  // the spline counts as a straight between its ends.
  if (!(divisor > kZeroLength)) return {};

  // For a chord of (10, 10) that starts along x and ends along y, along is 20, spread 2 and the
  // divisor 48.28, so t is 200 / 48.28 = 4.14. Both corners then turn 45 degrees with radius 10,
  // as a quarter circle would.
  const double tangent_length = dot(chord, chord) / divisor;
  const Vec3 first = start.point + tangent_length * start.tangent;
  const Vec3 second = end.point - tangent_length * end.tangent;
  const auto radius = [&](const Vec3& tangent) {
    const double angle = angle_between(tangent, second - first);
    // A corner that does not turn gets radius 0, since the tangent of its half angle would be a
    // divisor of zero. `extend` can then drop it.
    return angle > kStraightEnough ? tangent_length / std::tan(angle / 2) : 0.0;
  };
  return {{first, radius(start.tangent)}, {second, radius(end.tangent)}};
}

// Both ends of the curve, with its corners between them.
BendPoints points_of(const Curve& curve) {
  BendPoints points;
  if (curve.arc()) points = corners_of_arc(curve);
  if (curve.spline()) points = corners_of_spline(curve);
  points.insert(points.begin(), {curve.start()});
  points.push_back({curve.end()});
  return points;
}

// Appends `point`, in place of the last one if the path runs straight through that.
void extend(BendPoints& points, const BendPoint& point) {
  // A direction needs two points, so the first two are always kept. Of (0, 0), (5, 0) and (10, 0)
  // the middle one goes; a path that doubles back keeps its corner, as the angle there is half a
  // turn.
  if (points.size() >= 2) {
    const Vec3& last = points.back().position;
    const Vec3& before = points[points.size() - 2].position;
    if (angle_between(last - before, point.position - last) <= kStraightEnough) points.pop_back();
  }
  points.push_back(point);
}

Transform transform_to_display(Tag object) {
  if (OCC_is_occurrence(object)) return OCC_ask_transform_of_occ(object);
  return PART_ask_part_of_object(object) == CONTEXT_ask_work_part() ? CONTEXT_ask_work_transform()
                                                                    : Transform{};
}

}  // namespace

std::optional<ROUTE_bend_segment_info_s> ROUTE_bend_report_get_segment_info(Tag object) {
  const Tag stock = ROUTE_ask_object_stock(object);
  if (!stock) return std::nullopt;
  const auto path = KXS::Routing::PathFinder::BuildSinglePath(ROUTE_stock_ask_segments(stock));
  // A path that closes on itself has no two ends to report between, so it gets no answer, like an
  // object without a stock or a stock that is not one single path.
  if (!path || path->rcps.front() == path->rcps.back()) return std::nullopt;

  // A stock component shows a stock of the part around it, so its own position says nothing.
  const bool shows_own_stock =
      PART_ask_part_of_object(OCC_ask_prototype_of_occ(object)) == PART_ask_part_of_object(stock);
  const Transform placement = transform_to_display(shows_own_stock ? object : stock);

  ROUTE_bend_segment_info_s info{stock};
  for (std::size_t i = 0; i < path->segments.size(); ++i) {
    BendPoints points = points_of(EVC_initialize(path->segments[i]).transformed(placement));
    // The curve may run against the path; turning its points round makes its first point meet the
    // last one of the segment before.
    if (path->IsSegmentReversed(i)) std::ranges::reverse(points);
    // Later segments start at a point that is already there. Adding it again would leave a step of
    // no length, which has no direction to compare.
    for (std::size_t k = i == 0 ? 0 : 1; k < points.size(); ++k) extend(info.points, points[k]);
  }
  return info;
}

ROUTE_bend_segment_info_s ROUTE_bend_report_reverse_direction(ROUTE_bend_segment_info_s info) {
  std::ranges::reverse(info.points);
  return info;
}

ROUTE_bend_report_xyz_s ROUTE_bend_report_generate_xyz_report(
    const ROUTE_bend_segment_info_s& info) {
  const Transform to_wcs = WCS_ask_frame().inverse();
  BendPoints points = info.points;
  // Only positions change; radii are the same in any frame.
  for (BendPoint& point : points) point.position = to_wcs.point(point.position);
  return points;
}

ROUTE_bend_report_ybc_s ROUTE_bend_report_generate_ybc_report(
    const ROUTE_bend_segment_info_s& info) {
  const BendPoints& points = info.points;
  ROUTE_bend_report_ybc_s table;
  double previous_setback = 0.0;
  Vec3 previous_normal;
  // One row for each straight, so n points give n - 1 rows, each with the bend at the straight's
  // far end.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 feed = points[i].position - points[i - 1].position;
    // The last straight has no bend after it. Going on in its own direction gives it an angle and
    // a setback of 0.
    const Vec3 onward = i + 1 < points.size() ? points[i + 1].position - points[i].position : feed;
    const double angle = angle_between(feed, onward);
    // The length that the bend takes from each of the two straights that meet at the corner.
    const double setback = points[i].radius * std::tan(angle / 2);
    const Vec3 normal = unit(cross(unit(feed), unit(onward)));
    const bool has_two_planes = !is_zero(normal) && !is_zero(previous_normal);
    // The turn of the tube between two bends is the angle between their planes, measured about the
    // straight that joins them. The first bend has no earlier plane and gets 0.
    double turn = has_two_planes ? signed_angle(previous_normal, normal, feed) : 0.0;
    // Turns of -180 and 180 degrees are the same, so a value at the lower end becomes 180 and
    // rounding cannot decide the sign.
    if (turn < kZeroAngle - kPi) turn = kPi;

    // For straights of 100 and 80 with a square bend of radius 50 between them, the first row
    // feeds 100 - 0 - 50 = 50 and the last 80 - 50 - 0 = 30.
    table.rows.push_back({length(feed) - previous_setback - setback, to_degrees(turn),
                          to_degrees(angle), points[i].radius});
    // The angle is still in radians here, so the radius times it is the arc's length; the example
    // above develops to 50 + 78.54 + 30 = 158.54.
    table.developed_length += table.rows.back().y + points[i].radius * angle;
    previous_setback = setback;
    previous_normal = normal;
  }
  return table;
}

ROUTE_bend_report_mil98_s ROUTE_bend_report_generate_mil98_report(
    const ROUTE_bend_segment_info_s& info) {
  const ROUTE_bend_report_ybc_s relative = ROUTE_bend_report_generate_ybc_report(info);
  ROUTE_bend_report_mil98_s table{.developed_length = relative.developed_length};
  double distance = 0.0;
  double turn = 0.0;
  for (const auto& row : relative.rows) {
    // The row holds the distance to where its bend starts, so the arc's own length is added only
    // after the row is written.
    distance += row.y;
    turn += row.b;
    // Brings the summed turn into one full turn: 450 becomes 90, and -90 becomes 270. The small
    // allowance makes a sum just short of a full turn come out near 0 and not near 360.
    turn -= kFullTurnDegrees * std::floor(turn / kFullTurnDegrees + kZeroAngle);
    table.rows.push_back({distance, row.radius, turn, row.c, row.y});
    distance += row.radius * to_radians(row.c);
  }
  return table;
}
