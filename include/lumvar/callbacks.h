// Running a site's own routing callbacks.
#pragma once

#include "host/routing/plugins.h"
#include "host/system/tag.h"
#include "lumvar/export.h"

/// Tells the callbacks of `reason` about the objects, inside the host's user-exit bracket unless
/// the caller has opened that already. Answers 0 on success.
LUMVAR_API int UI_ROUTE_execute_callbacks(RoutingCallbackReason reason, bool caller_brackets,
                                          int count, const Tag* objects);
