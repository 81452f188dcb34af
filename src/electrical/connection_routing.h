// Routing connections one at a time, and what the routing operations share.
#pragma once

#include "electrical/harness_operations.h"
#include "host/routing/electrical/routing.h"
#include "host/ui/block_commands.h"
#include "host/ui/response.h"

/// Reports an automatic run's outcome for each connection.
void UI_ELEC_report_auto_route_errors(const KXS::Routing::Electrical::RouteErrors& errors);

/// Routes one connection by hand: along its one way, or as the user chooses in the Manual Route
/// command. OK also when routing failed, with `error` set; any other response is the command's
/// when the user left it without confirming.
Response UI_ELEC_manual_route_connection(RouteType type, Tag connection,
                                         ROUTE_manual_route_data_s& record, ErrorCode& error);

/// Hands the connections to the site's plug-in for Manual Route, or for Unroute, when the site
/// has one; true when it took them, whatever it made of them.
bool UI_ELEC_manual_route_by_plugin(const Tags& devices);
bool UI_ELEC_unroute_by_plugin(const Tags& devices);
