// Making control points follow a fixed-length spline.
#pragma once

#include "host/system/tag.h"

namespace host {

// At the spline's nearest place, unless the spline follows the control point.
void hang_on_spline(Tag rcp, Tag spline);

}  // namespace host
