// The splines of the flexible sub-assembly in which a part lies.
#pragma once

#include "host/system/tag.h"

TagSet UI_ROUTE_ask_flex_spline_curves(Tag part_occ);
bool route_part_has_locked_flex_spline(Tag part_occ);

// Suppresses the constraints that tie those splines to their points, and answers them.
TagSet suppress_flex_spline_constraints(Tag part_occ);
// Also updates the model, unless there are none.
void restore_flex_spline_constraints(const TagSet& constraints);
