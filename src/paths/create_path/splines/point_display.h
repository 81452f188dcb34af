// The handles by which the user sees and drags the definition points of a spline, and the animation
// that shows the spline while it moves.
#pragma once

#include "paths/create_path/record.h"

namespace create_path {

void CP_display_definition_point(Record& record, Tag point);
// All those of the spline data, in place of whatever was displayed.
void CP_display_definition_points(Record& record);
void CP_erase_point_display(Record& record);
// Takes the handles to where their points are now.
void CP_update_point_display(const Record& record);
// When only `point` has moved: takes to where it is now what shows it, its handles and the lines
// from it to the offset points based on it.
void CP_update_point_display(const Record& record, Tag point);

// The definition point that a handle or one of its arrows stands for; null for any other object.
Tag CP_ask_point_of_handle(Tag object);
// The null tag when the point is not displayed.
Tag CP_find_handle(const Record& record, Tag point);

// Shows the spline's present shape, and starts the animation if need be.
void CP_animate_spline(Record& record, Tag spline);
void CP_end_animation(Record& record);

}  // namespace create_path
