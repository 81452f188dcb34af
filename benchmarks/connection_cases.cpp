// The cases of the electrical application's connection and component commands: Assign Stock on a
// share of the routed wires of a harness, and the component page opened on a harness of many
// connectors.
#include <algorithm>
#include <unordered_set>

#include "cases.h"
#include "floors.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/system/text.h"
#include "models.h"
#include "player.h"
#include "stock_floors.h"
#include "system/store.h"

namespace bench {
namespace {

namespace electrical = KXS::Routing::Electrical;
using Steps = std::vector<Step>;

constexpr double kLimit = 15;
constexpr double kWireLength = 100;
constexpr int kWiresPerAssignedStock = 25;  // Assign Stock walks one wire in 25
constexpr double kAssignedGauge = 2;

std::string sized(const char* name, int size) { return formatted("%s_%d", name, size); }

// The electrical application shows the component and connection commands once the navigators'
// columns may be edited, which takes effect when the application is entered again.
void allow_navigator_edits() {
  perform("view-option allow-navigator-column-edit on");
  perform("enter electrical");
}

// A harness of `size` wires between two plugs along one path, all routed. The plugs are the
// sample site's, found in its part folder whichever folder a case before has made current.
void build_routed_wires(int wires) {
  allow_navigator_edits();
  perform(formatted("path 0 0 0  %g 0 0 as trunk_%d", kWireLength, wires));
  perform(formatted("component plug_2p.prt at 0 0 0 as plug_%d", wires));
  perform(formatted("component plug_2p.prt at %g 0 0 as socket_%d", kWireLength, wires));
  const std::string harness = sized("h1", wires);
  perform("harness H1 as " + harness);
  perform(formatted("connector J1 in %s on plug_%d pins 1 2 as j1_%d", harness, wires, wires));
  perform(formatted("connector J2 in %s on socket_%d pins 1 2 as j2_%d", harness, wires, wires));
  for (int k = 1; k <= wires; ++k) {
    const int pin = 1 + k % 2;
    perform(formatted("connection W%d from j1_%d %d to j2_%d %d in %s as w%d_%d", k, wires, pin,
                      wires, pin, harness, k, wires));
  }
  perform("update");
  // Auto Route would open the navigator, which would stay open for every case after; the model
  // is what it leaves, the wires routed at component level along the one segment.
  const Tags trunk{host::find_nicknamed(formatted("trunk_%d.1", wires))};
  for (int k = 1; k <= wires; ++k) {
    electrical::RouteAlongSegments(host::find_nicknamed(formatted("w%d_%d", k, wires)),
                                   electrical::RouteLevel::kComponent, trunk,
                                   electrical::kRoutedAutomatically);
  }
  perform("update");
}

// A harness of `size` connectors, each on a component of its own.
void build_connectors(int connectors) {
  allow_navigator_edits();
  const std::string harness = sized("h1", connectors);
  perform("harness H1 as " + harness);
  for (int k = 1; k <= connectors; ++k) {
    perform(formatted("component plug_2p.prt at %g 0 0 name P%d as plug%d_%d", kWireLength * k, k,
                      k, connectors));
    perform(formatted("connector J%d id C%d in %s on plug%d_%d pins 1 2", k, k, harness, k,
                      connectors));
  }
  perform("update");
}

int assigned_wires(int wires) { return std::max(1, wires / kWiresPerAssignedStock); }

// Each wire's stock page changes its gauge and goes on through the summary to the next; the last
// finishes. Every wire but the first sets a mark of its own, so each is undone by itself.
Steps assign_stock_to_a_share(int wires) {
  const int walked = assigned_wires(wires);
  Steps steps{"press KX_ROUTE_ELEC_ASSIGN_STOCK"};
  for (int k = 1; k <= walked; ++k) {
    steps.emplace_back(formatted("set Gauge %g", kAssignedGauge));
    if (k == walked) {
      steps.emplace_back("finish");
    } else {
      steps.emplace_back("next");
      steps.emplace_back("next");
    }
  }
  for (int k = 0; k < walked; ++k) steps.emplace_back("undo");
  return steps;
}

// The wires that Assign Stock walks, selected once: each undo gives the selection back.
void select_wires_to_assign(int wires) {
  std::string names;
  for (int k = 1; k <= assigned_wires(wires); ++k) names += formatted(" W%d", k);
  play({"navigator open ELECCONNNAV", "tree expand H1", "tree select" + names});
}

void assign_stock(benchmark::State& state) {
  const int wires = static_cast<int>(state.range(0));
  use_model("routed_wires", wires, build_routed_wires, "electrical");
  allow_navigator_edits();  // which a case before may have turned off
  select_wires_to_assign(wires);
  const Steps once = assign_stock_to_a_share(wires);
  for (auto _ : state) play(once);
}

// The wires that Assign Stock walks, each given the gauge.
Work gauge_assigned_to_a_share(int wires) {
  Tags walked;
  for (int k = 1; k <= assigned_wires(wires); ++k) {
    walked.push_back(host::find_nicknamed(formatted("w%d_%d", k, wires)));
  }
  return gauge_assigned(walked, kAssignedGauge);
}

void open_component_page(benchmark::State& state) {
  const int connectors = static_cast<int>(state.range(0));
  use_model("connectors", connectors, build_connectors, "electrical");
  allow_navigator_edits();  // which a case before may have turned off
  // Create Component waits for the component navigator. The connection navigator opens first
  // in every case, so that a row's name finds its row there first.
  play({"navigator open ELECCONNNAV", "navigator open ELECCOMPNAV"});
  const Steps once{"press KX_ROUTE_ELEC_CREATE_COMPONENT", "cancel"};
  for (auto _ : state) play(once);
}

// The page's name lists: of each connector its ids, part and component names, and the names of
// the work part's components, each name once.
Work name_lists_collected(int) {
  return [] {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    const auto add = [&](const std::string& name) {
      if (!name.empty() && seen.insert(name).second) names.push_back(name);
    };
    for (const Tag device : ELEC_get_display_handles(electrical::ListType::kComponents)) {
      if (electrical::IsDeviceOfClass(device, electrical::DeviceClass::kHarness)) {
        add(ELEC_ask_device_name(device));
      }
      if (!electrical::CanBeRouted(device)) continue;
      const CompConnName ids = ELEC_ask_comp_conn_name(device);
      add(ids.device_id);
      add(ids.connector_id);
      add(electrical::AskPartName(device));
      add(electrical::AskComponentName(device));
    }
    for (const Tag component :
         ES_cycle_entities_by_type(CONTEXT_ask_work_part(), EntityType::kComponent)) {
      add(ASSY_ask_name_for_part_occ(component));
    }
    benchmark::DoNotOptimize(names);
  };
}

}  // namespace

std::vector<Case> connection_cases() {
  return {
      {"Assign Stock: a gauge for one routed wire in 25, undone", 500, 5'000, kLimit, assign_stock,
       timed_floor("routed_wires", build_routed_wires, gauge_assigned_to_a_share, "electrical")},
      {"Component page: open on a harness's connectors, Cancel", 2'000, 20'000, kLimit,
       open_component_page,
       timed_floor("connectors", build_connectors, name_lists_collected, "electrical")},
  };
}

}  // namespace bench
