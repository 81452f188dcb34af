// Routing one connection again after its stock changed, as it was routed before.
#pragma once

#include "host/system/tag.h"

/// Unroutes the connection of an electrical stock device, if it is routed, and routes it again:
/// an automatic route at the level it had, any other at the view's level. An automatic route of
/// no known level stays unrouted. Its changes are part of the step before it.
void UI_ENAV_reroute_connection(Tag device);
