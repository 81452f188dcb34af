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

class ShapeMemo;

// A value that an object keeps for its own next computation. A copy, such as a before-image,
// starts empty, and so does the object that an undo restores from one.
template <class T>
class Transient {
 public:
  Transient() = default;
  Transient(const Transient&) {}
  Transient(Transient&&) noexcept = default;
  Transient& operator=(const Transient& other) {
    if (this != &other) value_ = T{};
    return *this;
  }
  Transient& operator=(Transient&&) noexcept = default;
  ~Transient() = default;

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

// A chain of cubic pieces, so that every operation is linear in the number of stations.
class SlackCurve {
 public:
  // Raises unless two stations lie apart. What `memo` kept of the shape before is made again
  // only where the stations differ.
  SlackCurve(std::span<const Station> stations, SplineMethod method, int degree,
             ShapeMemo* memo = nullptr);
  SlackCurve(const SlackCurve&) = delete;
  SlackCurve& operator=(const SlackCurve&) = delete;
  ~SlackCurve() = default;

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

  std::vector<Piece> own_pieces_;
  std::span<const Piece> pieces_;  // its own, or those that the memo keeps
  double minimum_length_ = 0.0;
  ShapeMemo* memo_ = nullptr;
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

// What one curve was made of the last time, for the next: while it is a free curve through
// points, a point that moves, or one that comes at its end, changes only the few pieces around
// it, and only those are made and measured again. The shape is the same, to the last bit, as one
// made from nothing. Its owner keeps it as a Transient, so that a before-image starts empty.
class ShapeMemo {
 public:
  PieceLengths& lengths() { return lengths_; }

  // Makes the pieces through `points`, which pieces() gives, and gives the sum of their lengths.
  double free_pieces(std::span<const Vec3> points);
  std::span<const SlackCurve::Piece> pieces() const { return pieces_; }
  // The shape of the pieces of the last call, unsagged, with `down` as the way of each drop.
  Curve unsagged(std::span<const SlackCurve::Piece> pieces, const Vec3& down);
  void forget_free_pieces() { is_free_ = false; }
  bool has_free_pieces() const { return is_free_; }

 private:
  PieceLengths lengths_;
  bool is_free_ = false;
  std::vector<Vec3> points_;
  std::vector<SlackCurve::Piece> pieces_;
  std::vector<double> piece_lengths_;
  // The pieces from the start that are as they were, and where the later ones were before.
  std::size_t kept_ = 0;
  std::size_t made_until_ = 0;
  std::ptrdiff_t shift_ = 0;
  // The unsagged shape of the pieces before, its knots not yet divided by their last.
  bool has_shape_ = false;
  bool shape_is_current_ = false;
  Vec3 down_;
  SplineShape shape_;
};

}  // namespace host
