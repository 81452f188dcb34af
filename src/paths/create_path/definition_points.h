// The definition points of the spline that Create Path is building or shaping, and their display.
// That spline is `curr_spline` on the Simple page, and the adopted one on the Shape page.
#pragma once

#include "paths/create_path/points.h"
#include "paths/create_path/session.h"

namespace create_path {

// Appends to the spline of the Simple page, whose list always ends with one more point that follows
// the cursor. False, with nothing added, for a point at the place of the previous one.
bool CP_add_definition_point(Session& session, const GivenPoint& point);
// Fills the record's spline data, and the fields of the Shape page, from the spline.
void CP_shape_read_spline_data(Session& session);

void CP_display_definition_point(Session& session, Tag point);
// Moves the handles to where their points are now.
void CP_update_point_display(Session& session);
// Does nothing when no point is shown.
void CP_erase_point_display(Session& session);

// Shows the spline's present shape through the record's animation object, made when there is none.
void CP_animate_spline(Session& session, Tag spline);
// Does nothing when there is no animation.
void CP_end_animation(Session& session);

}  // namespace create_path
