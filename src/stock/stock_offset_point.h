// Stock Offset Point: a point that stands off a reference point, by default by half the diameter of
// the stock that runs through it.
#pragma once

#include "host/system/tag.h"
#include "host/ui/response.h"

// Edits `point` when it is a stock offset point. Otherwise it becomes the one that was created
// last, or the null tag.
Response route_stock_offset_point(Tag& point);
