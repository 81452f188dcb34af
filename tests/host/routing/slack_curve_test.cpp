/*
 * Checks curves laid through or towards a row of stations and then given a wanted length, with any
 * excess hanging in a given direction. A SlackCurve first settles its shortest shape, and
 * with_length then makes the curve itself. A ShapeMemo passed to successive curves lets each reuse
 * parts of the one before, so the later tests compare curves made with a memo against curves made
 * without one.
 */
#include "routing/splines/slack_curve.h"

#include <gtest/gtest.h>

namespace host {
namespace {

constexpr double kClose = 1e-6;

bool passes(const Curve& curve, const Vec3& place) {
  // Finds the nearest point of the curve and asks whether it is the place itself, within the
  // tolerance.
  return coincide(curve.closest_to(place).point, place, kClose);
}

TEST(SlackCurve, TakesAnyLengthAndKeepsItsEndsAndExtensions) {
  // A station may add a heading and the lengths of straight run before and after it. The third, at
  // y = 50 and heading along Y with 5 and 10, keeps the curve straight from y = 45 to 60, which is
  // why 46 and 59 are probed below.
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
      // The second station has no heading. As a point it lies on the curve, but as a pole it
      // merely draws the curve towards it.
      EXPECT_EQ(passes(curve, {60, 30, 0}), method == SplineMethod::kByPoints);
    }
  }
}

TEST(SlackCurve, HangsTheWayItIsToldOrSidewaysWhenThatIsAlongIt) {
  const SlackCurve slack{std::vector<Station>{{{0, 0, 0}}, {{100, 0, 0}}}, SplineMethod::kByPoints,
                         kCubic};
  // The ends are 100 apart, so a length of 120 leaves 20 to hang, and the middle drops by more
  // than that.
  EXPECT_LT(slack.with_length(120, -kZAxis).at_fraction(0.5).point.z, -20);
  // A direction along the curve gives no way to hang, so the slack goes sideways and the middle
  // stays at x = 50.
  EXPECT_NEAR(slack.with_length(120, kXAxis).at_fraction(0.5).point.x, 50, kClose);
}

// The lengths kept from the shape before must give what a fresh measure gives, wherever the
// pieces that changed lie and however many there are now.
TEST(SlackCurve, MeasuresAfterAChangeAsAfresh) {
  const std::vector<Station> before{
      {{0, 0, 0}}, {{100, 50, 0}}, {{200, 0, 0}, kYAxis, 10, 10}, {{300, 60, 0}}, {{400, 0, 0}}};
  const auto changed = [&](auto change) {
    std::vector<Station> after = before;
    change(after);
    return after;
  };
  // The changes touch the last point, the first, an insertion near the start, a removal in the
  // middle and an addition at the end, so the pieces that stay the same shift in place as well as
  // in number.
  const std::vector<std::vector<Station>> afters{
      changed([](auto& s) {
        s.back().position = {420, 30, 0};
      }),
      changed([](auto& s) {
        s.front().position = {0, 40, 0};
      }),
      changed([](auto& s) {
        s.insert(s.begin() + 1, Station{{50, 90, 0}});
      }),
      changed([](auto& s) { s.erase(s.begin() + 3); }),
      changed([](auto& s) {
        s.push_back({{500, 50, 0}});
      }),
  };
  for (const SplineMethod method : {SplineMethod::kByPoints, SplineMethod::kByPoles}) {
    for (const std::vector<Station>& after : afters) {
      // A new memo for each pair: the first curve fills it, and the second then finds the lengths
      // of the shape before the change.
      ShapeMemo memo;
      const SlackCurve first{before, method, kCubic, &memo};
      EXPECT_DOUBLE_EQ(first.minimum_length(), SlackCurve(before, method, kCubic).minimum_length());
      const SlackCurve second{after, method, kCubic, &memo};
      EXPECT_DOUBLE_EQ(second.minimum_length(), SlackCurve(after, method, kCubic).minimum_length());
      // A length below the minimum gives the shortest curve, so asking for 0 shows that the
      // reported minimum is the length really made.
      EXPECT_NEAR(second.minimum_length(), second.with_length(0.0, -kZAxis).length(), kClose);
    }
  }
}

std::vector<Station> free_stations(std::initializer_list<Vec3> places) {
  std::vector<Station> stations;
  for (const Vec3& place : places) stations.push_back({place});
  return stations;
}

// A curve through points with no heading is made again only around the points that changed: it
// must come out as a curve made afresh, to the last bit, whatever changed and however often.
TEST(SlackCurve, RemakesAFreeCurveAroundWhatChangedAsAfresh) {
  const std::vector<Station> before = free_stations(
      {{0, 0, 0}, {100, 50, 0}, {200, 0, 10}, {300, 60, 0}, {400, 0, 0}, {500, 20, 5}});
  const auto changed = [&](auto change) {
    std::vector<Station> after = before;
    change(after);
    return after;
  };
  const std::vector<std::vector<Station>> afters{
      before,
      changed([](auto& s) {
        s.back().position = {520, 30, 0};
      }),
      changed([](auto& s) {
        s.front().position = {0, 40, 0};
      }),
      changed([](auto& s) {
        s[2].position = {210, 5, 0};
      }),
      changed([](auto& s) {
        s.insert(s.end() - 1, Station{{450, 90, 0}});
      }),
      changed([](auto& s) {
        // Repeats the last point, so the curve has two stations in the same place.
        const Station last = s.back();
        s.insert(s.end() - 1, last);
      }),
      changed([](auto& s) {
        s.insert(s.begin() + 1, Station{{50, 90, 0}});
      }),
      changed([](auto& s) { s.erase(s.begin() + 3); }),
      changed([](auto& s) {
        s = {s.front(), s.back()};
      }),
      changed([](auto& s) {
        s.push_back({{600, 50, 0}});
      }),
      changed([](auto& s) { s[4].heading = kYAxis; }),
  };
  for (const Vec3& down : {-kZAxis, kXAxis}) {
    for (const std::vector<Station>& after : afters) {
      ShapeMemo memo;
      // Going back and forth with one memo tests the change in both directions, and each kept
      // curve starts from what the previous one left behind.
      for (const std::vector<Station>* each : {&before, &after, &before, &after}) {
        const SlackCurve kept{*each, SplineMethod::kByPoints, kCubic, &memo};
        const SlackCurve fresh{*each, SplineMethod::kByPoints, kCubic};
        // Compared exactly, not within a tolerance, since a curve remade in part must not differ
        // even in rounding.
        EXPECT_EQ(kept.minimum_length(), fresh.minimum_length());
        EXPECT_EQ(kept.with_length(0.0, down), fresh.with_length(0.0, down));
      }
    }
  }
}

// As while a spline is clicked: the last point follows the cursor, and each click adds one there.
TEST(SlackCurve, FollowsAGrowingCurveAsAfresh) {
  ShapeMemo memo;
  std::vector<Station> stations = free_stations({{0, 0, 0}, {10, 0, 0}});
  for (int i = 2; i < 12; ++i) {
    for (const double y : {3.0, -7.0}) {
      // Moves the last station in place, twice per round, as a cursor would. There are i stations
      // in round i, from 2 up to 11.
      stations.back().position = {10.0 * i, y * i, i % 3 == 0 ? 4.0 : 0.0};
      const SlackCurve kept{stations, SplineMethod::kByPoints, kCubic, &memo};
      const SlackCurve fresh{stations, SplineMethod::kByPoints, kCubic};
      ASSERT_EQ(kept.minimum_length(), fresh.minimum_length());
      ASSERT_EQ(kept.with_length(kept.minimum_length(), -kZAxis),
                fresh.with_length(fresh.minimum_length(), -kZAxis));
      // A slack curve is made afresh, and the kept shape must not stand in for it next time.
      if (i == 5) {
        // Both curves get 30 of slack here, and the comparisons that follow would show if that
        // shape had got into the memo.
        ASSERT_EQ(kept.with_length(kept.minimum_length() + 30, -kZAxis),
                  fresh.with_length(fresh.minimum_length() + 30, -kZAxis));
      }
    }
    const Station last = stations.back();
    // The copy stays behind as the clicked point, while the last station, for now in the same
    // place, is moved on in the next round.
    stations.insert(stations.end() - 1, last);
  }
}

}  // namespace
}  // namespace host
