// The cases of the route lists' file exchange: a connection list read into the work part, and read
// again to merge.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unordered_map>

#include <unistd.h>

#include "cases.h"
#include "floors.h"
#include "host/part/context.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/system/text.h"
#include "host/undo/undo.h"
#include "models.h"
#include "player.h"

namespace bench {
namespace {

namespace electrical = KXS::Routing::Electrical;
using Steps = std::vector<Step>;

constexpr double kLimit = 15;
constexpr int kRowsPerConnector = 10;
constexpr int kPinsPerConnector = 10;
constexpr char kFormat[] = "Wires";
constexpr char kFields[] = "unique_id,fabrication,from_comp,from_port,to_comp,to_port";

// Where the lists are written: a folder of the benchmark's own, since the piping report's cases
// keep the working folder for theirs.
std::string list_file(int rows) {
  static const std::filesystem::path folder = [] {
    std::filesystem::path made =
        std::filesystem::temp_directory_path() / formatted("lumvar-bench-lists-%d", getpid());
    std::filesystem::create_directories(made);
    return made;
  }();
  return (folder / formatted("wires_%d.rcl", rows)).string();
}

int connectors_for(int rows) { return std::max(1, rows / kRowsPerConnector); }

struct Row {
  std::string wire;
  std::string from;
  std::string from_pin;
  std::string to;
  std::string to_pin;
};

// Row `k` of `rows`: a wire between two neighbouring connectors, on one pin of each.
Row row_of(int k, int rows) {
  const int connectors = connectors_for(rows);
  const std::string pin = std::to_string(k / connectors % kPinsPerConnector + 1);
  return {formatted("W%d", k), formatted("J%d", k % connectors), pin,
          formatted("J%d", (k + 1) % connectors), pin};
}

// A harness of connectors without wires, and the list of `rows` wires between them that a
// Wires format reads, written beside: the import makes the wires.
void build_connectors_and_list(int rows) {
  perform(formatted("view-option connection-import-format %s", kFormat));
  perform("enter electrical");
  perform(formatted("harness H1 as lists_harness_%d", rows));
  std::string pins;
  for (int pin = 1; pin <= kPinsPerConnector; ++pin) pins += formatted(" %d", pin);
  for (int k = 0; k < connectors_for(rows); ++k) {
    perform(formatted("connector J%d in lists_harness_%d pins%s", k, rows, pins));
  }
  perform(
      formatted("format %s connections unique_id Wire 10 fabrication Harness 10 from_comp "
                "From 8 from_port Pin 4 to_comp To 8 to_port Pin 4",
                kFormat));
  std::ofstream file{list_file(rows)};
  file << "Connection List File Format = " << kFormat << '\n' << kFields << '\n';
  for (int k = 0; k < rows; ++k) {
    const Row row = row_of(k, rows);
    file << row.wire << ",H1," << row.from << ',' << row.from_pin << ',' << row.to << ','
         << row.to_pin << '\n';
  }
  file << "End of List = " << rows << '\n';
}

// The import, and its floor, run beside the open connection navigator, which the end of the case
// closes again.
void use_list_model(int rows) {
  use_model("lists", rows, build_connectors_and_list, "electrical");
  perform("navigator open ELECCONNNAV");
}

// Update makes every wire of the list; Merge then finds each and has nothing to add. Both are
// undone with the undo button.
Steps import_then_merge(int rows) {
  const std::string name = "set Name " + list_file(rows);
  return {"press KX_ROUTE_ELEC_CONN_IMPORT_UPDATE",
          name,
          "ok",
          "press KX_ROUTE_ELEC_CONN_IMPORT_MERGE",
          name,
          "ok",
          "undo",
          "undo"};
}

// The floor: the wires of the list made with their ends, added to the harness together, then each
// found by its name once more, and all taken back to a mark.
Work wires_made_then_found(int rows) {
  std::vector<Row> list;
  for (int k = 0; k < rows; ++k) list.push_back(row_of(k, rows));
  return [list = std::move(list)] {
    const Tag part = CONTEXT_ask_work_part();
    const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "Floor");
    std::unordered_map<std::string, Tag> connectors;
    for (const Tag device :
         ELEC_ask_root_devices(ELEC_ask_data_root(part), electrical::ListType::kComponents)) {
      connectors.try_emplace(ELEC_ask_device_name(device), device);
    }
    const Tag harness = ELEC_ask_item_definition(ELEC_get_harness_device_from_name("H1"));
    std::unordered_map<std::string, Tag> wires;
    Tags made;
    for (const Row& row : list) {
      const Tag connection =
          electrical::CreateConnection(part, electrical::ConnectionKind::kPath, row.wire);
      const Tag device = electrical::AskConnectionStockDevice(connection);
      electrical::SetFromPin(connection,
                             electrical::FindOrCreatePin(connectors.at(row.from), row.from_pin));
      electrical::SetToPin(connection,
                           electrical::FindOrCreatePin(connectors.at(row.to), row.to_pin));
      wires.try_emplace(row.wire, device);
      made.push_back(device);
    }
    ELEC_add_assembly_members(harness, made);
    int found = 0;
    for (const Row& row : list) found += wires.contains(row.wire) ? 1 : 0;
    benchmark::DoNotOptimize(found);
    UNDO_KX_undo_to_mark_no_status(mark);
    UNDO_KX_delete_mark(mark);
  };
}

}  // namespace

std::vector<Case> rlist_exchange_cases() {
  return {
      {"Import, then merge, a connection list", 2'000, 20'000, kLimit,
       [](benchmark::State& state) {
         const int rows = static_cast<int>(state.range(0));
         use_list_model(rows);
         const Steps once = import_then_merge(rows);
         for (auto _ : state) play(once);
       },
       [](benchmark::State& state) {
         const int rows = static_cast<int>(state.range(0));
         use_list_model(rows);
         const Work work = wires_made_then_found(rows);
         for (auto _ : state) work();
       }},
  };
}

}  // namespace bench
