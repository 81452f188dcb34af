// The values of Parallel Offset Path as the user types them, and the checks on them.
#pragma once

#include <optional>
#include <string>

#include "host/geometry/math.h"

enum class PatternType { kCircular, kRectangular };

// Each path of a pattern is shown and made at once, with objects of its own: ten thousand paths of
// a few segments take the host seconds, and every ten times more take it ten times longer.
inline constexpr int kMostOffsetPaths = 10000;

// Whether a grid of this size holds the parent and at least one more path, and no more than the
// most there may be.
bool is_grid_size(long long rows, long long columns);

// An integer field's value, and whether the field is to be rewritten with it: the value truncated,
// one more when the fraction exceeds a half.
struct RoundedInteger {
  int value = 0;
  bool rewrite = false;
};
RoundedInteger round_integer(double typed, double tolerance);

struct PatternValues {
  PatternType type = PatternType::kCircular;
  double radial_offset = 0.0;
  int paths = 1;
  double total_angle = kFullTurnDegrees;
  double row_offset = 0.0;
  double column_offset = 0.0;
  int rows = 1;
  int columns = 2;
  int parent_row = 1;
  int parent_column = 1;
  double start_angle = 0.0;
  bool use_ratio = true;
  double minimum_ratio = 0.5;
  double minimum_radius = 0.0;
};

// The check before creation, on values that the fields may have let through.
bool is_valid_pattern(const PatternValues& values, double tolerance);
