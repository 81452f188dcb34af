// Making control points follow a fixed-length spline.
#pragma once

#include "host/geometry/math.h"
#include "host/system/tag.h"

namespace host {

// At the spline's nearest place, unless the spline follows the control point.
void hang_on_spline(Tag rcp, Tag spline);

// A spline that takes its direction from the next segment cannot also lead the control point
// between them. So that one is moved to where the spline ends, unless something else has a say in
// it.
void pull_free_end(Tag rcp, const Vec3& end_of_spline);

}  // namespace host
