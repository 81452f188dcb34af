// The walk along curves that join end to end.
#include "paths/create_path/curve_chain.h"

#include <gtest/gtest.h>

namespace create_path {
namespace {

constexpr double kTolerance = 0.001;

TEST(CurveChain, GoesDepthFirstAndTakesStartsBeforeEnds) {
  const std::vector<CP_chain_curve_s> curves{
      {1, {0, 0, 0}, {10, 0, 0}},       {2, {-5, 0, 0}, {0, 0, 0}},
      {3, {10.0005, 0, 0}, {20, 5, 0}}, {4, {9.9996, 0, 0}, {20, -5, 0}},
      {5, {20, -5, 0}, {30, -5, 0}},    {6, {0, 0.0011, 0}, {0, 9, 0}},
  };
  EXPECT_EQ(CP_chain_connected_curves(curves, 1, kTolerance), (Tags{1, 4, 3, 5, 2}));
  EXPECT_EQ(CP_chain_connected_curves(curves, 7, kTolerance), Tags{});
}

// The joints fall on every side of the cells in which the ends are filed, and all have one x.
TEST(CurveChain, FollowsAVeryLongChain) {
  constexpr Tag kCount = 20000;
  std::vector<CP_chain_curve_s> curves;
  for (Tag i = 0; i < kCount; ++i) {
    curves.push_back({i + 1, {0, i * 1.001, 0}, {0, (i + 1) * 1.001 - 0.0009, 0}});
  }
  EXPECT_EQ(CP_chain_connected_curves(curves, kCount / 2, kTolerance).size(), kCount);
}

}  // namespace
}  // namespace create_path
