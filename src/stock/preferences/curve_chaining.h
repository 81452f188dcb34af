// Which curves Create Path may chain along, and how.
#pragma once

#include "host/routing/application_view.h"
#include "host/ui/response.h"

// A kind of curve that the current application view forbids is switched off, in the view too.
ROUTE_chain_input_s UI_ROUTE_ask_app_view_chain_input();

// The dialog "Path Curve Chaining".
Response route_prefs_chain();
