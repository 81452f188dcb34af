// Clock Part snaps an angle to the nearest step of the port's increment.
#include "parts/mate/clock_angle.h"

#include <gtest/gtest.h>

namespace {

TEST(ClockAngle, SnapsToTheNearestStep) {
  const struct {
    double angle, increment, snapped;
  } kCases[] = {
      {22.5, 15, 30}, {22.4, 15, 15},  {-30, 45, 315}, {45, 15, 45},
      {359, 45, 360}, {12.3, 0, 12.3}, {-10, 0, 350},
  };
  for (const auto& [angle, increment, snapped] : kCases) {
    EXPECT_NEAR(snap_to_increment(angle, increment), snapped, 1e-9) << angle << " by " << increment;
  }
}

}  // namespace
