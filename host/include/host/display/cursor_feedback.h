// What is drawn only until the cursor moves on. Positions are in the root part's coordinates.
#pragma once

#include "host/geometry/math.h"
#include "host/system/tag.h"

// A rubber line.
void OGP_line(const Vec3& from, const Vec3& to);
// Marks the places on `object` that the cursor can snap to.
void INFER_show_control_pts_of_obj(Tag object, bool highlighted);
