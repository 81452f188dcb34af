// The shape of a fixed-length spline, from plain values.
#pragma once

#include <span>
#include <vector>

#include "host/routing/fixed_length_spline.h"

namespace host {

// A definition point. With a heading the curve passes through it that way, straight from `back`
// before it to `forward` after it.
struct Station {
  Vec3 position;
  Vec3 heading;  // a unit vector, or zero
  double back = 0.0;
  double forward = 0.0;
};

class PieceLengths;

// A chain of cubic pieces, so that every operation is linear in the number of stations.
class SlackCurve {
 public:
  // Raises unless two stations lie apart. The pieces that `known` has measured already are not
  // measured again.
  SlackCurve(std::span<const Station> stations, SplineMethod method, int degree,
             PieceLengths* known = nullptr);

  double minimum_length() const { return minimum_length_; }
  // What `length` has beyond the minimum hangs towards `down`, between the joints of the pieces.
  // Raises when the curve is straight extensions alone.
  Curve with_length(double length, const Vec3& down) const;

  // The cubic from `start` to `end`, with the derivatives there for a parameter from 0 to 1.
  struct Piece {
    Vec3 start;
    Vec3 start_rate;
    Vec3 end;
    Vec3 end_rate;
    bool is_rigid = false;

    friend bool operator==(const Piece&, const Piece&) = default;
  };

 private:
  // `depth` is relative to each piece's chord.
  Curve sagged(double depth, const Vec3& down) const;

  std::vector<Piece> pieces_;
  double minimum_length_ = 0.0;
};

// The lengths of the pieces of a curve, kept from one shape of it to the next: when a point moves,
// only the few pieces near it change, and only those are measured again. A piece's length depends
// on the piece alone, so the total is the same whatever was measured before.
class PieceLengths {
 public:
  // The sum of the pieces' lengths, in their order; remembers each for the next call.
  double total(std::span<const SlackCurve::Piece> pieces);

 private:
  std::vector<SlackCurve::Piece> pieces_;
  std::vector<double> lengths_;
};

}  // namespace host
