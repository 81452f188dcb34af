// What the Simple page lets the user do in the graphics window, and how it answers.
#pragma once

#include "paths/create_path/session.h"

namespace create_path {

void CP_set_up_simple_selection(Session& session);

// In the logical application, whatever the user draws makes the work part a schematic.
void CP_mark_logical_part();

}  // namespace create_path
