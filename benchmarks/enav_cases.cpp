// The cases of the electrical application: its navigators and the operations on a harness's
// devices.
#include "cases.h"
#include "enav_floors.h"
#include "enav_models.h"
#include "floors.h"
#include "host/system/text.h"
#include "models.h"
#include "navigator_floors.h"
#include "player.h"

namespace bench {
namespace {

using Steps = std::vector<Step>;

constexpr char kApplication[] = "electrical";
constexpr double kLimit = 15;
constexpr double kOneObjectLimit = 2;
constexpr int kShorterCut = 110;
constexpr int kLongerCut = 120;

// The undo past the opening closes the navigator again.
Steps open_and_expand_all(int) {
  return {"mark \"Before the navigator\"", "navigator open ELECCONNNAV",
          "tree background ELECCONNNAV \"Expand All\"", "undo"};
}

// The work part's row, selected with all others, stands for every connector; the harnesses'
// rows are expanded first.
std::function<Steps(int)> auto_assign_all(std::vector<std::string> harnesses) {
  return [=](int) {
    Steps steps{"mark \"Before the navigator\"", "navigator open ELECCOMPNAV"};
    for (const std::string& harness : harnesses) steps.emplace_back("tree expand " + harness);
    steps.insert(steps.end(), {"tree background ELECCOMPNAV \"Select All\"",
                               "press KX_ROUTE_ELEC_AUTO_ASSIGN", "update", "undo", "undo"});
    return steps;
  };
}

// The harness's row stands for all below it.
Steps delete_a_collapsed_harness(int) {
  return {"mark \"Before the navigator\"",
          "navigator open ELECCONNNAV",
          "tree select H0",
          "press KX_ROUTE_ELEC_DELETE",
          "undo",
          "undo"};
}

// Apply with no terminal chosen creates none, under a mark of its own all the same.
Steps choose_all_terminals_then_toggle(int terminals) {
  return {"press KX_ROUTE_ELEC_CREATE_TERMINALS",
          formatted("pick mp_%d", terminals),
          "push All",
          "push Toggle",
          "apply",
          "cancel",
          "undo"};
}

// Times `body` while the navigator is open with all its rows expanded; the body takes back what it
// did, and the undo past the opening closes the navigator again.
std::function<void(benchmark::State&)> in_navigator(const std::string& model, const Builder& build,
                                                    const std::string& navigator, Body body) {
  return timed(
      model, build,
      [=](benchmark::State& state, int size) {
        play({"view-option allow-navigator-column-edit on", "mark \"Before the navigator\"",
              "navigator open " + navigator, "tree background " + navigator + " \"Expand All\""});
        body(state, size);
        play({"undo", "view-option allow-navigator-column-edit off"});
      },
      kApplication);
}

// The first wire's row is the first below its harness. Its length is 100, and it takes turns
// between two cut lengths: an undo would have the navigators count every device's state again.
void edit_a_cut_length(benchmark::State& state, int) {
  bool longer = false;
  Steps undone;
  const auto edit = [&] {
    play({formatted("tree edit H0/W0 in \"Cut Length\" %d", longer ? kLongerCut : kShorterCut),
          "update"});
    longer = !longer;
    undone.emplace_back("undo");
  };
  for (auto _ : state) edit();
  play(undone);
}

// The work part's state icon routes the whole part, at component level.
Steps auto_route_all(int) { return {"tree check @0", "undo"}; }

// The block command offers the shortest ways across the mesh, and the first is taken.
Steps manual_route_across(int) {
  return {"tree select WM", "press KX_ROUTE_ELEC_MANUAL_ROUTE_COMP", "undo"};
}

// Picking a segment in the graphics window selects the rows of its wires, and deselecting it
// deselects them: all segments are picked at once, then taken away one by one.
void deselect_one_by_one(benchmark::State& state, int wires) {
  play({"view-option highlight-stock on", "view-option highlight-wire-path on"});
  std::string all = "preselect";
  Steps steps;
  for (int wire = 0; wire < wires; ++wire) {
    const std::string segment = formatted("s%d_%d.1", wire, wires);
    all += " " + segment;
    steps.emplace_back("deselect " + segment);
  }
  steps.insert(steps.begin(), all);
  for (auto _ : state) play(steps);
  play({"view-option highlight-stock off", "view-option highlight-wire-path off"});
}

// Each menu entry leaves a hidden mark of its own: each time drops them, and leaves all rows
// deselected and sorted, as it found them.
Steps select_invert_and_sort(int) {
  return {"tree background ELECCONNNAV \"Select All\"",
          "tree background ELECCONNNAV \"All But Selected\"", "tree sort Name"};
}

// Back in the displayed part the navigator shows its rows as it left them.
Steps switch_the_work_part_and_back(int wires) {
  return {formatted("work work_plug_%d", wires), formatted("work wires_and_a_plug_%d", wires)};
}

}  // namespace

std::vector<Case> enav_cases() {
  return {
      {"Connection navigator: open and Expand All", 2'000, 20'000, kLimit,
       timed("harness_wires", build_harness_wires, each_time(open_and_expand_all), kApplication),
       timed_floor("harness_wires", build_harness_wires, connection_rows, kApplication)},
      {"Auto-assign connectors shared by two expanded harnesses, one update", 200, 2'000, kLimit,
       timed("shared_connectors", build_shared_connectors, each_time(auto_assign_all({"HA", "HB"})),
             kApplication),
       timed_floor("shared_connectors", build_shared_connectors, connectors_auto_assigned,
                   kApplication)},
      {"One wire's cut length edited in place, with its update", 1'000, 100'000, kOneObjectLimit,
       in_navigator("routed_wires", build_routed_wires, "ELECCONNNAV", edit_a_cut_length)},
      {"Auto Route all, half unroutable, on 2,000 segments", 500, 5'000, kLimit,
       in_navigator("routing_network", build_routing_network, "ELECCONNNAV",
                    each_time(auto_route_all)),
       timed_floor("routing_network", build_routing_network, shortest_routes_routed, kApplication)},
      {"Manual Route one wire across a mesh of cells", 10, 20, kLimit,
       in_navigator("mesh", build_mesh, "ELECCONNNAV", each_time(manual_route_across)),
       timed_floor("mesh", build_mesh, first_of_the_ways_routed, kApplication)},
      {"Auto-assign connectors against as many components", 500, 5'000, kLimit,
       timed("connectors_for_plugs", build_connectors_for_plugs, each_time(auto_assign_all({})),
             kApplication),
       timed_floor("connectors_for_plugs", build_connectors_for_plugs,
                   connectors_auto_assigned_unexpanded, kApplication)},
      {"Delete a collapsed harness", 1'000, 10'000, kLimit,
       timed("one_harness", build_wires_in_one_harness, each_time(delete_a_collapsed_harness),
             kApplication),
       timed_floor("one_harness", build_wires_in_one_harness, harness_and_members_deleted,
                   kApplication)},
      {"Create Terminals of a multi-port: All, Toggle, Apply", 100, 1'000, kLimit,
       in_navigator("multiport", build_multiport, "ELECCOMPNAV",
                    each_time(choose_all_terminals_then_toggle)),
       timed_floor("multiport", build_multiport, terminals_listed_all_then_none, kApplication)},
      {"Pick the segments of all wires, deselect them one by one", 500, 5'000, kLimit,
       in_navigator("displayed_wires", build_displayed_wires, "ELECCONNNAV", deselect_one_by_one),
       timed_floor("displayed_wires", build_displayed_wires, wire_rows_picked_and_deselected,
                   kApplication)},
      {"Expanded navigator: Select All, All But Selected, sort", 5'000, 50'000, kLimit,
       in_navigator("wires_and_a_plug", build_wires_and_a_plug, "ELECCONNNAV",
                    each_time_unmarked(select_invert_and_sort)),
       timed_floor("wires_and_a_plug", build_wires_and_a_plug, rows_selected_inverted_and_sorted,
                   kApplication)},
      {"Expanded navigator: switch the work part and back", 5'000, 50'000, kLimit,
       in_navigator("wires_and_a_plug", build_wires_and_a_plug, "ELECCONNNAV",
                    each_time(switch_the_work_part_and_back)),
       timed_floor("wires_and_a_plug", build_wires_and_a_plug, work_part_switched_and_back,
                   kApplication)},
  };
}

}  // namespace bench
