// The route lists' reports in the listing window: a list in the columns of the list's display
// format, counts of what is routed or assigned, the ports of connectors, and a routing run's
// outcome. All begin with one header.
#pragma once

#include <string>
#include <string_view>

#include "host/system/tag.h"

namespace KXS::Routing::Electrical {
struct RouteError;
}

inline constexpr int kReportLineWidth = 88;
inline const std::string kDashedLine(kReportLineWidth, '-');
inline const std::string kDoubleLine(kReportLineWidth, '=');

// Starts a report in the listing window.
void UI_RLIST_open_listing();
// The title (when there is one), the application view, the time, the work part and a dashed line.
void UI_RLIST_list_report_header(std::string_view title);
void UI_RLIST_list_report_header();

// The devices in the columns of the list's display format.
void UI_RLIST_list_report(int list_type, const Tags& devices);
// How many of the connections (list 1) are routed, or of the components (list 2) assigned.
void UI_RLIST_status_report(int list_type, const Tags& devices);
// Each assigned connector's ports and the connections at them, then a tally by part file.
void UI_RLIST_port_report(const Tags& connectors);

// "Parent -> Name" for a device that another holds, else its name.
std::string UI_RLIST_ask_device_display_name(Tag device);
