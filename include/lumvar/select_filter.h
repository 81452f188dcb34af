// The selection filter that keeps a pick to routing objects within a scope.
#pragma once

#include "host/system/tag.h"
#include "lumvar/export.h"

struct GraphicsSelection;

// Answers 1 to accept `*object` and 0 to reject it. A body or a feature is replaced by its stock,
// or else by its component. `scope` points to an int: 1 admits the work occurrence's own objects
// and immediate children, 4 all that lies below it, and any other value everything.
LUMVAR_API int UI_ROUTE_select_filter(Tag* object, const int* type_and_subtype, const void* scope,
                                      GraphicsSelection* selection);
