// Axis Parallel: the next control point lies on a line through the last one, and what the user
// picks only says how far along. All positions are shown ones.
#pragma once

#include <vector>

#include "paths/create_path/session.h"

namespace create_path {

using Positions = std::vector<Vec3>;

inline bool CP_is_axis_parallel(const Session& session) {
  return session.is_on(Page::kSimple) && session.record.last_rcp &&
         session.is_in(SimpleMode::kAxisParallel);
}
inline bool CP_is_view_x_or_y(const Session& session) {
  return CP_is_axis_parallel(session) && session.simple.axis == Axis::kViewXOrY;
}
inline bool CP_is_view_x_and_y(const Session& session) {
  return CP_is_axis_parallel(session) && session.simple.axis == Axis::kViewXAndY;
}

// Takes the axis vector from the chosen axis. A view axis leaves it as it is.
void CP_set_axis_vector(Session& session);
// The axis vector as it is shown.
Vec3 CP_axis_direction(const SimpleData& simple);

// Where the path goes from the last control point towards `target`: one position, or two for View X
// and Y. Notes which view axis it has taken.
Positions CP_axis_parallel_positions(Session& session, const Vec3& target);

// Continues the path towards `object`, onto which a control point that reaches it snaps. `target`
// serves for a curve, and for the null tag. Answers the control points.
Tags CP_place_axis_parallel_rcps(Session& session, Tag object, const Vec3& target);

// Tilts the drag of the Dynamic Axis handle by the slope, and moves the handle there.
void CP_slope_dynamic_axis_origin(Session& session);

}  // namespace create_path
