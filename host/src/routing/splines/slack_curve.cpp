// Straight extensions, the free stretches between them, and the sag that takes up slack.
#include "routing/splines/slack_curve.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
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
// Each piece is two cubic halves, and each half adds three poles and three knots.
constexpr std::size_t kPolesOfPiece = std::size_t{2} * kCubic;
constexpr std::size_t kFirstKnots = kCubic + 1;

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

// The slope at point `i` of a free stretch of three points or more, as slopes_of() gives it.
Vec3 free_slope_at(std::span<const Vec3> points, std::size_t i) {
  const std::size_t last = points.size() - 1;
  const auto chord = [&](std::size_t j) { return points[j + 1] - points[j]; };
  const auto inner = [&](std::size_t j) {
    const double before = length(chord(j - 1));
    return interpolate(unit(chord(j - 1)), unit(chord(j)), before / (before + length(chord(j))));
  };
  if (i == 0) return 2.0 * unit(chord(0)) - inner(1);
  if (i == last) return 2.0 * unit(chord(last - 1)) - inner(last - 1);
  return inner(i);
}

Piece through(const Vec3& from, const Vec3& from_slope, const Vec3& to, const Vec3& to_slope) {
  const double chord = distance(from, to);
  return {from, chord * from_slope, to, chord * to_slope};
}

void add_through_points(const Stretch& stretch, Pieces& pieces) {
  const std::vector<Vec3>& points = stretch.points;
  const std::vector<Vec3> slopes = slopes_of(stretch);
  for (std::size_t i = 1; i < points.size(); ++i) {
    pieces.push_back(through(points[i - 1], slopes[i - 1], points[i], slopes[i]));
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
  for (std::size_t i = 1; i < spline.knot_count(); ++i) {
    const Interval span{spline.knot(i - 1), spline.knot(i)};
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

// Appends the piece's two halves to `spline`, the joint between them lowered by `depth` of its
// chord towards `down`; the knots go on by the piece's span for each half.
void add_sagged(SplineShape& spline, const Piece& piece, double depth, const Vec3& down) {
  const auto add = [&spline](const Piece& half, double span) {
    const std::array<Vec3, 4> poles = bezier_poles(half);
    spline.poles.append(std::span{poles}.subspan(1));
    spline.unscaled_knots.append(kCubic, spline.unscaled_knots.back() + span);
  };
  const Vec3 chord = piece.end - piece.start;
  const Vec3 way = are_parallel(chord, down) ? any_perpendicular(chord) : unit(down);
  const Vec3 drop = piece.is_rigid ? Vec3{} : depth * length(chord) * way;
  const auto [first, second] = halves_of(piece, drop);
  add(first, span_of(piece));
  add(second, span_of(piece));
}

void add_knots(SplineShape& spline, const Piece& piece) {
  const double span = span_of(piece);
  for (int half = 0; half < 2; ++half) {
    spline.unscaled_knots.append(kCubic, spline.unscaled_knots.back() + span);
  }
}

SplineShape unsagged_start(const Piece& first) {
  return {kCubic, {first.start}, SharedArray<double>(kFirstKnots, 0.0), {}};
}

// The knots run from 0 to 1, each divided by the last.
Curve finished(SplineShape spline) {
  const double total = spline.unscaled_knots.back();
  spline.unscaled_knots.push_back(total);
  spline.knot_scale = total;
  return Curve{std::move(spline)};
}

// Equal to the last bit, so that a kept piece is the one that would be made again.
bool same_bits(const Vec3& a, const Vec3& b) {
  using Bits = std::array<std::uint64_t, 3>;
  return std::bit_cast<Bits>(std::array<double, 3>{a.x, a.y, a.z}) ==
         std::bit_cast<Bits>(std::array<double, 3>{b.x, b.y, b.z});
}

std::size_t same_from_start(std::span<const Vec3> a, std::span<const Vec3> b, std::size_t most) {
  std::size_t same = 0;
  while (same < most && same_bits(a[same], b[same])) ++same;
  return same;
}

std::size_t same_from_end(std::span<const Vec3> a, std::span<const Vec3> b, std::size_t most) {
  std::size_t same = 0;
  while (same < most && same_bits(a[a.size() - 1 - same], b[b.size() - 1 - same])) ++same;
  return same;
}

// Puts `made` in place of the elements [from, to) of `items`.
template <class T>
void replace(std::vector<T>& items, std::size_t from, std::size_t to, std::span<const T> made) {
  const auto at = items.begin() + static_cast<std::ptrdiff_t>(from);
  const std::size_t common = std::min(to - from, made.size());
  std::copy_n(made.begin(), common, at);
  if (made.size() > common) {
    items.insert(at + static_cast<std::ptrdiff_t>(common), made.begin() + common, made.end());
  } else {
    items.erase(at + static_cast<std::ptrdiff_t>(common),
                items.begin() + static_cast<std::ptrdiff_t>(to));
  }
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

// Piece i runs from point i to point i + 1, and its slopes are those of the parabolas through
// each of its ends and their neighbours, or at a free end that of the parabola through the end's
// neighbour: so it depends on points i - 1 to i + 2 alone and on whether its ends are ends of the
// stretch. The pieces from the start whose four points are as they were, and the pieces from the
// end whose points are as they were, are kept; those between are made again.
double ShapeMemo::free_pieces(std::span<const Vec3> points) {
  const std::size_t count = points.size();
  const std::size_t before = is_free_ ? points_.size() : 0;
  // The shape kept belongs to the pieces of the call before this one only if it was made since.
  has_shape_ = has_shape_ && shape_is_current_;
  shape_is_current_ = false;
  std::size_t first_made = 0;
  std::size_t end_made = count - 1;
  std::size_t same_start = 0;
  std::size_t same_end = 0;
  if (count >= 3 && before >= 3) {
    const std::size_t fewer = std::min(count, before);
    same_start = same_from_start(points, points_, fewer);
    same_end = same_from_end(points, points_, fewer - same_start);
    first_made = std::min(same_start >= 2 ? same_start - 2 : 0, fewer - 2);
    end_made =
        std::max({count + 1 - same_end, std::size_t{1}, count + 1 - std::min(count, before)});
    end_made = std::clamp(end_made, first_made, count - 1);
  } else {
    has_shape_ = false;
  }

  Pieces made;
  std::vector<double> made_lengths;
  if (count >= 3) {
    std::vector<Vec3> slopes;
    for (std::size_t i = first_made; i <= end_made && first_made < end_made; ++i) {
      slopes.push_back(free_slope_at(points, i));
    }
    for (std::size_t i = first_made; i < end_made; ++i) {
      made.push_back(
          through(points[i], slopes[i - first_made], points[i + 1], slopes[i + 1 - first_made]));
    }
  } else {
    add_through_points({{points.begin(), points.end()}, {}, {}}, made);
  }
  for (const Piece& piece : made) made_lengths.push_back(length_of(piece));
  if (before >= 3 && count >= 3) {
    const std::size_t old_end_made = end_made + before - count;
    replace<Piece>(pieces_, first_made, old_end_made, made);
    replace<double>(piece_lengths_, first_made, old_end_made, made_lengths);
    replace<Vec3>(points_, same_start, before - same_end,
                  points.subspan(same_start, count - same_end - same_start));
  } else {
    pieces_ = std::move(made);
    piece_lengths_ = std::move(made_lengths);
    points_.assign(points.begin(), points.end());
  }
  is_free_ = true;
  kept_ = first_made;
  made_until_ = end_made;
  shift_ = static_cast<std::ptrdiff_t>(before) - static_cast<std::ptrdiff_t>(count);

  double sum = 0.0;
  for (const double each : piece_lengths_) sum += each;
  return sum;
}

// The poles of the kept pieces are kept, those of the made ones made again, and the knots from
// the first made piece on run on again from there.
Curve ShapeMemo::unsagged(std::span<const Piece> pieces, const Vec3& down) {
  const bool keeps = has_shape_ && same_bits(down_, down);
  const std::size_t first_made = keeps ? kept_ : 0;
  const std::size_t end_made = keeps ? made_until_ : pieces.size();
  if (keeps) {
    SplineShape made{kCubic, {}, {0.0}, {}};
    for (std::size_t i = first_made; i < end_made; ++i) add_sagged(made, pieces[i], 0.0, down);
    const auto old_end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(end_made) + shift_);
    if (!same_bits(shape_.poles.front(), pieces.front().start)) {
      shape_.poles.set(0, pieces.front().start);
    }
    shape_.poles.replace(1 + kPolesOfPiece * first_made, 1 + kPolesOfPiece * old_end,
                         made.poles.to_vector());
    shape_.unscaled_knots.resize(kFirstKnots + kPolesOfPiece * first_made);
    for (std::size_t i = first_made; i < pieces.size(); ++i) add_knots(shape_, pieces[i]);
  } else {
    shape_ = unsagged_start(pieces.front());
    for (const Piece& piece : pieces) add_sagged(shape_, piece, 0.0, down);
  }
  has_shape_ = true;
  shape_is_current_ = true;
  down_ = down;
  return finished(shape_);
}

SlackCurve::SlackCurve(std::span<const Station> stations, SplineMethod method, int degree,
                       ShapeMemo* memo)
    : memo_{memo} {
  const bool is_free =
      memo && method == SplineMethod::kByPoints &&
      std::ranges::all_of(stations, [](const Station& each) { return is_zero(each.heading); });
  std::optional<double> free_length;
  Stretch stretch;
  const auto close_stretch = [&] {
    if (stretch.points.size() < 2) return;
    if (is_free) {
      free_length = memo->free_pieces(stretch.points);
      return;
    }
    if (method == SplineMethod::kByPoints) return add_through_points(stretch, own_pieces_);
    add_by_poles(stretch, degree, own_pieces_);
  };
  for (const Station& station : stations) {
    const Vec3 entry = station.position - station.back * station.heading;
    const Vec3 exit = station.position + station.forward * station.heading;
    stretch.add(entry);
    if (is_zero(station.heading)) continue;
    stretch.end_heading = station.heading;
    close_stretch();
    if (!coincide(entry, exit, kSamePlace)) {
      own_pieces_.push_back({entry, exit - entry, exit, exit - entry, true});
    }
    stretch = {{exit}, station.heading, {}};
  }
  close_stretch();
  pieces_ = free_length ? memo->pieces() : std::span<const Piece>{own_pieces_};
  require_geometry(!pieces_.empty(), "A spline needs two points that lie apart");
  if (free_length) {
    minimum_length_ = *free_length;
  } else if (memo) {
    memo->forget_free_pieces();
    minimum_length_ = memo->lengths().total(pieces_);
  } else {
    minimum_length_ = PieceLengths{}.total(pieces_);
  }
}

// Halves each free piece and lowers the new joint, which keeps every point and every heading. The
// parameter is shared out by the pieces' chords, which the sag leaves as they are.
Curve SlackCurve::sagged(double depth, const Vec3& down) const {
  SplineShape spline = unsagged_start(pieces_.front());
  for (const Piece& piece : pieces_) add_sagged(spline, piece, depth, down);
  return finished(std::move(spline));
}

// The length is convex in the depth, so secants from two depths that are too deep close in on it.
Curve SlackCurve::with_length(double length, const Vec3& down) const {
  if (length <= minimum_length_ + kSamePlace) {
    if (memo_ && memo_->has_free_pieces()) return memo_->unsagged(pieces_, down);
    return sagged(0.0, down);
  }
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
