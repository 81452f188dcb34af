// The shape of a line, an arc or a spline as a value, and the one evaluator for all three.
// `EVC_initialize` (curves.h) gives the shape of a curve, an edge or a segment of the model.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "host/geometry/math.h"
#include "host/geometry/shared_array.h"

/// A range of curve parameters.
struct Interval {
  double start = 0.0;
  double end = 1.0;

  constexpr double span() const { return end - start; }
  constexpr double at(double fraction) const { return start + fraction * span(); }
  friend constexpr bool operator==(const Interval&, const Interval&) = default;
};

/// Its parameter runs from 0 to 1.
struct LineShape {
  Vec3 start;
  Vec3 end;

  friend bool operator==(const LineShape&, const LineShape&) = default;
};

/// Lies in the XY plane of `frame`, about its origin. Its parameter is the angle from the X axis.
struct ArcShape {
  Transform frame;
  double radius = 0.0;
  Interval angles{0.0, kFullTurn};

  const Vec3& centre() const { return frame.origin; }
  const Vec3& axis() const { return frame.axes.z; }
  bool is_full_circle() const { return angles.span() >= kFullTurn - kZeroAngle; }
  friend bool operator==(const ArcShape&, const ArcShape&) = default;
};

/// A clamped B-spline. Its knots run from 0 to 1, and `range` is the stretch that is in use. Each
/// knot is kept unscaled and divided by the scale as it is read, so that a spline that changes only
/// near its end, and so in its last knot, keeps the others as they were.
struct SplineShape {
  int degree = 1;
  SharedArray<Vec3> poles;
  SharedArray<double> unscaled_knots;
  Interval range;
  double knot_scale = 1.0;

  double knot(std::size_t i) const { return unscaled_knots[i] / knot_scale; }
  std::size_t knot_count() const { return unscaled_knots.size(); }
  /// Equal poles, knots and range, however the knots are scaled.
  friend bool operator==(const SplineShape& a, const SplineShape& b);
};

/// A place on a curve. The tangent is a unit vector, zero on a curve without length.
struct CurvePoint {
  double parameter = 0.0;
  Vec3 point;
  Vec3 tangent;
};

/// A "parameter" lies within `limits()`; a "fraction" is a parameter normalised to 0..1. A value:
/// its copies share a spline's poles and knots, which no curve changes once made, so that copying
/// a spline of many poles, as an undo record or a display does, costs what a line costs.
class Curve {
 public:
  Curve() = default;
  Curve(const LineShape& line) : shape_{line} {}
  Curve(const ArcShape& arc) : shape_{arc} {}
  Curve(SplineShape spline) : shape_{std::make_shared<const SplineShape>(std::move(spline))} {}

  /// Each is null for a curve of another kind.
  const LineShape* line() const { return std::get_if<LineShape>(&shape_); }
  const ArcShape* arc() const { return std::get_if<ArcShape>(&shape_); }
  const SplineShape* spline() const {
    const auto* shared = std::get_if<SharedSpline>(&shape_);
    return shared ? shared->get() : nullptr;
  }

  Interval limits() const;
  double normalize(double parameter) const;
  double denormalize(double fraction) const { return limits().at(fraction); }

  /// Lines and arcs run on beyond their limits; a spline stays at its end.
  CurvePoint at(double parameter) const;
  CurvePoint at_fraction(double fraction) const { return at(denormalize(fraction)); }
  Vec3 start() const { return at(limits().start).point; }
  Vec3 end() const { return at(limits().end).point; }

  double length() const { return length(limits()); }
  /// Never negative, whichever way the stretch runs.
  double length(Interval stretch) const;
  /// The parameter that lies `distance` along the curve from its start, kept within the limits.
  double parameter_at_length(double distance) const;

  /// Within the limits.
  CurvePoint closest_to(const Vec3& point) const;
  CurvePoint closest_to(const Ray& ray) const;
  /// Where the curve passes within `tolerance` of an endless line, in the curve's own order.
  std::vector<CurvePoint> intersections(const Ray& ray, double tolerance) const;

  /// The stretch between two parameters, the smaller first.
  Curve trimmed(Interval stretch) const;
  Curve transformed(const Transform& transform) const;
  /// Points from start to end, close enough together to draw or bound the curve.
  std::vector<Vec3> polyline() const;

  /// Equal shapes, whether or not they share their poles.
  friend bool operator==(const Curve& a, const Curve& b);

 private:
  using SharedSpline = std::shared_ptr<const SplineShape>;
  std::variant<LineShape, ArcShape, SharedSpline> shape_;
};

/// Raises for points that lie on one line.
ArcShape arc_through(const Vec3& start, const Vec3& between, const Vec3& end);
/// The shorter arc from `start` to `end`. Raises when they lie on one line with the centre.
ArcShape arc_about(const Vec3& centre, const Vec3& start, const Vec3& end);

inline constexpr int kCubic = 3;

/// Both lower the degree to what the points allow, and raise for fewer than two. The first passes
/// through its points, and raises when two in a row coincide.
SplineShape spline_through(std::span<const Vec3> points, int degree = kCubic);
SplineShape spline_by_poles(std::span<const Vec3> poles, int degree = kCubic);

/// The parameters at which two endless lines come closest; nothing for parallel lines.
std::optional<std::pair<double, double>> closest_approach(const Ray& a, const Ray& b);
/// Where two endless lines meet; nothing when they are parallel or pass each other.
std::optional<Vec3> intersect_lines(const Ray& a, const Ray& b, double tolerance);
