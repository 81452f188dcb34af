// Where the cursor was when the user picked or clicked, in the frames that commands need.
#pragma once

#include "host/geometry/math.h"

/// A pick is a line of sight: `position` is only one point of it, in absolute coordinates.
struct PickPoint {
  Vec3 position;
};

/// In the coordinates of the work view, which is where all picks are made.
Vec3 UIPOS_in_current_view(const Vec3& position);
inline Vec3 UIPOS_in_view(const PickPoint& pick) { return UIPOS_in_current_view(pick.position); }

/// The grid point nearest to where the line of sight meets the XY plane of the work coordinate
/// system; in absolute coordinates.
Vec3 UIPOS_in_wcs_plane_with_snap(const PickPoint& pick);
