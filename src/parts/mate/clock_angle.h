// The steps in which Clock Part turns a part. Angles are in degrees.
#pragma once

#include <cmath>

#include "host/geometry/math.h"

inline constexpr double kAngleSlack = 1e-10;

// The nearest multiple of `increment`, an exact half going up; with no increment, the angle itself.
// A negative angle first gets one full turn.
inline double snap_to_increment(double angle, double increment) {
  if (angle < -kAngleSlack) angle += kFullTurnDegrees;
  if (std::abs(increment) <= kAngleSlack) return angle;
  const double rest = std::fmod(angle, increment);
  if (std::abs(rest) <= kAngleSlack) return angle;
  return rest <= increment / 2 - kAngleSlack ? angle - rest : angle + (increment - rest);
}

// The part follows a dragged slider only in the lower half of each step.
inline bool follows_drag(double angle, double increment) {
  return std::abs(increment) <= kAngleSlack ||
         std::fmod(angle, increment) < increment / 2 + kAngleSlack;
}
