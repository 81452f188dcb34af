// How much room routing objects take.
#pragma once

#include <span>

#include "host/geometry/box.h"
#include "host/system/tag.h"

/// In the work part's coordinates. A stock counts by its segments, a component by its part's
/// geometry.
Box ROUTE_get_objs_bounding_box(std::span<const Tag> objects);
