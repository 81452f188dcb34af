// The corners of a flow arrow's outline.
#include "paths/flow_arrow/arrow_shape.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace flow_arrow;

// On a segment along X, seen from above; the arrow is 4 long and 2 wide.
constexpr ArrowPlace kPlace{{10, 0, 0}, {1, 0, 0}, {0, 0, 1}};

// ASSERT_EQ leaves this helper when the counts differ, so the loop can index both lists with one
// i; the calling test still goes on to its next case.
void expect_corners(const std::vector<Vec3>& corners, const std::vector<Vec3>& expected) {
  ASSERT_EQ(corners.size(), expected.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    EXPECT_TRUE(coincide(corners[i], expected[i], 1e-12))
        << "corner " << i << " is (" << corners[i].x << ", " << corners[i].y << ", " << corners[i].z
        << ")";
  }
}

// Along the flow the tip is at x = 10 and the base 4 behind it at x = 6, with half the width of 2
// on each side. Against the flow the base moves to x = 14 and the two sides change places.
TEST(ArrowShape, HeadSitsAtThePlaceAndPointsAlongTheFlow) {
  struct Case {
    ArrowType type;
    Flow flow;
    std::vector<Vec3> corners;
  };
  // A closed or filled outline repeats its first corner at the end; an open one runs from one wing
  // through the tip to the other.
  const Case cases[] = {
      {ArrowType::kClosed, Flow::kAlongSegment, {{10, 0, 0}, {6, -1, 0}, {6, 1, 0}, {10, 0, 0}}},
      {ArrowType::kFilled, Flow::kAlongSegment, {{10, 0, 0}, {6, -1, 0}, {6, 1, 0}, {10, 0, 0}}},
      {ArrowType::kOpen, Flow::kAlongSegment, {{6, -1, 0}, {10, 0, 0}, {6, 1, 0}}},
      {ArrowType::kClosed,
       Flow::kAgainstSegment,
       {{10, 0, 0}, {14, 1, 0}, {14, -1, 0}, {10, 0, 0}}},
      {ArrowType::kOpen, Flow::kAgainstSegment, {{14, 1, 0}, {10, 0, 0}, {14, -1, 0}}},
  };
  for (const Case& c : cases)
    expect_corners(arrow_outline(kPlace, c.type, c.flow, 4, 2), c.corners);
}

TEST(ArrowShape, WithoutFlowTwoTrianglesMeetAtThePlaceWhateverTheType) {
  // The second and fourth edges cross halfway, at (10, 0, 0), so the place itself is not a corner.
  const std::vector<Vec3> bow_tie{{14, 1, 0}, {14, -1, 0}, {6, 1, 0}, {6, -1, 0}, {14, 1, 0}};
  for (const ArrowType type : {ArrowType::kOpen, ArrowType::kClosed, ArrowType::kFilled}) {
    expect_corners(arrow_outline(kPlace, type, Flow::kUndirected, 4, 2), bow_tie);
  }
}

TEST(ArrowShape, LiesAcrossTheSegmentInThePlaneOfTheView) {
  const ArrowPlace place{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};  // along Z, seen from the right
  // Half of width 4 gives y = 2 and -2. The first wing lies on the side of direction cross view,
  // here Z cross X, which is +Y.
  expect_corners(arrow_outline(place, ArrowType::kOpen, Flow::kAlongSegment, 3, 4),
                 {{0, 2, -3}, {0, 0, 0}, {0, -2, -3}});
}

}  // namespace
