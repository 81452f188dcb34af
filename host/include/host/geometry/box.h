// Bounding boxes along the coordinate axes.
#pragma once

#include <algorithm>

#include "host/geometry/math.h"
#include "host/system/tag.h"

/// Starts empty, with its corners the wrong way round.
struct Box {
  static constexpr double kFar = 1e10;

  Vec3 min{kFar, kFar, kFar};
  Vec3 max{-kFar, -kFar, -kFar};

  constexpr bool empty() const { return min.x > max.x; }
  constexpr Vec3 centre() const { return midpoint(min, max); }
  constexpr void add(const Vec3& point) {
    for (int axis = 0; axis < 3; ++axis) {
      min[axis] = std::min(min[axis], point[axis]);
      max[axis] = std::max(max[axis], point[axis]);
    }
  }
};

/// Widens `box` to hold a point, a route position, a curve, a face or a body, moved by `placement`.
/// An object without geometry of its own adds nothing.
void BOX_add_object(Box& box, Tag object, const Transform& placement = {});
