// Stock Offset Point: a point that stands off a reference point, by default by half the diameter of
// the stock that runs through it.
#pragma once

#include "host/system/tag.h"
#include "host/ui/response.h"

// Edits `point` when it is a stock offset point. Otherwise it becomes the one that was created
// last, or the null tag.
Response route_stock_offset_point(Tag& point);

// A direction normal to the face that `point` lies on, made in the work part; for a copy of a point
// from another part, the copy of the source point's normal. The null tag for a point on no face.
Tag create_surface_normal(Tag point);
