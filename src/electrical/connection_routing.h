// Routing connections one at a time, and what the routing operations share.
#pragma once

#include "electrical/harness_operations.h"
#include "host/routing/electrical/routing.h"

/// Reports an automatic run's outcome for each connection.
void UI_ELEC_report_auto_route_errors(const KXS::Routing::Electrical::RouteErrors& errors);
