// Refusing geometry that cannot be.
#pragma once

#include <string_view>

#include "host/geometry/math.h"
#include "host/system/errors.h"

namespace host {

inline void require_geometry(bool holds, std::string_view fault) {
  if (!holds) ERROR_raise(ErrorCode::kDegenerateGeometry, fault);
}

inline Vec3 finite(const Vec3& v) {
  require_geometry(is_finite(v), "A coordinate is not a finite number");
  return v;
}

// The unit vector along `v`, which must have a direction.
inline Vec3 direction_of(const Vec3& v) {
  require_geometry(!is_zero(finite(v)), "A direction must not be zero");
  return unit(v);
}

}  // namespace host
