// A part that is held on a curve by one of its ports, as a bead is on a wire.
#pragma once

#include <optional>

#include "host/routing/ribbon.h"

// The port stays on the curve and points along it, and the part keeps its roll relative to the
// curve's ribbon. All is in the coordinates of the work part.
class CurveSlider {
 public:
  // Takes up the place and the sense that the port has; the curve's start when it lies off it.
  CurveSlider(Tag part_occ, Tag port, Tag curve);

  // Both count from the curve's end while the direction is flipped.
  double percentage() const;
  Interval distance_range() const;

  // None of these moves the part.
  void set_percentage(double percentage);
  void advance(double distance);
  void drag(const Vec3& movement);
  void flip() { flipped_ = !flipped_; }

  void move_part() const;
  void put_part_back() const;

 private:
  // How the part lay on the ribbon at the start, in the part's own coordinates.
  struct Roll {
    Vec3 reference;
    Vec3 alignment;
  };

  const Curve& curve() const { return ribbon_.curve; }
  double parameter() const { return curve().denormalize(position_); }
  double length_so_far() const;
  double twist_degrees(const RibbonTwist& twist) const;
  Vec3 ribbon_direction_in_part() const;
  void move_part_by(const Transform& motion) const;
  void place_part(const Transform& transform) const;

  Tag part_occ_;
  Tag port_;
  Ribbon ribbon_;
  Transform start_transform_;
  double position_ = 0.0;  // the normalised parameter
  bool flipped_ = false;
  std::optional<Roll> roll_;  // only for a port that started on the curve
};
