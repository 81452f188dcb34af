// The slope of Dynamic Axis: reading it from its text, and tilting a drag by it.
#include "paths/create_path/slope.h"

#include <gtest/gtest.h>

namespace create_path {
namespace {

TEST(Slope, IsReadFromItsText) {
  using enum SlopeType;
  const struct {
    SlopeType type;
    const char* text;
    std::optional<double> degrees;
  } cases[] = {
      {kDegrees, "30 deg", 30.0}, {kDegrees, "steep", 0.0}, {kDegrees, "inf", 0.0},
      {kPercent, "100", 45.0},    {kRatio, "1:1", 45.0},    {kRatio, " -2 : 2", -45.0},
      {kRatio, "1:0", {}},        {kRatio, "1", {}},        {kRatio, "1:2:3", {}},
      {kRatio, "", {}},
  };
  for (const auto& [type, text, degrees] : cases) {
    const std::optional<double> angle = slope_angle(type, text);
    ASSERT_EQ(angle.has_value(), degrees.has_value()) << text;
    EXPECT_NEAR(to_degrees(angle.value_or(0.0)), degrees.value_or(0.0), 1e-9) << text;
  }
}

TEST(Slope, LeavesAVerticalDragAlone) {
  EXPECT_FALSE(sloped_target({}, 10.0 * kZAxis, kZAxis, -kZAxis, to_radians(30.0)));
}

}  // namespace
}  // namespace create_path
