// A port on two co-planar lines: the figure they span, its centre and its normal.
#include "parts/qualify/ports/two_lines.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTolerance = 1e-6;

// The normal is the unit one, in the sense that the two lines give it.
TEST(TwoLines, CentreAndNormalOfTheFigureTheySpan) {
  // The centre is the mean of the distinct corners. In the first L the shared corner counts once:
  // (0 + 3 + 3) / 3 = 2 and (0 + 0 + 3) / 3 = 1. For the trapezium the four ends give y = 8 / 4 =
  // 2 and z = 4 / 4 = 1, which is not its centre of area.
  const struct {
    const char* figure;
    LineShape first, second;
    Vec3 centre, normal;
  } kCases[] = {
      {"an L, meeting at the first's end",
       {{0, 0, 0}, {3, 0, 0}},
       {{3, 0, 0}, {3, 3, 0}},
       {2, 1, 0},
       {0, 0, 1}},
      {"an L, meeting at both starts",
       {{0, 0, 0}, {3, 0, 0}},
       {{0, 0, 0}, {0, 3, 0}},
       {1, 1, 0},
       {0, 0, 1}},
      {"opposite sides of a rectangle, running alike",
       {{0, 0, 0}, {4, 0, 0}},
       {{4, 2, 0}, {0, 2, 0}},
       {2, 1, 0},
       {0, 0, 1}},
      {"opposite sides of a rectangle, running the other way",
       {{0, 0, 0}, {4, 0, 0}},
       {{0, 2, 0}, {4, 2, 0}},
       {2, 1, 0},
       {0, 0, 1}},
      {"a trapezium standing in YZ",
       {{0, 0, 0}, {0, 4, 0}},
       {{0, 3, 2}, {0, 1, 2}},
       {0, 2, 1},
       {1, 0, 0}},
  };
  for (const auto& [figure, first, second, centre, normal] : kCases) {
    const std::optional<Ray> found = route_port_two_lines_center(first, second, kTolerance);
    // Stops the test here when there is no result, as the next lines dereference it.
    ASSERT_TRUE(found) << figure;
    EXPECT_TRUE(coincide(found->origin, centre, kTolerance)) << figure;
    // Comparing the vectors themselves checks length and sense as well as the axis.
    EXPECT_TRUE(coincide(found->direction, normal, kTolerance)) << figure;
  }
}

TEST(TwoLines, NothingWhenTheLinesEncloseNoArea) {
  // The last case is refused for its first line alone: the three distinct points would make a
  // triangle.
  const struct {
    const char* figure;
    LineShape first, second;
  } kCases[] = {
      {"in a row", {{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}},
      {"the same line twice", {{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, 0}}},
      {"a line of no length", {{0, 0, 0}, {0, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}},
  };
  for (const auto& [figure, first, second] : kCases) {
    EXPECT_FALSE(route_port_two_lines_center(first, second, kTolerance)) << figure;
  }
}

}  // namespace
