// The curve evaluator: closed forms for lines and arcs, sampling and refining for splines.
#include "host/geometry/evaluator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/errors.h"
#include "geometry/spline.h"

namespace {

// Finds points, tangents, lengths and nearest places on lines, arcs and splines, and builds arcs
// and meeting points of lines. A line's parameter is a fraction of its chord, an arc's is an angle
// in radians, and a spline's lies within its range. Where there is no closed form, stations() cuts
// the curve into steps. Lengths then add up a quadrature over each step, while searches look for a
// step in which the distance stops falling and refine it with bisect().
constexpr int kStepsPerArc = 32;
constexpr int kStepsPerSplinePiece = 8;
/// Enough halvings to pin a parameter down to the last bit.
constexpr int kBisections = 52;

/// The five-point Gauss-Legendre rule on 0..1, as (place, weight).
constexpr std::array<std::pair<double, double>, 5> kQuadrature{{
    {0.04691007703066800, 0.11846344252809454},
    {0.23076534494715845, 0.23931433524968324},
    {0.5, 0.28444444444444444},
    {0.76923465505284155, 0.23931433524968324},
    {0.95308992296933200, 0.11846344252809454},
}};

/// `angle` brought into the one turn that starts at `from`.
double wrap_angle(double angle, double from) {
  // The result lies from `from` up to, but not including, one turn later. With `from` 0, -pi/2 has
  // a floor of -1 and becomes 3pi/2.
  return angle - kFullTurn * std::floor((angle - from) / kFullTurn);
}

// Lets callers give a stretch backwards. stations() needs rising ends, since it compares knots
// with them.
Interval ascending(Interval stretch) {
  return {std::min(stretch.start, stretch.end), std::max(stretch.start, stretch.end)};
}

/// Parameters from the start of `stretch` to its end, with nearly straight curve between them.
std::vector<double> stations(const Curve& curve, Interval stretch) {
  std::vector<double> result{stretch.start};
  const auto step_to = [&result](double end, int steps) {
    // Each piece begins at the last parameter stored, so the list must never be empty. The end is
    // pushed as given, free of rounding.
    const Interval piece{result.back(), end};
    for (int i = 1; i < steps; ++i) result.push_back(piece.at(static_cast<double>(i) / steps));
    result.push_back(end);
  };
  if (const SplineShape* spline = curve.spline()) {
    for (std::size_t i = 0; i < spline->knot_count(); ++i) {
      const double knot = spline->knot(i);
      // Steps break at knots because a spline is smooth only between them. Repeated knots fail the
      // first test: knots 0, 0, 1, 2, 2 over 0 to 2 give two pieces of 8 steps, or 17 parameters.
      if (knot > result.back() && knot < stretch.end) step_to(knot, kStepsPerSplinePiece);
    }
    step_to(stretch.end, kStepsPerSplinePiece);
  } else {
    step_to(stretch.end, curve.arc() ? kStepsPerArc : 1);
  }
  return result;
}

double spline_step_length(const SplineShape& spline, Interval step) {
  double mean_speed = 0.0;
  for (const auto& [place, weight] : kQuadrature) {
    // The weights add up to 1, so the sum is the mean speed over the step. A steady speed of 3
    // over a span of 0.5 gives a length of 1.5.
    mean_speed += weight * length(host::sample_spline(spline, step.at(place)).derivative);
  }
  return mean_speed * step.span();
}

/// The speed along the cubic of Bezier poles `poles` at `t`, for a parameter from 0 to 1.
double bezier_speed(std::span<const Vec3, 4> poles, double t) {
  const double rest = 1.0 - t;
  return length(3.0 * (rest * rest * (poles[1] - poles[0]) +
                       2.0 * t * rest * (poles[2] - poles[1]) + t * t * (poles[3] - poles[2])));
}

/// The parameter in `bracket` at which `is_beyond` turns from false to true.
template <class Predicate>
double bisect(Interval bracket, Predicate is_beyond) {
  // The predicate should be false at the start and true at the end, and each halving keeps it so.
  // If it is true throughout, the result closes in on the start.
  for (int i = 0; i < kBisections; ++i) {
    const double middle = bracket.at(0.5);
    (is_beyond(middle) ? bracket.end : bracket.start) = middle;
  }
  return bracket.at(0.5);
}

/// The curve's start, every place where the gap to a target is locally least, and its end.
/// `gap` gives the shortest vector from the target to a point.
template <class Gap>
std::vector<CurvePoint> closest_candidates(const Curve& curve, Gap gap) {
  const auto is_receding = [&](double t) {
    const CurvePoint place = curve.at(t);
    // A positive product means that moving forward along the curve increases the gap. A change
    // from false to true therefore marks a local least, and the opposite change a local greatest,
    // which is passed over.
    return dot(gap(place.point), place.tangent) > 0.0;
  };
  const std::vector<double> samples = stations(curve, curve.limits());
  std::vector<CurvePoint> candidates{curve.at(samples.front())};
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (!is_receding(samples[i - 1]) && is_receding(samples[i])) {
      candidates.push_back(curve.at(bisect({samples[i - 1], samples[i]}, is_receding)));
    }
  }
  // The ends are added without a test, since the gap can be least there without any turn. On a
  // closed curve they are the same point twice.
  candidates.push_back(curve.at(samples.back()));
  return candidates;
}

template <class Gap>
CurvePoint closest(const Curve& curve, Gap gap) {
  // There are at least two candidates, the ends, so the minimum always exists. The earliest wins a
  // tie.
  return std::ranges::min(closest_candidates(curve, gap), {},
                          [&gap](const CurvePoint& place) { return length(gap(place.point)); });
}

auto gap_from(const Ray& ray) {
  // Only the part of the gap across the ray counts, so the ray acts as a line endless both ways.
  // It is copied because the closure outlives this call.
  return [ray](const Vec3& point) { return project_on_plane(point - ray.origin, ray.direction); };
}

double closest_parameter(const LineShape& line, const Vec3& point) {
  const Vec3 along = line.end - line.start;
  // A line of no length would lead to a division by zero below.
  if (is_zero(along)) return 0.0;
  // For a line from (0, 0, 0) to (10, 0, 0) and the point (4, 3, 0) this is 40 / 100 = 0.4. Points
  // beyond an end are held to that end.
  return std::clamp(dot(point - line.start, along) / dot(along, along), 0.0, 1.0);
}

double closest_parameter(const ArcShape& arc, const Vec3& point) {
  const Vec3 local = arc.frame.inverse().point(point);
  // The gap between the arc's ends is shared between them at its middle.
  const double angle = wrap_angle(std::atan2(local.y, local.x), arc.angles.at(0.5) - kPi);
  // For an arc from 0 to pi/2 the turn starts at -3pi/4, so a point at -pi/4 is held to the start
  // and one at 3pi/4 to the end.
  return std::clamp(angle, arc.angles.start, arc.angles.end);
}

ArcShape arc_turning_about(const Vec3& axis, const Vec3& centre, const Vec3& start,
                           const Vec3& end) {
  // The turn is never negative, so the arc runs anticlockwise about `axis`. The end gives only the
  // angle, as the radius is taken from the start.
  const double turn = wrap_angle(signed_angle(start - centre, end - centre, axis), 0.0);
  return {{centre, Matrix3::from_zx(axis, start - centre)}, distance(start, centre), {0.0, turn}};
}

Vec3 plane_normal(const Vec3& a, const Vec3& b) {
  host::require_geometry(!are_parallel(a, b), "The points of an arc must not lie on one line");
  return cross(a, b);
}

}  // namespace

bool operator==(const SplineShape& a, const SplineShape& b) {
  if (a.degree != b.degree || a.range != b.range || !(a.poles == b.poles)) return false;
  if (a.knot_count() != b.knot_count()) return false;
  for (std::size_t i = 0; i < a.knot_count(); ++i) {
    if (a.knot(i) != b.knot(i)) return false;
  }
  return true;
}

bool operator==(const Curve& a, const Curve& b) {
  if (a.spline() && b.spline()) return *a.spline() == *b.spline();
  return a.shape_ == b.shape_;
}

Interval Curve::limits() const {
  if (arc()) return arc()->angles;
  return spline() ? spline()->range : Interval{};
}

double Curve::normalize(double parameter) const {
  const Interval range = limits();
  // A range of no span would divide by zero, so it counts as its start.
  return range.span() == 0.0 ? 0.0 : (parameter - range.start) / range.span();
}

CurvePoint Curve::at(double parameter) const {
  if (const LineShape* straight = line()) {
    return {parameter, interpolate(straight->start, straight->end, parameter),
            unit(straight->end - straight->start)};
  }
  if (const ArcShape* round = arc()) {
    const Vec3 outward{std::cos(parameter), std::sin(parameter), 0.0};
    // At angle 0 the outward vector is X and the tangent Y, so the tangent points towards rising
    // angles. It is already a unit vector in the arc's frame.
    return {parameter, round->frame.point(round->radius * outward),
            round->frame.vector(cross(kZAxis, outward))};
  }
  const host::CurveSample sample = host::sample_spline(*spline(), parameter);
  return {parameter, sample.point, unit(sample.derivative)};
}

double Curve::length(Interval stretch) const {
  stretch = ascending(stretch);
  if (line()) return stretch.span() * distance(line()->start, line()->end);
  if (arc()) return stretch.span() * arc()->radius;

  const std::vector<double> samples = stations(*this, stretch);
  double total = 0.0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    total += spline_step_length(*spline(), {samples[i - 1], samples[i]});
  }
  return total;
}

double Curve::parameter_at_length(double distance) const {
  if (!spline()) {
    const double total = length();
    // Lines and arcs have a constant speed, so a fraction of the length is the same fraction of
    // the parameter. Distances outside the curve are held to its ends.
    return denormalize(total > 0.0 ? std::clamp(distance / total, 0.0, 1.0) : 0.0);
  }
  const std::vector<double> samples = stations(*this, limits());
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const Interval step{samples[i - 1], samples[i]};
    const auto length_to = [&](double t) { return spline_step_length(*spline(), {step.start, t}); };
    const double step_length = length_to(step.end);
    // Whole steps are subtracted until the rest falls inside one. With steps of length 4, a
    // distance of 10 leaves 2 to be found in the third.
    if (distance < step_length) {
      return bisect(step, [&](double t) { return length_to(t) > distance; });
    }
    distance -= step_length;
  }
  // Reached when the distance is at least the whole length. A negative distance instead ends at
  // the start of the first step.
  return limits().end;
}

CurvePoint Curve::closest_to(const Vec3& point) const {
  if (line()) return at(closest_parameter(*line(), point));
  if (arc()) return at(closest_parameter(*arc(), point));
  return closest(*this, [&point](const Vec3& on_curve) { return on_curve - point; });
}

// Lines and arcs take the sampled search here too, since their closed forms serve only points.
CurvePoint Curve::closest_to(const Ray& ray) const { return closest(*this, gap_from(ray)); }

std::vector<CurvePoint> Curve::intersections(const Ray& ray, double tolerance) const {
  const auto gap = gap_from(ray);
  std::vector<CurvePoint> found;
  for (const CurvePoint& place : closest_candidates(*this, gap)) {
    const auto is_same = [&](const CurvePoint& other) {
      return coincide(other.point, place.point, tolerance);
    };
    // A least gap is a meeting only if it is zero within the tolerance. Places already found are
    // dropped, such as the shared end of a closed curve.
    if (is_zero(gap(place.point), tolerance) && std::ranges::none_of(found, is_same)) {
      found.push_back(place);
    }
  }
  return found;
}

Curve Curve::trimmed(Interval stretch) const {
  stretch = ascending(stretch);
  if (line()) return LineShape{at(stretch.start).point, at(stretch.end).point};
  if (arc()) return ArcShape{arc()->frame, arc()->radius, stretch};
  SplineShape trimmed = *spline();
  // Poles and knots stay whole, so a parameter means the same before and after trimming. A trimmed
  // line, by contrast, is numbered from 0 again.
  trimmed.range = stretch;
  return trimmed;
}

Curve Curve::transformed(const Transform& transform) const {
  if (line()) return LineShape{transform.point(line()->start), transform.point(line()->end)};
  // Radius and angles are carried over unchanged, so the transform must not scale.
  if (arc()) return ArcShape{transform * arc()->frame, arc()->radius, arc()->angles};
  SplineShape moved = *spline();
  for (std::size_t i = 0; i < moved.poles.size(); ++i) {
    moved.poles.set(i, transform.point(moved.poles[i]));
  }
  return moved;
}

std::vector<Vec3> Curve::polyline() const {
  const Interval range = limits();
  if (line()) return {at(range.start).point, at(range.end).point};
  const std::vector<double> samples = stations(*this, range);
  std::vector<Vec3> points;
  points.reserve(samples.size());
  for (const double t : samples) points.push_back(at(t).point);
  return points;
}

double host::bezier_length(std::span<const Vec3, 4> poles) {
  // The steps are equal parts of 0 to 1. Poles at 0, 1, 2 and 3 on a line give a speed of 3
  // everywhere, and so a length of 3.
  constexpr double kStep = 1.0 / kStepsPerSplinePiece;
  double total = 0.0;
  for (int i = 0; i < kStepsPerSplinePiece; ++i) {
    const Interval step{i * kStep, (i + 1) * kStep};
    double mean_speed = 0.0;
    for (const auto& [place, weight] : kQuadrature) {
      mean_speed += weight * bezier_speed(poles, step.at(place));
    }
    total += mean_speed * step.span();
  }
  return total;
}

ArcShape arc_through(const Vec3& start, const Vec3& between, const Vec3& end) {
  const Vec3 a = between - start;
  const Vec3 b = end - start;
  const Vec3 normal = plane_normal(a, b);
  // For (0, 0, 0), (1, 1, 0), (2, 0, 0) the normal is (0, 0, -2) and this gives (8, 0, 0) / 8, so
  // the centre is (1, 0, 0). The same normal makes the arc pass `between` before `end`.
  const Vec3 to_centre = cross(dot(a, a) * b - dot(b, b) * a, normal) / (2.0 * dot(normal, normal));
  return arc_turning_about(unit(normal), start + to_centre, start, end);
}

ArcShape arc_about(const Vec3& centre, const Vec3& start, const Vec3& end) {
  // The normal comes from the two radii, so the arc takes the shorter way round. Ends in line with
  // the centre fix no plane and are refused.
  return arc_turning_about(plane_normal(unit(start - centre), unit(end - centre)), centre, start,
                           end);
}

std::optional<std::pair<double, double>> closest_approach(const Ray& a, const Ray& b) {
  if (are_parallel(a.direction, b.direction)) return std::nullopt;
  const Vec3 normal = cross(a.direction, b.direction);
  const Vec3 apart = (b.origin - a.origin) / dot(normal, normal);
  // Both numbers count in lengths of the ray's own direction vector. For X from (0, 0, 0) and Y
  // from (3, -2, 0) they are 3 and 2, which both reach (3, 0, 0).
  return std::pair{dot(cross(apart, b.direction), normal), dot(cross(apart, a.direction), normal)};
}

std::optional<Vec3> intersect_lines(const Ray& a, const Ray& b, double tolerance) {
  const auto approach = closest_approach(a, b);
  if (!approach) return std::nullopt;
  const Vec3 on_a = a.at(approach->first);
  // Lines that pass each other in space have a closest approach but do not meet.
  if (!coincide(on_a, b.at(approach->second), tolerance)) return std::nullopt;
  return on_a;
}
