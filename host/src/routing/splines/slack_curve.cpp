// Straight extensions, the free stretches between them, and the sag that takes up slack.
#include "routing/splines/slack_curve.h"

#include <algorithm>
#include <array>
#include <utility>

#include "geometry/errors.h"
#include "geometry/spline.h"

namespace host {
namespace {

using Piece = SlackCurve::Piece;
using Pieces = std::vector<Piece>;

// Places that are closer together are one.
constexpr double kSamePlace = 1e-6;
constexpr double kLengthAccuracy = 1e-9;
constexpr int kMaxSteps = 60;

// From one station with a heading, or one end, to the next. A heading is zero where it is free.
struct Stretch {
  std::vector<Vec3> points;
  Vec3 start_heading;
  Vec3 end_heading;

  void add(const Vec3& point) {
    if (points.empty() || !coincide(points.back(), point, kSamePlace)) points.push_back(point);
  }
};

// The derivative by chord length at each point: that of the parabola through it and its neighbours.
std::vector<Vec3> slopes_of(const Stretch& stretch) {
  const std::vector<Vec3>& points = stretch.points;
  const std::size_t last = points.size() - 1;
  const auto chord = [&](std::size_t i) { return points[i + 1] - points[i]; };

  std::vector<Vec3> slopes(points.size(), unit(chord(0)));
  for (std::size_t i = 1; i < last; ++i) {
    const double before = length(chord(i - 1));
    slopes[i] =
        interpolate(unit(chord(i - 1)), unit(chord(i)), before / (before + length(chord(i))));
  }
  const bool start_is_free = is_zero(stretch.start_heading);
  const bool end_is_free = is_zero(stretch.end_heading);
  if (!start_is_free) slopes.front() = stretch.start_heading;
  if (!end_is_free) slopes.back() = stretch.end_heading;
  if (start_is_free) slopes.front() = 2.0 * unit(chord(0)) - slopes[1];
  if (end_is_free) slopes.back() = 2.0 * unit(chord(last - 1)) - slopes[last - 1];
  return slopes;
}

void add_through_points(const Stretch& stretch, Pieces& pieces) {
  const std::vector<Vec3>& points = stretch.points;
  const std::vector<Vec3> slopes = slopes_of(stretch);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double chord = distance(points[i - 1], points[i]);
    pieces.push_back({points[i - 1], chord * slopes[i - 1], points[i], chord * slopes[i]});
  }
}

// A heading takes a pole of its own.
void add_by_poles(const Stretch& stretch, int degree, Pieces& pieces) {
  std::vector<Vec3> poles = stretch.points;
  const double first_lead = distance(poles[0], poles[1]) / kCubic;
  const double last_lead = distance(poles[poles.size() - 2], poles.back()) / kCubic;
  if (!is_zero(stretch.start_heading)) {
    poles.insert(poles.begin() + 1, poles.front() + first_lead * stretch.start_heading);
    ++degree;
  }
  if (!is_zero(stretch.end_heading)) {
    poles.insert(poles.end() - 1, poles.back() - last_lead * stretch.end_heading);
    ++degree;
  }
  // Cubic pieces reproduce a spline of these degrees exactly.
  const SplineShape spline = spline_by_poles(poles, std::clamp(degree, 2, kCubic));
  for (std::size_t i = 1; i < spline.knots.size(); ++i) {
    const Interval span{spline.knots[i - 1], spline.knots[i]};
    if (span.span() <= 0.0) continue;
    const CurveSample from = sample_spline(spline, span.start);
    const CurveSample to = sample_spline(spline, span.end);
    pieces.push_back(
        {from.point, span.span() * from.derivative, to.point, span.span() * to.derivative});
  }
}

// The piece's two halves, the joint between them lowered by `drop`; each keeps the piece's
// headings.
std::pair<Piece, Piece> halves_of(const Piece& piece, const Vec3& drop) {
  const Vec3 chord = piece.end - piece.start;
  const Vec3 middle = midpoint(piece.start, piece.end) + (piece.start_rate - piece.end_rate) / 8.0;
  const Vec3 middle_rate = 1.5 * chord - (piece.start_rate + piece.end_rate) / 4.0;
  return {{piece.start, piece.start_rate / 2.0, middle + drop, middle_rate / 2.0},
          {middle + drop, middle_rate / 2.0, piece.end, piece.end_rate / 2.0}};
}

std::array<Vec3, 4> bezier_poles(const Piece& piece) {
  return {piece.start, piece.start + piece.start_rate / kCubic, piece.end - piece.end_rate / kCubic,
          piece.end};
}

// What the piece measures in the curve with no sag, where it is two halves.
double length_of(const Piece& piece) {
  const auto [first, second] = halves_of(piece, {});
  return bezier_length(bezier_poles(first)) + bezier_length(bezier_poles(second));
}

// Never zero, even for a piece that comes back to its start.
double span_of(const Piece& piece) {
  return std::max(distance(piece.start, piece.end), kSamePlace);
}

}  // namespace

double PieceLengths::total(std::span<const Piece> pieces) {
  std::vector<double> lengths;
  lengths.reserve(pieces.size());
  // A point added or removed shifts the pieces after it, so the known ones are sought at the same
  // place from the start and from the end.
  const std::size_t known = pieces_.size();
  const auto known_at = [&](std::size_t i) -> const double* {
    if (i < known && pieces_[i] == pieces[i]) return &lengths_[i];
    const std::size_t from_end = pieces.size() - i;
    if (from_end <= known && pieces_[known - from_end] == pieces[i]) {
      return &lengths_[known - from_end];
    }
    return nullptr;
  };
  double sum = 0.0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const double* measured = known_at(i);
    lengths.push_back(measured ? *measured : length_of(pieces[i]));
    sum += lengths.back();
  }
  pieces_.assign(pieces.begin(), pieces.end());
  lengths_ = std::move(lengths);
  return sum;
}

SlackCurve::SlackCurve(std::span<const Station> stations, SplineMethod method, int degree,
                       PieceLengths* known) {
  Stretch stretch;
  const auto close_stretch = [&] {
    if (stretch.points.size() < 2) return;
    if (method == SplineMethod::kByPoints) return add_through_points(stretch, pieces_);
    add_by_poles(stretch, degree, pieces_);
  };
  for (const Station& station : stations) {
    const Vec3 entry = station.position - station.back * station.heading;
    const Vec3 exit = station.position + station.forward * station.heading;
    stretch.add(entry);
    if (is_zero(station.heading)) continue;
    stretch.end_heading = station.heading;
    close_stretch();
    if (!coincide(entry, exit, kSamePlace)) {
      pieces_.push_back({entry, exit - entry, exit, exit - entry, true});
    }
    stretch = {{exit}, station.heading, {}};
  }
  close_stretch();
  require_geometry(!pieces_.empty(), "A spline needs two points that lie apart");
  if (known) {
    minimum_length_ = known->total(pieces_);
  } else {
    minimum_length_ = PieceLengths{}.total(pieces_);
  }
}

// Halves each free piece and lowers the new joint, which keeps every point and every heading. The
// parameter is shared out by the pieces' chords, which the sag leaves as they are.
Curve SlackCurve::sagged(double depth, const Vec3& down) const {
  SplineShape spline{kCubic, {pieces_.front().start}, std::vector<double>(kCubic + 1, 0.0), {}};
  spline.poles.reserve(1 + 2 * kCubic * pieces_.size());
  spline.knots.reserve(kCubic + 2 + 2 * kCubic * pieces_.size());
  const auto add = [&spline](const Piece& half, double span) {
    const std::array<Vec3, 4> poles = bezier_poles(half);
    spline.poles.insert(spline.poles.end(), poles.begin() + 1, poles.end());
    spline.knots.insert(spline.knots.end(), kCubic, double{spline.knots.back() + span});
  };
  for (const Piece& piece : pieces_) {
    const Vec3 chord = piece.end - piece.start;
    const Vec3 way = are_parallel(chord, down) ? any_perpendicular(chord) : unit(down);
    const Vec3 drop = piece.is_rigid ? Vec3{} : depth * length(chord) * way;
    const auto [first, second] = halves_of(piece, drop);
    add(first, span_of(piece));
    add(second, span_of(piece));
  }
  const double total = spline.knots.back();
  spline.knots.push_back(total);
  for (double& knot : spline.knots) knot /= total;
  return Curve{std::move(spline)};
}

// The length is convex in the depth, so secants from two depths that are too deep close in on it.
Curve SlackCurve::with_length(double length, const Vec3& down) const {
  if (length <= minimum_length_ + kSamePlace) return sagged(0.0, down);
  const auto excess_at = [&](double depth) { return sagged(depth, down).length() - length; };

  double depth = 1.0;
  double excess = excess_at(depth);
  for (int step = 0; excess < 0.0; ++step) {
    require_geometry(step < kMaxSteps, "The spline has no stretch that could take the slack");
    excess = excess_at(depth *= 2.0);
  }
  double deeper = 2.0 * depth;
  double deeper_excess = excess_at(deeper);
  for (int step = 0; step < kMaxSteps && excess > kLengthAccuracy && deeper_excess > excess;
       ++step) {
    const double next = depth - excess * (deeper - depth) / (deeper_excess - excess);
    deeper = std::exchange(depth, next);
    deeper_excess = std::exchange(excess, excess_at(depth));
  }
  return sagged(depth, down);
}

}  // namespace host
