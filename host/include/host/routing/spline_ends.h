// How a new spline meets the segments and ports at its ends.
#pragma once

#include "host/system/tag.h"

enum class SplineEnd { kFirst = 0, kLast = 1 };
enum class SegmentPlace { kInside = 2, kStart = 10, kEnd = 18 };

// A new direction, in the part of `point`, that stays tangent to the segment there. At an end of
// the segment it makes the spline carry on from it without a kink.
Tag ROUTE_get_slp_from_object_and_assoc(Tag segment, Tag point, SegmentPlace place, SplineEnd end);

// Says that the control point at a spline's end lies at `port`, which holds until the two part. A
// stock's port, and one outside the work part, is passed over.
void ROUTE_set_rcp_port(Tag rcp, Tag port);
