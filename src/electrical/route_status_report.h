// What a routing run tells the user: on the status line how many connections failed, and, where
// the application view asks for error reports, each connection's outcome in the listing window.
#pragma once

#include <string_view>

#include "host/routing/electrical/routing.h"

// The method of the run that the report is for.
inline constexpr std::string_view kAutoRouteMethod = "A";
inline constexpr std::string_view kManualRouteMethod = "M";
inline constexpr std::string_view kPartialRouteMethod = "PARTIAL";

void UI_RLIST_route_status_report(const KXS::Routing::Electrical::RouteErrors& errors,
                                  std::string_view method);
