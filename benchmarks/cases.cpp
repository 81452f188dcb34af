/*
 * Lists the benchmark's cases and turns each into a function that the benchmark library can run.
 * Small functions write a command as steps for a given model size, each_time and its two variants
 * repeat such steps as the timed work, and timed displays the model of that size before the work
 * starts. all_cases joins these with their floors and appends the lists of the other groups. Steps
 * should leave no more objects or undo marks than they found, which an audited run checks by
 * counting both after each time.
 */
#include "cases.h"

#include <memory>
#include <optional>

#include "console/verbs.h"
#include "edit_floors.h"
#include "floors.h"
#include "host/system/text.h"
#include "host/undo/undo.h"
#include "models.h"
#include "player.h"
#include "stock_floors.h"
#include "system/store.h"
#include "tree_floors.h"

namespace bench {
namespace {

using Steps = std::vector<Step>;

constexpr char kUndoneMark[] = "Steps undone";

// A walk of 100,000 segments: a fifth of a microsecond a step.
constexpr double kWalkLimitMicroseconds = 20'000;

// The easy tree list's case fills a tree of its own, on no model.
void build_nothing(int) {}

// Undoes what the steps did with the undo button, as a user would after each try.
Steps then_undone(Steps steps, int presses) {
  // The count has to match what the steps leave to undo: one press too few leaves a change in the
  // model, and the next time starts from it.
  for (int i = 0; i < presses; ++i) steps.emplace_back("undo");
  return steps;
}

// Create Path keeps its mode for the life of the host, and Connected Curves may run before.
Steps create_a_segment(int) {
  return then_undone({"default-stock P25", "press KX_ROUTE_CREATE_PATH", "push Settings",
                      "set \"Assign Stock\" Default", "push Simple", "set Mode None",
                      "click -500 0 0", "click -500 100 0", "ok"},
                     1);
}

// The size is part of the nickname, which keeps the names of the small and the large model apart:
// for 1,000 the pick is on line0_1000.1.
Steps place_a_valve(int segments) {
  return then_undone({"press KX_ROUTE_PLACE_PRT", "set Item GV-25", "ok",
                      formatted("pick line0_%d.1 at 0 30 0", segments)},
                     1);
}

// Picks the first and the last segment, so that the whole chain lies between them: for 10,000 they
// are chain_10000.1 and chain_10000.10000.
Steps path_length_of_chain(int segments) {
  return {"press KX_ROUTE_INFO_PATH_LEN",
          formatted("pick chain_%d.1 chain_%d.%d", segments, segments, segments), "ok"};
}

// Rungs count from 0, so the last is one below the size: for 30 the picks are rung0_30 and
// rung29_30.
Steps path_across_ladder(int rungs) {
  return {"press KX_ROUTE_INFO_PATH_LEN",
          formatted("pick rung0_%d rung%d_%d", rungs, rungs - 1, rungs), "push Accept", "ok"};
}

Steps stock_length_of_all(int) {
  return {"press KX_ROUTE_INFO_STOCK_LEN", "set Method Standard", "pick all", "ok"};
}

// Gives back a function, since each_time passes only the size. The start of the nickname is
// captured by value, so it outlives this call: "row" and 2,000 make the pick row_2000.
std::function<Steps(int)> connected_curves_from(std::string first) {
  return [=](int lines) {
    return then_undone({"press KX_ROUTE_CREATE_PATH", "set Mode \"Connected Curves\"",
                        formatted("pick %s_%d", first, lines), "cancel"},
                       1);
  };
}

Steps predict_conversion(int) {
  return {"press KX_ROUTE_CONVERT_STOCK", "set \"Convert Subcomponents\" on",
          "push \"Predict Results\"", "cancel"};
}

// A copy one segment along, so that all but one of its segments lie on the original's.
Steps copy_onto_itself(int segments) {
  // One step names every segment, so its text grows with the size; each_time makes it once, ahead
  // of the timed loop.
  std::string all = "preselect";
  for (int i = 1; i <= segments; ++i) all += formatted(" straight_%d.%d", segments, i);
  return then_undone(
      {all, "press KX_ROUTE_TRANSFORM_PATH", "set Transformation Translate", "set DX 100", "ok",
       "push Copy", "set @0 \"Set 1 -> Keep\"", "set @1 \"Delete Set\"", "ok", "cancel"},
      1);
}

// The size is the number of rows here.
Steps fill_expand_and_clear_a_tree(int rows) {
  return {formatted("crowded-tree %d", rows), "tree background \"Expand All\"",
          "tree background Clear", "cancel"};
}

Steps replace_all_by_a_ball_valve(int) {
  return then_undone(
      {"press KX_ROUTE_REPLACE_PRT", "pick all", "ok", "ok", "set Item BV-25", "ok", "cancel"}, 1);
}

// The tree is built on opening, added to after the command and built anew after the undo.
Steps add_a_port_and_undo(int) {
  // The undo comes while the command is still open, so that rebuilding its tree is part of the
  // timed steps; only then does cancel close it.
  return {"press KX_ROUTE_QUALIFY_PRT",
          "tree select Fitting",
          "push New",
          "click 0 0 500",
          "set Step \"Align Vector\"",
          "set \"Vector Method\" ZC",
          "ok",
          "undo",
          "cancel"};
}

// Times the drag alone. The loop over the state is itself a step, played between the pick and the
// cancel, so opening and closing the command stay outside the timing.
void clock_one_step(benchmark::State& state, int valves) {
  bool turned = false;
  const auto drag = [&] {
    for (auto _ : state) {
      // The value alternates 45, 0, 45 and so on, because sliding to the value already set would
      // ask for no change.
      play({turned ? "slide @3 0" : "slide @3 45"});
      turned = !turned;
    }
  };
  play({"press KX_ROUTE_CLOCK_PRT", formatted("pick ball0_%d/inlet", valves), drag, "cancel"});
}

// What the steps of one time may leave behind: each time must start as the one before it did.
struct Leftovers {
  std::size_t objects;
  std::size_t marks;
};

Leftovers leftovers() {
  return {host::all_objects().size(), UNDO_ask_available_markpoints().size()};
}

// Only growth stops the run: going from 501 objects to 500 passes, from 500 to 501 does not.
void check_nothing_left(const Leftovers& before, const Leftovers& after) {
  if (after.objects > before.objects || after.marks > before.marks) {
    stop(
        formatted("each time leaves more behind than the one before: objects %zu -> %zu, undo "
                  "marks %zu -> %zu",
                  before.objects, after.objects, before.marks, after.marks));
  }
}

}  // namespace

// Everything is captured by value, because the returned function runs after the caller's arguments
// may be gone. The model is made ready before the body enters its timed loop, so building it is
// not counted.
std::function<void(benchmark::State&)> timed(const std::string& model, const Builder& build,
                                             Body body, const std::string& application) {
  return [=](benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    use_model(model, size, build, application);
    body(state, size);
  };
}

// The steps are made once per run and played many times, so formatting them is not timed, and a
// step must not rely on being played only once.
Body each_time(std::function<Steps(int)> steps) {
  return [=](benchmark::State& state, int size) {
    const Steps once = steps(size);
    if (!console::is_audited()) {
      for (auto _ : state) play(once);
      return;
    }
    // The first time may make what later times reuse; from then on each time leaves as it found.
    std::optional<Leftovers> after_first;
    // Each time is compared with the one just before it, and the first with nothing. A session of
    // 10 objects that grows to 12 in the first time and stays there passes; 13 after the second
    // time stops the run. The counting happens inside the timed loop, so an audited run's times
    // include it.
    for (auto _ : state) {
      play(once);
      const Leftovers now = leftovers();
      if (after_first) check_nothing_left(*after_first, now);
      after_first = now;
    }
  };
}

namespace {

// The steps after a hidden mark, and then `end` with that mark.
Body each_time_from_a_mark(std::function<Steps(int)> steps, void (*end)(MarkId)) {
  return each_time([steps = std::move(steps), end](int size) {
    // The first and the last step share this mark. The list is made once but played many times,
    // and each play sets a new mark that its own last step has to find, so the value cannot be
    // fixed when the list is made.
    const auto mark = std::make_shared<MarkId>(kNoMark);
    Steps once{std::function<void()>{
        [mark] { *mark = UNDO_KX_set_mark(MarkVisibility::kHidden, kUndoneMark); }}};
    for (Step& step : steps(size)) once.push_back(std::move(step));
    once.emplace_back(std::function<void()>{[mark, end] { end(*mark); }});
    return once;
  });
}

}  // namespace

// The mark is deleted after the undo, so that the marks set here do not add up from one time to
// the next.
Body each_time_undone(std::function<Steps(int)> steps) {
  return each_time_from_a_mark(std::move(steps), [](MarkId mark) {
    UNDO_KX_undo_to_mark_no_status(mark);
    UNDO_KX_delete_mark(mark);
  });
}

// The changes stay in the model, so an audited run still stops when the steps add objects every
// time.
Body each_time_unmarked(std::function<Steps(int)> steps) {
  return each_time_from_a_mark(std::move(steps), [](MarkId mark) { UNDO_KX_delete_to_mark(mark); });
}

std::vector<Case> all_cases() {
  // A limit of 2 over a hundredfold size asks for a cost that hardly depends on the model. A limit
  // of 15 over a tenfold size admits linear work and sorting (from 10,000 to 100,000 rows, 10 x 5
  // / 4 = 12.5) but not quadratic work, which takes 100 times as long. The last case only doubles
  // its size, where quadratic work gives 4.
  std::vector<Case> cases{
      {"Press a button that does nothing", 1'000, 100'000, 2,
       timed("plant", build_plant,
             each_time([](int) -> Steps { return {"press KX_ROUTE_SCHEMATICS_CASCADE"}; }))},
      {"Create Path: a segment with stock, undone", 1'000, 100'000, 2,
       timed("plant", build_plant, each_time(create_a_segment))},
      {"Place a valve on the path, undone", 1'000, 100'000, 2,
       timed("plant", build_plant, each_time(place_a_valve))},
      {"Clock Part: one drag step", 100, 10'000, 2,
       timed("valves", build_valve_pairs, clock_one_step)},
      {"Replace Part on all", 200, 2'000, 15,
       timed("connected_valves", build_connected_valves, each_time(replace_all_by_a_ball_valve)),
       timed_floor("connected_valves", build_connected_valves, each_part_replaced("BV-25"))},
      {"Path Length from end to end", 10'000, 100'000, 15,
       timed("chain", build_chain, each_time(path_length_of_chain)),
       timed_floor("chain", build_chain, walk_summing_lengths)},
      {"The host's walk along a chain, summing its lengths",
       10'000,
       100'000,
       15,
       timed_work("chain", build_chain, walk_along_chain),
       {},
       kWalkLimitMicroseconds},
      {"Path selection across a ladder", 30, 300, 15,
       timed("ladder", build_ladder, each_time(path_across_ladder)),
       timed_floor("ladder", build_ladder, first_way_across_ladder_measured)},
      {"Stock Length of everything", 2'000, 20'000, 15,
       timed("stocks", build_stocks, each_time(stock_length_of_all)),
       timed_floor("stocks", build_stocks, each_stock_length)},
      {"Connected Curves, one pick, along X", 2'000, 20'000, 15,
       timed("row", build_row, each_time(connected_curves_from("row"))),
       timed_floor("row", build_row, walk_making_segments("row"))},
      {"Connected Curves, one pick, along Y", 2'000, 20'000, 15,
       timed("column", build_column, each_time(connected_curves_from("column"))),
       timed_floor("column", build_column, walk_making_segments("column"))},
      {"Transform Path: copy, with duplicates", 2'000, 20'000, 15,
       timed("straight", build_straight, each_time(copy_onto_itself)),
       timed_floor("straight", build_straight, copy_with_duplicates_removed)},
      {"Easy tree list: fill sorted, expand, clear", 10'000, 100'000, 15,
       timed("empty", build_nothing, each_time(fill_expand_and_clear_a_tree)),
       timed_floor("empty", build_nothing, sorted_rows_expanded_and_cleared)},
      {"Qualify Part: open on ports and terminals, New port, undo", 500, 5'000, 15,
       timed("qualification", build_qualification, each_time(add_a_port_and_undo)),
       timed_floor("qualification", build_qualification, port_rows_and_one_port_made)},
      {"Convert Stock: predict over shared sub-assemblies", 12, 24, 4,
       timed("levels", build_shared_levels, each_time(predict_conversion)),
       timed_floor("levels", build_shared_levels, conversion_predicted)},
  };
  const std::vector<Case> piping = piping_cases();
  cases.insert(cases.end(), piping.begin(), piping.end());
  const std::vector<Case> electrical = enav_cases();
  cases.insert(cases.end(), electrical.begin(), electrical.end());
  // The returned list lives until the loop ends and nothing else reads it, so its cases can be
  // moved out; the const lists are copied.
  for (Case& added : connection_cases()) cases.push_back(std::move(added));
  const std::vector<Case> runs = run_cases();
  cases.insert(cases.end(), runs.begin(), runs.end());
  const std::vector<Case> reports = rlist_report_cases();
  cases.insert(cases.end(), reports.begin(), reports.end());
  const std::vector<Case> exchange = rlist_exchange_cases();
  cases.insert(cases.end(), exchange.begin(), exchange.end());
  const std::vector<Case> assembly = run_assembly_cases();
  cases.insert(cases.end(), assembly.begin(), assembly.end());
  for (Case& added : shell_cases()) cases.push_back(std::move(added));
  for (Case& added : stock_cases()) cases.push_back(std::move(added));
  for (Case& added : part_cases()) cases.push_back(std::move(added));
  for (Case& added : path_cases()) cases.push_back(std::move(added));
  for (Case& added : search_cases()) cases.push_back(std::move(added));
  return cases;
}

}  // namespace bench
