// Dragging in the graphics window: a definition point by its handle, or a whole component.
#pragma once

#include "paths/create_path/session.h"

namespace create_path {

// For the start, each step and the end of a drag.
void CP_drag(Session& session, const SelectionEvent& event);

// Lets the user drag while the tool takes the picks.
void CP_allow_dragging(Session& session, ConstructionTool& tool);
void CP_allow_dragging(Session& session, GraphicsSelection& selection);

}  // namespace create_path
