// The Component Port Report: for each assigned connector, its component's ports with the
// connections at them, then a tally of the connectors' part files.
#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/services/ui_helpers.h"
#include "host/part/files.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/port_properties.h"
#include "host/routing/ports.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "rlist/reports.h"

namespace {

namespace electrical = KXS::Routing::Electrical;

constexpr int kColumnWidth = 20;
constexpr int kWideColumnWidth = 80;
constexpr char kColourTitle[] = "COLOR";
// A connection whose status says it is not to be reported.
constexpr char kNotReported[] = "N";

// A port name and the port it stands for; no port for the strings of a multi-port.
struct PortName {
  std::string name;
  Tag port = kNullTag;
};

struct DeviceTally {
  int ports = 0;
  int used = 0;
  int connections = 0;
};

// The names of the component's ports and an empty name for no port. A port's unique id counts
// only when no name came before it: a multi-port's terminals carry the names that their
// multi-port gives already, and would otherwise list each connection twice.
std::vector<PortName> port_names_of(Tag component) {
  std::vector<PortName> names;
  std::unordered_set<std::string> seen;
  for (const Tag port : ROUTE_ask_object_ports(component)) {
    if (KXS::Routing::IsMultiPort(port)) {
      for (const Tag terminal : ROUTE_ask_multiport_terminals(port)) {
        names.push_back({ROUTE_ask_terminal_name(terminal), port});
        seen.insert(names.back().name);
      }
      for (const std::string& name : ROUTE_ask_multiport_virtual_terminals(port)) {
        names.push_back({name, port});
        seen.insert(name);
      }
      continue;
    }
    const auto unique_id = ROUTE_find_port_charx(charx_title::kUniqueId, CharxType::kString, port);
    if (!unique_id || !seen.insert(unique_id->GetString()).second) continue;
    names.push_back({unique_id->GetString(), port});
  }
  names.push_back({"", kNullTag});
  std::ranges::stable_sort(names, [](const PortName& first, const PortName& second) {
    return UI_RLIST_compare_num_strings(first.name, second.name) < 0;
  });
  return names;
}

std::string colour_of(Tag stock_device) {
  return ROUTE_AskValueInCharx(ROUTE_AskAllCharx(stock_device), kColourTitle);
}

// The "To Component" heading is wide when a connector belongs to several harnesses, whose
// connections may lead to components of any of them.
bool needs_wide_heading(const Tags& connectors) {
  return std::ranges::any_of(
      connectors, [](Tag connector) { return ELEC_get_all_parent_devices(connector).size() > 1; });
}

void write_row(const std::vector<std::string>& cells) {
  const std::vector<int> widths(cells.size(), kColumnWidth);
  listUIaddLine(RLIST_format_string(cells, widths));
}

// The row of one connection at the pin, when it reaches another device or this one.
std::optional<std::vector<std::string>> row_of(Tag connector, const PortName& name,
                                               Tag connection) {
  const Tag from_pin = electrical::AskFromPin(connection);
  const Tag to_pin = electrical::AskToPin(connection);
  if (!from_pin || !to_pin) return std::nullopt;
  const Tag from = electrical::AskPinConnector(from_pin);
  const Tag to = electrical::AskPinConnector(to_pin);
  if (from != connector && to != connector) return std::nullopt;
  std::string other_device;
  std::string other_port;
  if (from != to) {
    const Tag other_pin = from == connector ? to_pin : from_pin;
    other_device = UI_RLIST_ask_device_display_name(electrical::AskPinConnector(other_pin));
    other_port = electrical::AskPinName(other_pin);
  }
  const Tag stock = electrical::AskConnectionStockDevice(connection);
  const bool is_terminal = name.port && !KXS::Routing::IsMultiPort(name.port);
  return std::vector<std::string>{
      name.name,  is_terminal ? "T" : "V", ELEC_ask_device_name(stock), other_device,
      other_port, colour_of(stock)};
}

DeviceTally write_port_rows(Tag connector, Tag component) {
  const std::vector<PortName> names = port_names_of(component);
  DeviceTally tally{.ports = static_cast<int>(names.size())};
  // The connector's pins by name, each name's in the connector's order.
  std::unordered_map<std::string, Tags> pins_named;
  for (const Tag pin : electrical::AskPins(connector)) {
    pins_named[electrical::AskPinName(pin)].push_back(pin);
  }
  for (const PortName& name : names) {
    const auto pins = pins_named.find(name.name);
    if (pins == pins_named.end()) continue;
    // Each pin of the name that a reported connection reaches counts as a used port.
    for (const Tag pin : pins->second) {
      bool counted_as_used = false;
      for (const Tag connection : electrical::GetPinConnections(pin)) {
        const Tag stock = electrical::AskConnectionStockDevice(connection);
        if (ELEC_ask_device_text(stock) == kNotReported) continue;
        if (!counted_as_used && !name.name.empty()) {
          counted_as_used = true;
          ++tally.used;
        }
        const auto row = row_of(connector, name, connection);
        if (!row) continue;
        write_row(*row);
        ++tally.connections;
      }
    }
  }
  return tally;
}

void write_device(Tag connector, Tag component, int heading_width) {
  const std::string name = UI_RLIST_ask_device_display_name(connector);
  const std::string part_file = electrical::AskPartName(connector);
  listUIaddLine(part_file.empty() ? name
                                  : formatted("%s - %s", name, PART_resolve_file_spec(part_file)));
  const std::vector<std::string> titles{"Port",         "Type",    "Unique id",
                                        "To Component", "To Port", "Color"};
  const std::vector<int> widths{kColumnWidth,  kColumnWidth, kColumnWidth,
                                heading_width, kColumnWidth, kColumnWidth};
  listUIaddLine(RLIST_format_string(titles, widths));
  listUIaddLine(kDoubleLine);
  const DeviceTally tally = write_port_rows(connector, component);
  // The empty name stands for no port.
  const int unused = std::max(tally.ports - tally.used - 1, 0);
  listUIaddLine(formatted("Number of total ports: %d", tally.used + unused));
  listUIaddLine(formatted("Number of unused ports: %d", unused));
  listUIaddLine(formatted("Number of connections: %d", tally.connections));
  listUIaddLine(kDashedLine);
}

}  // namespace

void UI_RLIST_port_report(const Tags& connectors) {
  UI_RLIST_open_listing();
  UI_RLIST_list_report_header("Component Port Report");
  const int heading_width = needs_wide_heading(connectors) ? kWideColumnWidth : kColumnWidth;
  int reported = 0;
  std::vector<std::string> part_files;  // in the order first met
  std::map<std::string, int> part_file_counts;
  for (const Tag connector : connectors) {
    const Tag component = ELEC_ask_display_tag(connector);
    if (!component) continue;
    write_device(connector, component, heading_width);
    ++reported;
    const std::string part_file = electrical::AskPartName(connector);
    if (part_file.empty()) continue;
    if (part_file_counts[part_file]++ == 0) part_files.push_back(part_file);
  }
  listUIaddLine(formatted(nat110("%d valid component(s) for port report:"), reported));
  for (const std::string& part_file : part_files) {
    listUIaddLine(
        formatted("   %d - %s", part_file_counts[part_file], PART_resolve_file_spec(part_file)));
  }
  listUIaddLine(kDashedLine);
}
