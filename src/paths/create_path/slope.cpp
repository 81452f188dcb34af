// The slope of Dynamic Axis: read from the user's text, and applied to a drag of the handle.
#include "paths/create_path/slope.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/geometry/math.h"
#include "host/system/text.h"

namespace create_path {
namespace {

// Slightly short of pi / 180, as users' slopes have always been converted.
constexpr double kRadiansPerDegree = 0.01745329251994328;

double leading_number(const std::string& text) {
  const double number = std::strtod(text.c_str(), nullptr);
  return std::isfinite(number) ? number : 0.0;
}

std::optional<double> angle_of_ratio(std::string text) {
  std::ranges::replace(text, ':', ' ');
  std::vector<std::string> numbers = split(text, ' ');
  std::erase(numbers, "");
  if (numbers.size() != 2) return std::nullopt;
  const double run = leading_number(numbers[1]);
  if (std::abs(run) <= kZeroLength) return std::nullopt;
  return std::atan2(leading_number(numbers[0]), run);
}

}  // namespace

std::optional<double> slope_angle(SlopeType type, std::string_view text) {
  if (type == SlopeType::kRatio) return angle_of_ratio(std::string{text});
  const double value = leading_number(std::string{text});
  return type == SlopeType::kDegrees ? value * kRadiansPerDegree : std::atan(value / 100.0);
}

std::optional<Vec3> sloped_target(const Vec3& start, const Vec3& target, const Vec3& axis,
                                  const Vec3& down, double angle) {
  const Vec3 along = dot(target - start, axis) > 0.0 ? axis : -axis;
  const Vec3 hinge = cross(down, along);
  if (is_zero(hinge)) return std::nullopt;
  return start + distance(start, target) * unit(Matrix3::rotation(hinge, angle) * along);
}

}  // namespace create_path
