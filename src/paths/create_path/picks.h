// What a pick in the graphics window adds to the path.
#pragma once

#include "host/journal/control_points.h"
#include "host/ui/pick_position.h"
#include "paths/create_path/session.h"

namespace create_path {

using Pick = SEL_selected_object_s;

void CP_handle_simple_pick(Session& session, const Pick& pick);
// For a click on no object, and for the handle of Dynamic Axis. The position is a shown one.
void CP_create_rcp_at_screen_position(Session& session, const Vec3& position);

// Each answers the control points that are new, whose associations the settings may still release.
Tags CP_pick_curve(Session& session, const Pick& pick);
Tags CP_pick_solid(Session& session, const Pick& pick);

// Continues the path to `placed`, and answers as those two do.
Tags CP_continue_path_to_pick(Session& session, const VQOpen::Routing::PlacedRcp& placed);

}  // namespace create_path
