// The checks on the values of Parallel Offset Path.
#include "paths/offset_path/offset_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kLeastBendRatio = 0.5;

bool is_angle(double degrees, double tolerance) {
  return degrees >= -tolerance && degrees <= kFullTurnDegrees + tolerance;
}

}  // namespace

bool is_grid_size(long long rows, long long columns) {
  return rows >= 1 && columns >= 1 && rows * columns >= 2 && rows * columns - 1 <= kMostOffsetPaths;
}

RoundedInteger round_integer(double typed, double tolerance) {
  // Beyond the range of an int the value is out of range for every field anyway.
  constexpr double kLeast = std::numeric_limits<int>::min();
  constexpr double kMost = std::numeric_limits<int>::max() - 1;
  const double within = std::isnan(typed) ? 0.0 : std::clamp(typed, kLeast, kMost);
  int value = static_cast<int>(within);
  if (within - value > 0.5) value = static_cast<int>(within + 1.0);
  return {value, !(std::abs(value - typed) <= tolerance)};
}

bool is_valid_pattern(const PatternValues& values, double tolerance) {
  bool valid = true;
  if (values.type == PatternType::kRectangular) {
    // The parent's cell lies inside the grid, counted from 1 as the fields count it.
    valid = is_grid_size(values.rows, values.columns) && values.parent_row >= 1 &&
            values.parent_row <= values.rows && values.parent_column >= 1 &&
            values.parent_column <= values.columns;
  } else {
    valid = values.radial_offset >= tolerance && values.paths >= 1 &&
            values.paths <= kMostOffsetPaths && is_angle(values.total_angle, tolerance);
  }
  const bool bend_ok = values.use_ratio ? values.minimum_ratio >= kLeastBendRatio - tolerance
                                        : values.minimum_radius >= -tolerance;
  return valid && bend_ok && is_angle(values.start_angle, tolerance);
}
