#include "routing/splines/slack_curve.h"

#include <gtest/gtest.h>

namespace host {
namespace {

constexpr double kClose = 1e-6;

bool passes(const Curve& curve, const Vec3& place) {
  return coincide(curve.closest_to(place).point, place, kClose);
}

TEST(SlackCurve, TakesAnyLengthAndKeepsItsEndsAndExtensions) {
  const std::vector<Station> stations{
      {{0, 0, 0}, kXAxis, 0, 20}, {{60, 30, 0}}, {{100, 50, 0}, kYAxis, 5, 10}, {{200, 0, 40}}};
  for (const SplineMethod method : {SplineMethod::kByPoints, SplineMethod::kByPoles}) {
    const SlackCurve slack{stations, method, kCubic};
    for (const double extra : {0.0, 0.01, 30.0, 5000.0}) {
      const Curve curve = slack.with_length(slack.minimum_length() + extra, -kZAxis);
      EXPECT_NEAR(curve.length(), slack.minimum_length() + extra, kClose);
      for (const Vec3 place : {Vec3{}, {15, 0, 0}, {100, 46, 0}, {100, 59, 0}, {200, 0, 40}}) {
        EXPECT_TRUE(passes(curve, place));
      }
      EXPECT_EQ(passes(curve, {60, 30, 0}), method == SplineMethod::kByPoints);
    }
  }
}

TEST(SlackCurve, HangsTheWayItIsToldOrSidewaysWhenThatIsAlongIt) {
  const SlackCurve slack{std::vector<Station>{{{0, 0, 0}}, {{100, 0, 0}}}, SplineMethod::kByPoints,
                         kCubic};
  EXPECT_LT(slack.with_length(120, -kZAxis).at_fraction(0.5).point.z, -20);
  EXPECT_NEAR(slack.with_length(120, kXAxis).at_fraction(0.5).point.x, 50, kClose);
}

}  // namespace
}  // namespace host
