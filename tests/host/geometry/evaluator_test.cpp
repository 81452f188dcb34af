#include "host/geometry/evaluator.h"

#include <gtest/gtest.h>

#include "host/geometry/surface.h"
#include "host/system/errors.h"

namespace {

constexpr double kTolerance = 1e-7;

testing::AssertionResult is_at(const Vec3& actual, const Vec3& expected) {
  if (coincide(actual, expected, kTolerance)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.x << ' ' << actual.y << ' ' << actual.z;
}

const std::vector<Vec3> kWave{{0, 0, 0}, {10, 8, 0}, {25, -4, 3}, {30, 0, 9}, {60, 5, 9}};

TEST(Evaluator, EveryKindOfCurveAgreesWithItself) {
  const Transform moved = Transform::rotation({1, 2, 3}, {1, 1, 0}, 0.7);
  const Curve curves[] = {
      LineShape{{1, 1, 1}, {4, 5, 1}},
      arc_through({10, 0, 0}, {-10, 0, 0}, {0, -10, 0}),
      spline_through(kWave),
      Curve{spline_by_poles(kWave, 2)}.trimmed({0.2, 0.9}).transformed(moved),
  };
  for (const Curve& curve : curves) {
    const CurvePoint place = curve.at_fraction(0.37);
    const Vec3 aside = any_perpendicular(place.tangent);
    const double along = curve.length({curve.limits().start, place.parameter});

    EXPECT_TRUE(
        coincide(unit(curve.at(place.parameter + 1e-7).point - place.point), place.tangent, 1e-5));
    EXPECT_NEAR(curve.parameter_at_length(along), place.parameter, 1e-6);
    EXPECT_TRUE(is_at(curve.closest_to(place.point + 0.1 * aside).point, place.point));
    EXPECT_TRUE(is_at(curve.closest_to(Ray{place.point + aside, aside}).point, place.point));
  }
}

TEST(Evaluator, AnArcRunsThroughItsMiddlePointAndStopsAtItsEnds) {
  const Curve arc = arc_through({10, 0, 0}, {-10, 0, 0}, {0, -10, 0});
  EXPECT_NEAR(arc.length(), 15 * kPi, kTolerance);
  EXPECT_TRUE(is_at(arc.arc()->axis(), kZAxis));
  EXPECT_TRUE(is_at(arc.closest_to(Vec3{9, -2, 0}).point, {10, 0, 0}));
  EXPECT_TRUE(is_at(arc.closest_to(Vec3{2, -9, 0}).point, {0, -10, 0}));
  EXPECT_EQ(arc.intersections({{0, 6, 0}, kXAxis}, kTolerance).size(), 2u);
  EXPECT_EQ(arc.intersections({{0, -6, 0}, kXAxis}, kTolerance).size(), 1u);
  EXPECT_EQ(arc.intersections({{0, 6, 1}, kXAxis}, kTolerance).size(), 0u);
  EXPECT_THROW(arc_through({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), KXS::Error::Severe);
}

TEST(Evaluator, ASplinePassesThroughItsPoints) {
  std::vector<Vec3> half_circle;
  for (int i = 0; i <= 500; ++i) {
    half_circle.push_back({100 * std::cos(i * kPi / 500), 100 * std::sin(i * kPi / 500), 0});
  }
  EXPECT_NEAR(Curve{spline_through(half_circle)}.length(), 100 * kPi, 1e-6);

  const Curve wave = spline_through(kWave);
  for (const Vec3& point : kWave) EXPECT_TRUE(is_at(wave.closest_to(point).point, point));
  EXPECT_THROW(spline_through(std::vector<Vec3>{{}, {}, {1, 0, 0}}), KXS::Error::Severe);
}

TEST(Surface, ARayHitsTheNearSideOfTheBoundedFace) {
  const Surface tube = Surface::cylinder({}, 5, 20);
  const auto hit = tube.intersect({{-50, 3, 5}, kXAxis});
  ASSERT_TRUE(hit);
  EXPECT_TRUE(is_at(hit->point, {-4, 3, 5}));
  EXPECT_TRUE(is_at(hit->normal, {-0.8, 0.6, 0}));
  EXPECT_FALSE(tube.intersect({{-50, 3, 21}, kXAxis}));

  const Ray near_corner{{4, 4, 9}, -kZAxis};
  EXPECT_TRUE(Surface::rectangle({}, 10, 10).intersect(near_corner));
  EXPECT_FALSE(Surface::disc({}, 5).intersect(near_corner));
}

}  // namespace
