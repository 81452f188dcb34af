// What other libraries can do with routing paths.
#pragma once

#include "host/system/tag.h"
#include "lumvar/export.h"

// The straight segment between two control points of the work part, made when there is none; an arc
// or a spline between them does not count. It is the null tag when either control point is, and
// when both are the same one or lie at one place.
LUMVAR_API void CP__create_segment_thru_rcps(Tag first_rcp, Tag second_rcp, Tag* segment);
