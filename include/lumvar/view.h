// Bringing routing objects into view.
#pragma once

#include "host/system/tag.h"
#include "lumvar/export.h"

/// Pans the work view to the middle of the objects, and leaves its zoom as it is.
LUMVAR_API void UI_ROUTE_center_routing_objects(int count, const Tag* objects);
/// Zooms the work view so that the objects fill it, with a margin.
LUMVAR_API void UI_ROUTE_fit_routing_objects(int count, const Tag* objects);
