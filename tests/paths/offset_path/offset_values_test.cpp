// The values of Parallel Offset Path: rounding integer fields, and the checks on a pattern.
#include "paths/offset_path/offset_values.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTolerance = 1e-3;

TEST(OffsetValues, RoundsTheWayTheFieldsDo) {
  struct Case {
    double typed;
    int value;
    bool rewrite;
  };
  // A half goes down, 2.5 to 2, and -2.6 gives -2 rather than the nearer -3. 2.0004 is within the
  // tolerance of 2, so the field need not be rewritten; 1e300 is held to one below the largest
  // 32-bit int.
  const Case cases[] = {{2.0, 2, false},  {2.5, 2, true},     {2.6, 3, true},
                        {-2.6, -2, true}, {2.0004, 2, false}, {1e300, 2147483646, true}};
  for (const Case& c : cases) {
    const RoundedInteger rounded = round_integer(c.typed, kTolerance);
    EXPECT_EQ(rounded.value, c.value) << c.typed;
    EXPECT_EQ(rounded.rewrite, c.rewrite) << c.typed;
  }
}

TEST(OffsetValues, KeepsTheParentInsideTheGrid) {
  PatternValues grid{.type = PatternType::kRectangular, .rows = 2, .columns = 3};
  EXPECT_TRUE(is_valid_pattern(grid, kTolerance));
  // Rows count from 1 to 2 and columns from 1 to 3, so each pair is outside in one direction.
  for (const auto& [row, column] : {std::pair{0, 1}, {1, 0}, {-1, 1}, {3, 1}, {1, 4}}) {
    grid.parent_row = row;
    grid.parent_column = column;
    EXPECT_FALSE(is_valid_pattern(grid, kTolerance)) << row << ", " << column;
  }
}

TEST(OffsetValues, RefusesGridsThatHoldTooFewOrTooMany) {
  EXPECT_FALSE(is_grid_size(1, 1));
  EXPECT_FALSE(is_grid_size(0, 5));
  EXPECT_TRUE(is_grid_size(1, 2));
  EXPECT_TRUE(is_grid_size(1, 10001));
  EXPECT_FALSE(is_grid_size(1, 10002));
  // The product, 4294967294, does not fit a 32-bit int, so the check must not rely on multiplying
  // in int.
  EXPECT_FALSE(is_grid_size(2147483647, 2));
}

}  // namespace
