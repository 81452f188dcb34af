// The Simple page of Create Path, on which the user places one control point after another.
#pragma once

#include <vector>

#include "paths/create_path/session.h"

namespace create_path {

std::vector<DialogItem> CP_simple_page_items(Session& session);
// Connects the page's point toolbar and its manipulator to the command.
void CP_set_up_simple_tools(Session& session);

// Shows the items of the present mode, and sets up its selection.
void CP_simple_page_layout(Session& session);
// What the user may do depends on whether there is a control point to go on from.
void CP_update_sensitivities(Session& session);

// Places the control point that the fields of WCS Offset or of Axis Parallel describe.
void CP_apply_offset(Session& session);

}  // namespace create_path
