// Where the cursor was when the user picked or clicked, and that place in the frames a command
// needs.
#pragma once

#include "host/geometry/math.h"
#include "host/system/tag.h"

/// A pick is a line of sight: `position` is only one point of it, in absolute coordinates.
struct PickPoint {
  Vec3 position;
  Tag view = kNullTag;
};

/// In the coordinates of the view that the pick was made in.
Vec3 UIPOS_in_view(const PickPoint& pick);
/// An absolute position in the coordinates of the work view.
Vec3 UIPOS_in_current_view(const Vec3& position);
/// Where the line of sight meets the XY plane of the work coordinate system, snapped to the grid
/// when that is on; in absolute coordinates.
Vec3 UIPOS_in_wcs_plane_with_snap(const PickPoint& pick);
