// The cases of the mechanical application's shell and shared services: picking in the routing
// object selection dialog, the stock editors' gathering of preselected objects, deleting welded
// components, the availability tests over many components, and the context menu after many
// enters.
#include "cases.h"
#include "floors.h"
#include "host/system/text.h"
#include "models.h"
#include "player.h"
#include "shell_floors.h"

namespace bench {
namespace {

using Steps = std::vector<Step>;

constexpr double kLimit = 15;
constexpr double kOneObjectLimit = 2;
constexpr double kStep = 100;
constexpr double kWeldSpacing = 1000;

std::string point(double x, double y, double z) { return formatted(" %g %g %g", x, y, z); }

// The segments `first` to `last` of the path or stock `name`_N, by their nicknames.
std::string segments_of(const std::string& name, int size, int first, int last) {
  std::string listed;
  for (int i = first; i <= last; ++i) listed += formatted(" %s_%d.%d", name, size, i);
  return listed;
}

// A straight path of `segments` segments along X, pipe_N.1 to pipe_N.N, under one stock pipe_N.
void build_piped(int segments) {
  std::string path = "path";
  for (int i = 0; i <= segments; ++i) path += point(kStep * i, 0, 0);
  perform(path + formatted(" stock P25 as pipe_%d", segments));
}

// A straight path of `segments` segments along X, res_N.1 to res_N.N, and a space reservation
// space_N along all of them.
void build_reservation(int segments) {
  std::string path = "path";
  for (int i = 0; i <= segments; ++i) path += point(kStep * i, 0, 0);
  perform(path + formatted(" as res_%d", segments));
  perform("stock reservation P25" + segments_of("res", segments, 1, segments) +
          formatted(" as space_%d", segments));
}

// A straight path of `segments` segments along X, lane_N.1 to lane_N.N, with a stock on each.
void build_stocked_lane(int segments) {
  std::string path = "path";
  for (int i = 0; i <= segments; ++i) path += point(kStep * i, 0, 0);
  perform(path + formatted(" as lane_%d", segments));
  for (int i = 1; i <= segments; ++i) perform(formatted("stock P25 lane_%d.%d", segments, i));
}

// `stocks` stocks of one segment each, side by side, of the part numbers P25 and P40 in turn.
void build_mixed_stocks(int stocks) {
  for (int i = 0; i < stocks; ++i) {
    perform("path" + point(kStep * i, 0, 0) + point(kStep * i, kStep, 0) +
            (i % 2 == 0 ? " stock P25" : " stock P40"));
  }
}

// `components` gate valves side by side, none of their ports mated.
void build_unmated(int components) {
  for (int i = 0; i < components; ++i) {
    perform(formatted("component gate_valve at %g 0 0", kWeldSpacing * i));
  }
}

// `components` spools spoolK_N, each with a joint part of its own whose seam welds it.
void build_welded_spools(int components) {
  const std::string model = formatted("welded_%d", components);
  perform(formatted("new part spool_of_%d", components));
  perform("line 0 0 0 100 0 0 as axis_" + std::to_string(components));
  for (int k = 0; k < components; ++k) {
    const std::string seam = formatted("seam%d_%d", k, components);
    perform(formatted("new part joint%d_of_%d", k, components));
    perform(formatted("attribute joint%d_of_%d WeldingJointPart yes", k, components));
    perform("spline 0 0 0 1 1 0 2 0 0 as " + seam);
    perform(formatted("attribute %s Weld_Type Joint", seam));
  }
  perform("open " + model);
  for (int k = 0; k < components; ++k) {
    const double x = kWeldSpacing * k;
    perform(
        formatted("component spool_of_%d at %g 0 0 as spool%d_%d", components, x, k, components));
    perform(formatted("component joint%d_of_%d at %g 0 0", k, components, x));
    perform(
        formatted("weld seam%d_%d spool%d_%d axis_%d", k, components, k, components, components));
  }
}

// One stock on one segment: what a context menu is opened on.
void build_one_stock(int) { perform("path 0 0 0 100 0 0 stock P25 as one"); }

// Path Length keeps its method for the life of the host: each case here leaves it as it found it.
Steps routing_pick_then_deselect_last(int segments) {
  return {
      "press KX_ROUTE_INFO_PATH_LEN", "set Method Routing", formatted("pick chain_%d.1", segments),
      "push \"Deselect Last\"",       "set Method Path",    "cancel"};
}

Steps single_picks(int segments) {
  Steps steps{"press KX_ROUTE_INFO_PATH_LEN", "set Method Standard"};
  for (int i = 1; i <= segments; ++i)
    steps.emplace_back(formatted("pick chain_%d.%d", segments, i));
  steps.insert(steps.end(), {"set Method Path", "cancel"});
  return steps;
}

Steps stock_length_of_specified(int) {
  return {"press KX_ROUTE_INFO_STOCK_LEN",
          "set Method Standard",
          "pick all",
          "set Stock Specified",
          "push \"Specify Stock\"",
          "set @5 Piping:P25",
          "push Add",
          "ok",
          "ok"};
}

Steps edit_partly_selected_reservation(int segments) {
  return {"preselect" + segments_of("res", segments, 1, segments - 1),
          "press KX_ROUTE_EDIT_SPACE_RESERVATION"};
}

Steps edit_stock_of_all_segments(int segments) {
  return {"preselect" + segments_of("pipe", segments, 1, segments), "press KX_ROUTE_EDIT_STOCK"};
}

Steps delete_welded_spools(int components) {
  std::string spools = "delete";
  for (int k = 0; k < components; ++k) spools += formatted(" spool%d_%d", k, components);
  return {"mark \"Before deleting\"", spools, "undo"};
}

Steps clock_part_refused(int) { return {"press KX_ROUTE_CLOCK_PRT", "ok"}; }

Steps routing_of_stocks_highlighted(int segments) {
  return {"press KX_ROUTE_INFO_STOCK_LEN", "set Method Routing",
          formatted("pick lane_%d.1", segments), "cancel"};
}

// The context menu on one stock once the application has been entered again and again in the
// session, which registers the context operations anew each time: the menu must cost the same
// however often. The enters are the session around the menu, not the gesture, and are not timed.
// A session's enters only add up, so each process runs the smaller size first.
void context_menu_after_enters(benchmark::State& state, int cycles) {
  static int entered = 0;
  for (; entered < cycles; ++entered) play({"exit", "enter mechanical"});
  for (auto _ : state) play({"preselect one", "show context-menu", "deselect"});
}

}  // namespace

std::vector<Case> shell_cases() {
  return {
      {"Selection dialog: a routing pick, then Deselect Last", 10'000, 100'000, kLimit,
       timed("chain", build_chain, each_time(routing_pick_then_deselect_last)),
       timed_floor("chain", build_chain, routing_highlighted_and_taken_back)},
      {"Selection dialog: each segment picked alone", 500, 5'000, kLimit,
       timed("chain", build_chain, each_time(single_picks)),
       timed_floor("chain", build_chain, each_segment_highlighted)},
      {"Stock Length of specified stock", 2'000, 20'000, kLimit,
       timed("mixed_stocks", build_mixed_stocks, each_time(stock_length_of_specified)),
       timed_floor("mixed_stocks", build_mixed_stocks, each_specified_stock_length)},
      {"Edit Space Reservation: all its segments but the last preselected", 1'000, 10'000, kLimit,
       timed("reservation", build_reservation, each_time(edit_partly_selected_reservation)),
       timed_floor("reservation", build_reservation, reservation_segments_edited)},
      {"Edit Stock: every segment of one stock preselected", 1'000, 10'000, kLimit,
       timed("piped", build_piped, each_time(edit_stock_of_all_segments)),
       timed_floor("piped", build_piped, stock_of_segments_edited)},
      {"Delete welded components with their joints, undone", 200, 2'000, kLimit,
       timed("welded", build_welded_spools, each_time(delete_welded_spools), "electrical"),
       timed_floor("welded", build_welded_spools, spools_and_joints_deleted, "electrical")},
      {"Clock Part refused among unmated components", 5'000, 50'000, kLimit,
       timed("unmated", build_unmated, each_time(clock_part_refused)),
       timed_floor("unmated", build_unmated, no_connected_port_found)},
      {"Stock Length: a routing pick that highlights all its stock", 10'000, 100'000, kLimit,
       timed("lane", build_stocked_lane, each_time(routing_of_stocks_highlighted)),
       timed_floor("lane", build_stocked_lane, routing_and_stock_highlighted)},
      {"Context menu after the application was entered again and again",
       100,
       1'000,
       kOneObjectLimit,
       timed("one_stock", build_one_stock, context_menu_after_enters),
       {},
       0,
       true},
  };
}

}  // namespace bench
