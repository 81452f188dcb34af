// What the Shape page lets the user do in the graphics window, and how it answers.
#pragma once

#include "paths/create_path/session.h"

namespace create_path {

void CP_set_up_shape_selection(Session& session);

// True only while the page's operation is one that works on points.
bool CP_is_handle_of_adopted_spline(const Session& session, Tag object);
// Makes the handle the only object that is selected, and its point the selected one.
void CP_select_definition_point(Session& session, Tag handle);

}  // namespace create_path
