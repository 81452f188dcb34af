// How a new spline meets the segments and ports at its ends.
#pragma once

#include "host/system/tag.h"

enum class SplineEnd { kFirst = 0, kLast = 1 };
enum class SegmentPlace { kInside = 2, kStart = 10, kEnd = 18 };

// A new direction, in the part of `point`, that stays tangent to the segment there. At an end of the
// segment it makes the spline carry on from it without a kink.
Tag ROUTE_get_slp_from_object_and_assoc(Tag segment, Tag point, SegmentPlace place, SplineEnd end);

// Makes a control point of the work part follow the port that it lies at. A stock's port follows its
// control point instead, and is passed over.
void ROUTE_set_rcp_port(Tag rcp, Tag port);
