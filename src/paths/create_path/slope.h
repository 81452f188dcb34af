// The slope that Dynamic Axis gives a path.
#pragma once

#include <optional>
#include <string_view>

#include "paths/create_path/record.h"

namespace create_path {

// In radians. A number is read from the start of its text, and is 0 when there is none. Nothing
// for a ratio that is not two numbers, or whose second is zero.
std::optional<double> slope_angle(SlopeType type, std::string_view text);

// Where a drag from `start` to `target` along `axis` ends when it is tilted against `down` by
// `angle` and keeps its length. Nothing for an axis that points up or down.
std::optional<Vec3> sloped_target(const Vec3& start, const Vec3& target, const Vec3& axis,
                                  const Vec3& down, double angle);

}  // namespace create_path
