// Highlighting routing objects: a stock shows it on its bodies, an instance on its part occurrence.
// Each call repaints once, so pass whole arrays. All answer 0.
#pragma once

#include "host/system/tag.h"
#include "lumvar/export.h"

LUMVAR_API int UI_ROUTE_highlight_tag(Tag object);
LUMVAR_API int UI_ROUTE_highlight_tags(int count, const Tag* objects);
LUMVAR_API int UI_ROUTE_unhighlight_tag(Tag object);
LUMVAR_API int UI_ROUTE_unhighlight_tags(int count, const Tag* objects);

// The same for objects of the work part, which are shown through the work occurrence.
LUMVAR_API int UI_ROUTE_selobj_hilite_tag(Tag object);
LUMVAR_API int UI_ROUTE_selobj_hilite_tags(int count, const Tag* objects);
LUMVAR_API int UI_ROUTE_selobj_unhilite_tag(Tag object);
LUMVAR_API int UI_ROUTE_selobj_unhilite_tags(int count, const Tag* objects);
