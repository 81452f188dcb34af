// The header of the route lists' reports, the list report and the status reports.
#include <algorithm>
#include <vector>

#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/system/clock.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "rlist/reports.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::ListType;

constexpr std::size_t kHeaderLabelWidth = 20;
constexpr char kNoApplicationView[] = "##426None";

void add_header_line(std::string_view label, std::string_view value) {
  std::string line{label};
  // Pads short labels only, because resize() would cut a longer one. "Part" is filled up to 20
  // characters and the added blank follows, so its value starts at the 22nd, in line with those of
  // the other short labels.
  if (line.size() < kHeaderLabelWidth) line.resize(kHeaderLabelWidth, ' ');
  listUIaddLine(line + ' ' + std::string{value});
}

std::string application_view_name() {
  const AppView* view = ROUTE_ask_current_app_view();
  return view ? ROUTE_ask_app_view_name(view) : kNoApplicationView;
}

// A time that cannot be formatted leaves the header complete, with "Unknown" in its place.
std::string local_time() {
  return CLOCK_format_date_time(CLOCK_local_decoded_time(), DateStyle::kNumeric,
                                TimeStyle::kHoursMinutesSeconds)
      .value_or("Unknown");
}

bool is_list(int list_type, ListType list) { return list_type == static_cast<int>(list); }

// A connection counts as auto-routed when its first route was made automatically.
bool is_auto_routed(Tag stock_device) {
  // A device may have no logical connections. The emptiness test must come before front(), which
  // is undefined on an empty container.
  const Tags connections = electrical::GetLogicalConnections(stock_device);
  return !connections.empty() &&
         electrical::AskRouteMethod(connections.front()) == electrical::kRoutedAutomatically;
}

// The counted format takes three numbers in a fixed order: the total, the automatic ones and the
// rest. The manual number is not counted but derived, so automatic must be part of counted: 5 with
// 3 automatic gives "5( Auto-3, Manual-2 )".
void write_counts(std::string_view selected_format, std::string_view counted_format, int selected,
                  int counted, int automatic) {
  listUIaddLine(kDashedLine);
  listUIaddLine(formatted(nat110(selected_format), selected));
  listUIaddLine(formatted(nat110(counted_format), counted, automatic, counted - automatic));
  listUIaddLine(kDashedLine);
}

void write_connection_counts(const Tags& devices) {
  int routed = 0;
  int automatic = 0;
  for (const Tag device : devices) {
    // Devices that are not routed are left out before the automatic test, which keeps automatic
    // from exceeding routed. They still count as selected: 4 devices with 3 routed, 1 of them
    // automatically, report 4, then 3 with Auto-1 and Manual-2.
    if (!electrical::IsRouted(device)) continue;
    ++routed;
    if (is_auto_routed(device)) ++automatic;
  }
  write_counts("Number of selected connections   : %d",
               "Number of routed connections     : %d( Auto-%d, Manual-%d )",
               static_cast<int>(devices.size()), routed, automatic);
}

void write_component_counts(const Tags& connectors) {
  int assigned = 0;
  int automatic = 0;
  for (const Tag connector : connectors) {
    // A connector without a display tag counts as not assigned. Its assign method is not asked, so
    // it cannot raise the automatic number above the assigned one.
    if (!ELEC_ask_display_tag(connector)) continue;
    ++assigned;
    if (electrical::AskAssignMethod(connector) == electrical::kAssignedAutomatically) ++automatic;
  }
  write_counts("Number of selected components      : %d",
               "Number of assigned components      : %d( Auto-%d, Manual-%d )",
               static_cast<int>(connectors.size()), assigned, automatic);
}

}  // namespace

void UI_RLIST_open_listing() { listUIinit(); }

// Writes the title line and leaves the rest to the overload without a title, so the lines below it
// are the same in both.
void UI_RLIST_list_report_header(std::string_view title) {
  listUIaddLine(nat110(title));
  UI_RLIST_list_report_header();
}

void UI_RLIST_list_report_header() {
  add_header_line("Application View", application_view_name());
  add_header_line("Date/Time", local_time());
  add_header_line("Part", PART_ask_filename_of_part(CONTEXT_ask_work_part()));
  listUIaddLine(kDashedLine);
}

void UI_RLIST_list_report(int list_type, const Tags& devices) {
  UI_RLIST_open_listing();
  // Any type other than components is reported as connections, so this report has a title and
  // columns for every value. From here on, list and not the raw number is used.
  const bool components = is_list(list_type, ListType::kComponents);
  UI_RLIST_list_report_header(components ? "Component List Report" : "Connection List Report");
  const ListType list = components ? ListType::kComponents : ListType::kConnections;
  std::vector<std::string> titles;
  std::vector<int> widths;
  // The two vectors run in parallel: one index names the same field in both, so they must be
  // filled together.
  for (const RLIST_fmt_fld& field : ELEC_get_list_display_orders(list)) {
    titles.push_back(field.title);
    widths.push_back(field.width);
  }
  listUIaddLine(RLIST_format_string(titles, widths));
  // The rows are made for the same list as the column titles, in the order of the devices. With no
  // devices the report ends after the titles.
  for (const Tag device : devices) listUIaddLine(ELEC_flatten_properties_to_string(list, device));
}

// Here the type must match one of the two lists. Any other value opens the listing and writes
// nothing into it.
void UI_RLIST_status_report(int list_type, const Tags& devices) {
  UI_RLIST_open_listing();
  if (is_list(list_type, ListType::kConnections)) {
    UI_RLIST_list_report_header("Connection Status Report");
    write_connection_counts(devices);
  } else if (is_list(list_type, ListType::kComponents)) {
    UI_RLIST_list_report_header("Component Status Report");
    write_component_counts(devices);
  }
}

std::string UI_RLIST_ask_device_display_name(Tag device) {
  // A null device is reported as a failed assertion, and the caller still gets a text to print.
  if (!device) {
    ERROR_assertion_failed("dev == nullptr");
    return "nullDevice";
  }
  const Tag parent = ELEC_get_immediate_parent_device(device);
  const std::string name = ELEC_ask_device_name(device);
  // Only the immediate parent is put in front. A device "J1" in "Box" reads "Box -> J1", even when
  // "Box" has a parent of its own.
  return parent ? ELEC_ask_device_name(parent) + " -> " + name : name;
}
