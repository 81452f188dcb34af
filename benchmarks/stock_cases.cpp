// The cases of stock, characteristics and checks: a bend report of a long tube, and the
// resolving of many sets of duplicates.
#include <string>
#include <vector>

#include "cases.h"
#include "floors.h"
#include "host/system/text.h"
#include "models.h"
#include "player.h"
#include "stock_report_floors.h"

namespace bench {
namespace {

using Steps = std::vector<Step>;

constexpr double kLimit = 15;
constexpr double kStep = 100;
constexpr int kSegmentsPerSet = 20;
constexpr int kSegmentsPerStock = 5;
constexpr int kSegmentsPerStaircase = 10;
constexpr int kObjectsPerLevel = 50;
constexpr double kValveLength = 60;
constexpr int kSegmentsPerPipe = 10;

std::string point(double x, double y, double z) { return formatted(" %g %g %g", x, y, z); }

// One tube of `bends` bends of radius 10 in a zigzag along X: its stock is tube_N, its body
// tube_body_N.
void build_bent_tube(int bends) {
  std::string path = "path";
  for (int i = 0; i <= bends + 1; ++i) path += point(kStep * i, i % 2 == 0 ? 0 : kStep, 0);
  perform(path + formatted(" bend 10 stock T10 as tube_%d", bends));
  perform(formatted("name body-of tube_%d tube_body_%d", bends, bends));
}

Steps fif_of_tube(int bends) {
  return {"press KX_ROUTE_BEND_RPT", formatted("pick tube_body_%d", bends),
          "set \"Report Format\" \"Machine - FIF\"", "ok"};
}

// `segments` segments in stocks of five, each stock of a part number of its own, stockK_N; the
// body of the first is stock_body_N.
void build_distinct_stocks(int segments) {
  for (int stock = 0; stock < segments / kSegmentsPerStock; ++stock) {
    std::string path = "path";
    for (int i = 0; i <= kSegmentsPerStock; ++i) path += point(kStep * i, kStep * stock, 0);
    perform(path + formatted(" stock S%d as stock%d_%d", stock, stock, segments));
  }
  perform(formatted("name body-of stock0_%d stock_body_%d", segments, segments));
}

// Stock Length selects all, and then only the stock specified.
const Steps kSelectingSpecifiedStock{"press KX_ROUTE_INFO_STOCK_LEN", "set Method Standard",
                                     "pick all", "set Stock Specified"};

Steps open_specify_stock(int) {
  Steps steps = kSelectingSpecifiedStock;
  steps.insert(steps.end(), {"push \"Specify Stock\"", "back", "cancel"});
  return steps;
}

Steps choose_all_stock(int segments) {
  Steps steps = kSelectingSpecifiedStock;
  steps.insert(steps.end(), {"push \"Specify Stock\"", "set @5 @all", "push Add",
                             formatted("pick stock_body_%d", segments), "ok", "cancel"});
  return steps;
}

// `segments` segments in staircases of ten, each with a stock; the first is line0_N.1. The sample
// site's rules find nothing wrong with them.
void build_staircases(int segments) {
  for (int line = 0; line < segments / kSegmentsPerStaircase; ++line) {
    std::string path = "path";
    for (int i = 0; i <= kSegmentsPerStaircase; ++i) {
      path += point(kStep * (i / 2), kStep * ((i + 1) / 2), kStep * line);
    }
    perform(path + formatted(" stock P25 as line%d_%d", line, segments));
  }
}

// What follows a button that changed one segment.
Steps check_one_logged(int segments) {
  return {formatted("log-for-check line0_%d.1", segments), "check-concurrent 6"};
}

Steps check_interactively(int) { return {"press KX_ROUTE_INT_CHECK", "ok"}; }

// `objects` objects: half of them stocks of one segment at one of objects / 50 routing levels,
// the other half ports.
void build_levels(int objects) {
  const int levels = objects / kObjectsPerLevel;
  for (int i = 0; i < objects / 2; ++i) {
    const std::string stock = formatted("level_stock%d_%d", i, objects);
    perform("path" + point(kStep * i, 0, 0) + point(kStep * i, kStep, 0) + " stock P25 as " +
            stock);
    perform(formatted("charx %s ROUTING_LEVEL L%d", stock, i % levels));
    perform("port" + point(kStep * i, -kStep, 0) + " 0 0 1");
  }
}

// The dialog opens on the page that it was left on, which a case before may have changed.
void toggle_ports(benchmark::State& state, int) {
  bool shown = true;
  for (auto _ : state) {
    play({"press KX_ROUTE_PREFERENCES", "push Display",
          formatted("set \"Display Ports\" %s", shown ? "off" : "on"), "ok"});
    shown = !shown;
  }
  if (!shown)
    play({"press KX_ROUTE_PREFERENCES", "push Display", "set \"Display Ports\" on", "ok"});
}

// `parts` gate valves in a row, valveK_N.
void build_valve_row(int parts) {
  for (int i = 0; i < parts; ++i) {
    perform(formatted("component gate_valve at %g 0 0 as valve%d_%d", 1000.0 * i, i, parts));
  }
}

Steps change_the_level(int parts) {
  std::string edit = "edit-characteristics";
  for (int i = 0; i < parts; ++i) edit += formatted(" valve%d_%d", i, parts);
  return {"mark \"Edit Characteristics\"", edit, "set \"Route Level\" Deck", "ok", "undo"};
}

// A run fittings_N of `fittings` gate valves end to end along X, valveK_N, their ports connected,
// and every port a spool delimiter but the first valve's outlet.
void build_delimited_run(int fittings) {
  std::string run = formatted("run fittings_%d", fittings);
  for (int i = 0; i < fittings; ++i) {
    const std::string valve = formatted("valve%d_%d", i, fittings);
    perform(
        formatted("component gate_valve at %g 0 0 z 1 0 0 x 0 0 1 as %s", kValveLength * i, valve));
    run += " " + valve;
  }
  perform("connect");
  perform(run);
  for (int i = 0; i < fittings; ++i) {
    perform(formatted("charx valve%d_%d/inlet SPOOL_DELIMITER 1", i, fittings));
    if (i > 0) perform(formatted("charx valve%d_%d/outlet SPOOL_DELIMITER 1", i, fittings));
  }
}

// The first valve's row opens on the pick, with its ports below it.
Steps assign_one_delimiter(int fittings) {
  return {formatted("designate-delimiters fittings_%d", fittings),
          formatted("pick valve0_%d/outlet", fittings), "tree menu @2 \"Assign Delimiter\"", "undo",
          "close"};
}

// A run spools_N of `segments` segments in pipes of ten, pipeK_N, each followed by a flange whose
// face is a spool delimiter: segments / 10 spools.
void build_spooled_run(int segments) {
  constexpr double kPipe = kSegmentsPerPipe * kStep;
  constexpr double kFlangeLength = 40;
  std::string run = formatted("run spools_%d", segments);
  for (int k = 0; k < segments / kSegmentsPerPipe; ++k) {
    const double x = k * (kPipe + kFlangeLength);
    std::string path = "path";
    for (int i = 0; i <= kSegmentsPerPipe; ++i) path += point(x + kStep * i, 0, 0);
    const std::string pipe = formatted("pipe%d_%d", k, segments);
    const std::string flange = formatted("flange%d_%d", k, segments);
    perform(path + " stock P25 as " + pipe);
    perform(formatted("component flange at %g 0 0 z 1 0 0 x 0 0 1 as %s", x + kPipe, flange));
    run += " " + pipe + " " + flange;
  }
  perform("connect");
  perform(run);
  for (int k = 0; k < segments / kSegmentsPerPipe; ++k) {
    perform(formatted("charx flange%d_%d/face SPOOL_DELIMITER 1", k, segments));
  }
}

// A run long_N of one stock of `segments` segments.
void build_long_stock(int segments) {
  std::string path = "path";
  for (int i = 0; i <= segments; ++i) path += point(kStep * i, i % 2 == 0 ? 0 : kStep, 0);
  perform(path + formatted(" stock P25 as long_stock_%d", segments));
  perform(formatted("run long_%d long_stock_%d", segments, segments));
}

std::function<Steps(int)> spool_ids_of(std::string run) {
  return [=](int size) -> Steps {
    return {"mark \"Spool IDs\"", formatted("spool-ids %s_%d", run, size), "ok", "undo"};
  };
}

// `sets` straight paths of 20 segments, path_K_N, laid in pairs one on the other, so that the
// segments of each are the duplicates of its twin's: the sets of a copy made in place.
void build_duplicate_sets(int sets) {
  for (int set = 0; set < sets; ++set) {
    std::string path = "path";
    for (int i = 0; i <= kSegmentsPerSet; ++i) path += point(kStep * i, kStep * (set / 2), 0);
    perform(path + formatted(" as path%d_%d", set, sets));
  }
}

// What a command that copied the paths hands on: each path's segments a set.
std::string find_duplicates_in_sets(int sets) {
  std::string action = "find-duplicates";
  for (int set = 0; set < sets; ++set) {
    if (set > 0) action += " ;";
    for (int i = 1; i <= kSegmentsPerSet; ++i) action += formatted(" path%d_%d.%d", set, sets, i);
  }
  return action;
}

void delete_every_set(benchmark::State& state, int sets) {
  perform(find_duplicates_in_sets(sets));
  const Steps once{"resolve-duplicates", "set @0 @all", "set @1 \"Delete Set\"", "ok"};
  for (auto _ : state) play(once);
}

// Bend Report needs assembly constraints, a setting that a case before may have left off.
void fif_each_time(benchmark::State& state, int bends) {
  perform("setting solver on");
  const Steps once = fif_of_tube(bends);
  for (auto _ : state) play(once);
}

}  // namespace

std::vector<Case> stock_cases() {
  return {
      {"Concurrent check of one logged segment", 5'000, 50'000, 2,
       timed("staircases", build_staircases, each_time(check_one_logged))},
      {"Interactive check of all", 5'000, 50'000, kLimit,
       timed("staircases", build_staircases, each_time(check_interactively)),
       timed_floor("staircases", build_staircases, whole_part_checked)},
      {"Routing Preferences: toggle Display Ports, OK, objects at many levels", 5'000, 50'000,
       kLimit, timed("levels", build_levels, toggle_ports),
       timed_floor("levels", build_levels, levels_listed_and_ports_drawn)},
      {"Edit Characteristics: change the route level of many parts, undone", 200, 2'000, kLimit,
       timed("valve_row", build_valve_row, each_time(change_the_level)),
       timed_floor("valve_row", build_valve_row, parts_on_a_new_level)},
      {"Designate Delimiters: open on a run of delimited fittings, assign, undo", 500, 5'000,
       kLimit, timed("delimited_run", build_delimited_run, each_time(assign_one_delimiter)),
       timed_floor("delimited_run", build_delimited_run, delimited_rows_assigned)},
      {"Generate Spool IDs on a run of many spools, undone", 2'000, 20'000, kLimit,
       timed("spooled_run", build_spooled_run, each_time(spool_ids_of("spools"))),
       timed_floor("spooled_run", build_spooled_run, spool_ids_written("spools"))},
      {"Generate Spool IDs on a run of one long stock, undone", 500, 5'000, kLimit,
       timed("long_stock", build_long_stock, each_time(spool_ids_of("long"))),
       timed_floor("long_stock", build_long_stock, spool_ids_written("long"))},
      {"Specify Stock: open on a stock of each kind", 1'000, 10'000, kLimit,
       timed("distinct_stocks", build_distinct_stocks, each_time(open_specify_stock)),
       timed_floor("distinct_stocks", build_distinct_stocks, stock_entries_named)},
      {"Stock Length: select all, Specify Stock, Add all, pick one, OK", 1'000, 10'000, kLimit,
       timed("distinct_stocks", build_distinct_stocks, each_time(choose_all_stock)),
       timed_floor("distinct_stocks", build_distinct_stocks, all_stock_chosen)},
      {"Bend Report: FIF of a tube", 500, 5'000, kLimit,
       timed("bent_tube", build_bent_tube, fif_each_time),
       timed_floor("bent_tube", build_bent_tube, fif_lines)},
      {"Resolve Duplicates: select all sets of 20, Delete Set, OK", 200, 2'000, kLimit,
       timed("duplicate_sets", build_duplicate_sets, delete_every_set),
       timed_floor("duplicate_sets", build_duplicate_sets, every_set_to_delete)},
  };
}

}  // namespace bench
