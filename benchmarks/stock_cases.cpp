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

// `sets` straight paths of 20 segments side by side, each laid twice, the copy's segments being
// the duplicates of the original's: the sets, in order, are the copies.
void build_duplicate_sets(int sets) {
  for (int copy = 0; copy < 2; ++copy) {
    for (int set = 0; set < sets; ++set) {
      std::string path = "path";
      for (int i = 0; i <= kSegmentsPerSet; ++i) path += point(kStep * i, kStep * set, 0);
      perform(path + (copy == 1 ? formatted(" as copy%d_%d", set, sets) : std::string{}));
    }
  }
}

// What a command that copied the paths hands on: each copy's segments a set.
std::string find_duplicates_of_copies(int sets) {
  std::string action = "find-duplicates";
  for (int set = 0; set < sets; ++set) {
    if (set > 0) action += " ;";
    for (int i = 1; i <= kSegmentsPerSet; ++i) action += formatted(" copy%d_%d.%d", set, sets, i);
  }
  return action;
}

void delete_every_set(benchmark::State& state, int sets) {
  perform(find_duplicates_of_copies(sets));
  const Steps once{"resolve-duplicates", "set @0 @all", "set @1 \"Delete Set\"", "ok"};
  for (auto _ : state) play(once);
}

std::function<void(benchmark::State&)> timed(const std::string& model, const Builder& build,
                                             std::function<void(benchmark::State&, int)> body) {
  return [=](benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    use_model(model, size, build);
    body(state, size);
  };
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
      {"Bend Report: FIF of a tube", 500, 5'000, kLimit,
       timed("bent_tube", build_bent_tube, fif_each_time),
       timed_floor("bent_tube", build_bent_tube, fif_lines)},
      {"Resolve Duplicates: select all sets of 20, Delete Set, OK", 200, 2'000, kLimit,
       timed("duplicate_sets", build_duplicate_sets, delete_every_set)},
  };
}

}  // namespace bench
