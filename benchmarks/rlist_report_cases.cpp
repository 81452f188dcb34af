// The cases of the route lists' reports and filter files: the list and stock reports of all
// connections, the port report of all connectors, and a filter file imported twice, the second
// time over the filters of the first.
#include <map>
#include <string>
#include <vector>

#include "cases.h"
#include "floors.h"
#include "host/geometry/update.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/route_list_files.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/routing/ports.h"
#include "host/system/text.h"
#include "host/system/text_files.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"
#include "models.h"
#include "player.h"
#include "system/store.h"

namespace bench {
namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::ListType;
using Steps = std::vector<Step>;

constexpr double kLimit = 15;
constexpr int kHarnesses = 20;
constexpr int kWiresPerStock = 100;
constexpr int kPins = 100;
constexpr char kStockTitle[] = "GAUGE";
constexpr char kConnectorPart[] = "pins100.prt";

// `wires` wires in 20 harnesses, each harness with two connectors whose pins the wires join one to
// one, each wire of one of wires / 100 stocks (its GAUGE) and of a length of its own.
void build_stocked_wires(int wires) {
  const int harnesses = std::min(kHarnesses, wires);
  const int per_harness = wires / harnesses;
  const int stocks = std::max(wires / kWiresPerStock, 1);
  for (int h = 0; h < harnesses; ++h) {
    const std::string harness = formatted("h%d_%d", h, wires);
    perform(formatted("harness H%d as %s", h, harness));
    for (const char end : {'a', 'b'}) {
      std::string action = formatted("connector J%c%d in %s pins", end, h, harness);
      for (int pin = 1; pin <= per_harness; ++pin) action += formatted(" %d", pin);
      perform(action + formatted(" as j%c%d_%d", end, h, wires));
    }
    for (int pin = 1; pin <= per_harness; ++pin) {
      const int wire = h * per_harness + pin - 1;
      const std::string nickname = formatted("w%d_%d", wire, wires);
      perform(formatted("connection W%d from ja%d_%d %d to jb%d_%d %d in %s as %s", wire, h, wires,
                        pin, h, wires, pin, harness, nickname));
      perform(formatted("charx %s %s %d", nickname, kStockTitle, wire % stocks));
      perform(formatted("stock-length %s %d", nickname, 10 + wire % 7));
    }
  }
}

// A connector's part: a multi-port whose terminals carry the unique ids 1 to 100.
void write_connector_part() {
  static bool written = false;
  if (written) return;
  std::string action = formatted("write-file %s \"<part units=\\\"mm\\\">\"", kConnectorPart);
  action += " \"<route-part type=\\\"fitting\\\"/>\"";
  action +=
      " \"<port id=\\\"body\\\" kind=\\\"multi\\\" at=\\\"0 0 0\\\" align=\\\"1 0 0\\\" "
      "rotation=\\\"0 0 1\\\"/>\"";
  for (int pin = 1; pin <= kPins; ++pin) {
    action += formatted(
        " \"<port id=\\\"pin%d\\\" kind=\\\"terminal\\\" multi-port=\\\"body\\\" at=\\\"0 %d 0\\\" "
        "align=\\\"1 0 0\\\" rotation=\\\"0 0 1\\\"><attribute title=\\\"UNIQUE_ID\\\" "
        "text=\\\"%d\\\"/></port>\"",
        pin, pin, pin);
  }
  perform(action + " \"</part>\"");
  written = true;
}

// `connectors` connectors of 100 pins, each on a component of its own, in pairs whose pins half the
// wires join one to one: 50 wires for each connector.
void build_connector_pairs(int connectors) {
  write_connector_part();
  const std::string harness = formatted("h_%d", connectors);
  perform("harness H as " + harness);
  for (int k = 0; k < connectors; ++k) {
    const std::string component = formatted("c%d_%d", k, connectors);
    perform(formatted("component %s at %d 0 0 as %s", kConnectorPart, 100 * k, component));
    std::string action = formatted("connector J%d in %s on %s pins", k, harness, component);
    for (int pin = 1; pin <= kPins; ++pin) action += formatted(" %d", pin);
    perform(action + formatted(" as j%d_%d", k, connectors));
  }
  for (int pair = 0; pair < connectors / 2; ++pair) {
    for (int pin = 1; pin <= kPins; ++pin) {
      perform(formatted("connection W%d_%d from j%d_%d %d to j%d_%d %d in %s", pair, pin, 2 * pair,
                        connectors, pin, 2 * pair + 1, connectors, pin, harness));
    }
  }
}

std::string filter_file(int filters) { return formatted("filters_%d.flt", filters); }

// A filter file of `filters` filters, F0 to F(filters - 1), each of the wire of its number, written
// again in the folder of the moment, which other cases may change.
void write_filter_file(int filters) {
  std::string action = "write-file " + filter_file(filters);
  for (int k = 0; k < filters; ++k) {
    action +=
        formatted(" \"%s = F%d\" \"( unique_id == \\\"W%d\\\" )\" \"\"", kRlistFilterHeading, k, k);
  }
  perform(action);
}

void build_harness(int) { perform("harness H as h_filters"); }

// A fixture's devices show in an open navigator once another part has been displayed and then
// theirs again. The other part is made anew each time, since the end of the case undoes it.
void show_rows_of(const std::string& model, int size) {
  perform("new part rlist_elsewhere");
  perform(formatted("open %s_%d", model, size));
  perform("enter electrical");
}

// Opens the navigator on all its rows, selected, and then presses the button as the timed work.
std::function<void(benchmark::State&)> report_of_all(const std::string& model, const Builder& build,
                                                     const std::string& navigator,
                                                     std::function<Steps()> report) {
  return [=](benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    use_model(model, size, build, "electrical");
    show_rows_of(model, size);
    const Steps once = report();
    const std::string background = "tree background " + navigator;
    play({"navigator open " + navigator, background + " \"Expand All\"",
          background + " \"Select All\""});
    for (auto _ : state) play(once);
  };
}

Steps list_report() { return {"press KX_ROUTE_ELEC_LIST_CONN_LIST"}; }

Steps stock_report() {
  return {"press KX_ROUTE_ELEC_CONN_STK", formatted("set \"Available Fields\" %s", kStockTitle),
          "push Add", "ok"};
}

Steps port_report() { return {"press KX_ROUTE_ELEC_PORT_REPORT"}; }

// The second import replaces every filter of the first, one question each.
Steps import_filters_twice(int filters) {
  Steps steps{"mark \"Before the filters\"", "press KX_ROUTE_ELEC_CONN_PROPS",
              "push \"Edit Display Filter\""};
  for (int time = 0; time < 2; ++time) {
    steps.insert(steps.end(), {"push Import", "set Name " + filter_file(filters), "ok"});
  }
  for (int k = 0; k < filters; ++k) steps.emplace_back("push Yes");
  steps.insert(steps.end(), {"cancel", "undo"});
  return steps;
}

Tag nicknamed(const std::string& nickname) { return host::find_nicknamed(nickname); }

// The lines that every report begins with.
void floor_header() {
  for (const char* line : {"Report", "Application View", "Date/Time", "Part", "-"}) {
    listUIaddLine(line);
  }
}

// Does the work and takes back what it changed, as the case's steps do with the undo button.
Work undone_floor(Work work) {
  return [work] {
    const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "Floor");
    work();
    UNDO_KX_undo_to_mark_no_status(mark);
    UNDO_KX_delete_mark(mark);
  };
}

// The list report's lines: each connection's values in the list's columns.
Work list_report_lines(int) {
  return [] {
    floor_header();
    for (const Tag device : ELEC_get_display_handles(ListType::kConnections)) {
      if (!electrical::IsDeviceOfClass(device, electrical::DeviceClass::kElectricalStock)) continue;
      listUIaddLine(ELEC_flatten_properties_to_string(ListType::kConnections, device));
    }
  };
}

// The stock report's lines: the connections counted and their lengths summed by their stock.
Work stock_report_lines(int) {
  return [] {
    floor_header();
    std::map<std::string, std::pair<int, double>> stocks;
    for (const Tag device : ELEC_get_display_handles(ListType::kConnections)) {
      if (!electrical::IsDeviceOfClass(device, electrical::DeviceClass::kElectricalStock)) continue;
      auto& [count, length] = stocks[ROUTE_AskValueInCharx(ROUTE_AskAllCharx(device), kStockTitle)];
      ++count;
      length += electrical::AskStockLength(device) + electrical::AskCutLength(device);
    }
    for (const auto& [stock, totals] : stocks) {
      listUIaddLine(formatted("%d %s %g", totals.first, stock, totals.second));
    }
  };
}

// The port report's lines: each connector's pins with the connections at them and their other
// ends.
Work port_report_lines(int connectors) {
  Tags devices;
  for (int k = 0; k < connectors; ++k)
    devices.push_back(nicknamed(formatted("j%d_%d", k, connectors)));
  return [devices] {
    floor_header();
    for (const Tag connector : devices) {
      listUIaddLine(ELEC_ask_device_name(connector));
      for (const Tag pin : electrical::AskPins(connector)) {
        for (const Tag connection : electrical::GetPinConnections(pin)) {
          const Tag other = electrical::AskFromPin(connection) == pin
                                ? electrical::AskToPin(connection)
                                : electrical::AskFromPin(connection);
          listUIaddLine(
              formatted("%s %s %s %s", electrical::AskPinName(pin),
                        ELEC_ask_device_name(electrical::AskConnectionStockDevice(connection)),
                        ELEC_ask_device_name(electrical::AskPinConnector(other)),
                        electrical::AskPinName(other)));
        }
      }
    }
  };
}

// The file read twice, and the filters of the first reading deleted.
Work filters_read_twice(int filters) {
  return undone_floor([filters] {
    const std::vector<std::string> lines = *CFI_read_lines(filter_file(filters));
    const Tags first = RLIST_load_objects_maybe(lines, kRlistLoadFilters);
    static_cast<void>(RLIST_load_objects_maybe(lines, kRlistLoadFilters));
    for (const Tag filter : first) UPDATE_log_entity_to_delete(filter);
    UPDATE_do_delete_no_update();
  });
}

}  // namespace

std::vector<Case> rlist_report_cases() {
  return {
      {"Connection List Report of all wires, 50 stocks to 500", 5'000, 50'000, kLimit,
       report_of_all("stocked_wires", build_stocked_wires, "ELECCONNNAV", list_report),
       timed_floor("stocked_wires", build_stocked_wires, list_report_lines, "electrical")},
      {"Connection Stock Report of all wires by GAUGE, 50 stocks to 500", 5'000, 50'000, kLimit,
       report_of_all("stocked_wires", build_stocked_wires, "ELECCONNNAV", stock_report),
       timed_floor("stocked_wires", build_stocked_wires, stock_report_lines, "electrical")},
      {"Component Port Report of all connectors of 100 pins, 50 wires each", 50, 500, kLimit,
       report_of_all("connector_pairs", build_connector_pairs, "ELECCOMPNAV", port_report),
       timed_floor("connector_pairs", build_connector_pairs, port_report_lines, "electrical")},
      {"Define Filter: import a filter file twice, Yes to each", 500, 5'000, kLimit,
       [](benchmark::State& state) {
         const int size = static_cast<int>(state.range(0));
         use_model("filter_file", size, build_harness, "electrical");
         write_filter_file(size);
         const Steps once = import_filters_twice(size);
         play({"navigator open ELECCONNNAV"});
         for (auto _ : state) play(once);
       },
       [](benchmark::State& state) {
         const int size = static_cast<int>(state.range(0));
         write_filter_file(size);
         timed_floor("filter_file", build_harness, filters_read_twice, "electrical")(state);
       }},
  };
}

}  // namespace bench
