// Taking up a segment on the Shape page, and letting it go again.
#pragma once

#include "paths/create_path/session.h"

namespace create_path {

// The page goes on to edit the segment's follow curve, which is made a fixed-length spline first
// unless it is one, or the user declines.
void CP_adopt_segment(Session& session, Tag segment);

// Forgets the adopted spline, its data and its handles.
void CP_release_adopted_spline(Record& record);

}  // namespace create_path
