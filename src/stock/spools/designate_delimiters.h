// Designate Delimiters: marks the ports of a run's parts at which one spool ends and the next
// begins.
#pragma once

#include "host/system/tag.h"

// Leaves the undo button as the dialog last had it; the launcher unlocks it.
void route_designate_delims(Tag run);
