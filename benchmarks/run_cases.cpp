// The cases of the run navigator: opening it and finding an item among many runs, numbering and
// grouping the members of one long run, and moving and hiding many runs of one routing.
#include "cases.h"
#include "host/system/text.h"
#include "models.h"
#include "player.h"

namespace bench {
namespace {

using Steps = std::vector<Step>;

constexpr double kLimit = 15;
constexpr double kStep = 100;
constexpr double kFlangeLength = 40;
constexpr int kMembersPerRun = 50;

std::string point(double x, double y) { return formatted(" %g %g 0", x, y); }

// One stock kStep long along X from (x, y).
void add_stock(double x, double y, const std::string& nickname) {
  perform("path" + point(x, y) + point(x + kStep, y) + " stock P25 as " + nickname);
}

// A run R_N of `members` stocks end to end, from the face of flange A_N to that of flange B_N.
void build_flanged_run(int members) {
  perform(formatted("component flange.prt at 0 0 0 z 1 0 0 as A_%d", members));
  std::string run = formatted("run R_%d", members);
  for (int k = 0; k < members; ++k) {
    const std::string stock = formatted("s%d_%d", k, members);
    add_stock(kFlangeLength + kStep * k, 0, stock);
    run += " " + stock;
  }
  const double end = 2 * kFlangeLength + kStep * members;
  perform(formatted("component flange.prt at %g 0 0 z -1 0 0 as B_%d", end, members));
  perform("connect");
  perform(run);
  perform(formatted("run-items R_%d from A_%d/face", members, members));
  perform(formatted("run-items R_%d to B_%d/face", members, members));
}

// `runs` runs side by side, Rk_N of kMembersPerRun stocks mk.j_N.
void build_runs(int runs) {
  for (int k = 0; k < runs; ++k) {
    std::string run = formatted("run R%d_%d", k, runs);
    for (int j = 0; j < kMembersPerRun; ++j) {
      const std::string stock = formatted("m%dx%d_%d", k, j, runs);
      add_stock(kStep * j, kStep * k, stock);
      run += " " + stock;
    }
    perform(run);
  }
}

// `runs` runs of one stock each, Rk_N, all in the routing MAIN_N.
void build_routed_runs(int runs) {
  std::string routing = formatted("routing MAIN_%d", runs);
  for (int k = 0; k < runs; ++k) {
    const std::string stock = formatted("r%d_%d", k, runs);
    add_stock(0, kStep * k, stock);
    perform(formatted("run R%d_%d %s", k, runs, stock));
    routing += formatted(" R%d_%d", k, runs);
  }
  perform(routing);
}

// Runs `steps` again and again as the timed work, after `before` has opened the navigator under a
// mark of its own, which the undo takes back at the end: the cases run in any order, and each
// starts with the navigator closed.
std::function<void(benchmark::State&)> timed_steps(const std::string& model, const Builder& build,
                                                   std::function<Steps(int)> before,
                                                   std::function<Steps(int)> steps) {
  return [=](benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    use_model(model, size, build);
    const Steps setting_up = before(size);
    if (!setting_up.empty()) {
      Steps opening{std::string{"mark \"Before the navigator\""}};
      opening.insert(opening.end(), setting_up.begin(), setting_up.end());
      play(opening);
    }
    const Steps once = steps(size);
    for (auto _ : state) play(once);
    if (!setting_up.empty()) play({std::string{"undo"}});
  };
}

Steps nothing_before(int) { return {}; }

// The navigator open on the model, with the run's rows shown.
Steps open_and_expand_run(int members) {
  return {"navigator open RUNNAV", formatted("tree expand R_%d", members)};
}

// The navigator opens with the work part's runs, and Find Item makes every row to search it; the
// undo takes the opening back, as the user's undo would.
Steps open_and_find_the_last_member(int runs) {
  return {"mark \"Before the navigator\"",
          "press KX_RUN_NAV_SHOW_NAV",
          "press KX_RUN_NAV_FIND_ITEM",
          formatted("set \"Search String\" m%dx%d_%d", runs - 1, kMembersPerRun - 1, runs),
          "cancel",
          "undo"};
}

// Numbered by the navigator itself, not by the site's plug-in, whose setting the other cases keep.
Steps number_the_run(int members) {
  return {"setting numbering-plug-ins off", formatted("tree menu R_%d \"Run Positions\"", members),
          "undo", "setting numbering-plug-ins on"};
}

// Detect Spools gives all members one spool id, which Remove Spools takes away again.
Steps detect_then_remove_spools(int members) {
  return {formatted("tree menu R_%d \"Detect Spools\"", members), "ok",
          formatted("tree menu R_%d \"Remove Spools\"", members), "undo", "undo"};
}

Steps open_and_select_all_runs(int runs) {
  Steps steps{"navigator open RUNNAV", formatted("tree expand MAIN_%d", runs)};
  std::string rows = "tree select";
  for (int k = 0; k < runs; ++k) rows += formatted(" R%d_%d", k, runs);
  steps.emplace_back(rows);
  return steps;
}

Steps hide_the_selected_runs(int runs) { return {formatted("tree menu R0_%d Hide", runs), "undo"}; }

}  // namespace

std::vector<Case> run_cases() {
  return {
      {"Run navigator: open it and Find Item over runs of 50 members", 200, 2'000, kLimit,
       timed_steps("runs", build_runs, nothing_before, open_and_find_the_last_member)},
      {"Run Positions on one expanded run", 500, 5'000, kLimit,
       timed_steps("flanged_run", build_flanged_run, open_and_expand_run, number_the_run)},
      {"Detect Spools, then Remove Spools, on one expanded run", 500, 5'000, kLimit,
       timed_steps("flanged_run", build_flanged_run, open_and_expand_run,
                   detect_then_remove_spools)},
      {"Hide the selected runs of one expanded routing", 200, 2'000, kLimit,
       timed_steps("routed_runs", build_routed_runs, open_and_select_all_runs,
                   hide_the_selected_runs)},
  };
}

}  // namespace bench
