/*
 * Composes text commands and runs them through perform to make the benchmark models. use_model
 * names a part after the model and its size, has the builder fill it on the first call in the
 * process and reopens it on later ones, then clears the selection and sets the mark. The builders
 * keep no state: they turn loop indices into coordinates and put the size into the nicknames they
 * give. They draw in the current part, so use_model makes that part before it calls them.
 */
#include "models.h"

#include <set>

#include "case_start.h"
#include "host/system/text.h"
#include "player.h"

namespace bench {
namespace {

constexpr int kSegmentsPerStock = 10;
constexpr double kStep = 100;

// The leading space lets a point follow a command word or another point directly, as in "path 0 0
// 0 100 0 0".
std::string point(double x, double y, double z) { return formatted(" %g %g %g", x, y, z); }

}  // namespace

void use_model(const std::string& name, int size, const Builder& build,
               const std::string& application) {
  // Lasts as long as the process and is keyed by name and size alone, as in chain_1000. Cases that
  // share a name must therefore pass the same builder, since a second one would not run.
  static std::set<std::string> built;
  const std::string part = formatted("%s_%d", name, size);
  const bool building = built.insert(part).second;
  restore_as_built(part);
  perform((building ? "new part " : "open ") + part);
  perform("enter " + application);
  remember_the_view();
  if (building) {
    before_building();
    build(size);
    after_building(part);
    // Entered again, since some options take effect only then: the first case on a model starts
    // as the next.
    restore_as_built(part);
    perform("enter " + application);
  }
  // The graphics window's selection is the session's, and a case before may have left one.
  perform("deselect");
  mark_the_case();
}

void build_plant(int segments) {
  // The division rounds down, so sizes should be multiples of ten: 25 gives 2 stocks, 20 segments.
  for (int line = 0; line < segments / kSegmentsPerStock; ++line) {
    std::string path = "path";
    // Ten segments need eleven points: (0, 0), (0, 100), (100, 100), (100, 200) and so on to (500,
    // 500) at i = 10.
    for (int i = 0; i <= kSegmentsPerStock; ++i) {
      const int along_x = i / 2;  // whole steps: one along X, then one along Y
      const int along_y = (i + 1) / 2;
      path += point(kStep * along_x, kStep * along_y, kStep * line);
    }
    perform(path + formatted(" stock P25 as line%d_%d", line, segments));
  }
}

void build_chain(int segments) {
  std::string path = "path";
  // Even points lie at y = 0 and odd ones at y = 100, so the path turns at each inner point.
  for (int i = 0; i <= segments; ++i) path += point(kStep * i, i % 2 == 0 ? 0 : kStep, 0);
  perform(path + formatted(" as chain_%d", segments));
}

void build_straight(int segments) {
  std::string path = "path";
  for (int i = 0; i <= segments; ++i) path += point(kStep * i, 0, 0);
  perform(path + formatted(" as straight_%d", segments));
}

void build_ladder(int rungs) {
  for (const double y : {0.0, kStep}) {
    std::string rail = "path";
    // One point for each rung, so a rail has rungs - 1 segments and each rung below ends on a
    // point of both rails.
    for (int i = 0; i < rungs; ++i) rail += point(kStep * i, y, 0);
    perform(rail);
  }
  for (int i = 0; i < rungs; ++i) {
    perform("path" + point(kStep * i, 0, 0) + point(kStep * i, kStep, 0) +
            formatted(" as rung%d_%d", i, rungs));
  }
}

void build_stocks(int stocks) {
  for (int i = 0; i < stocks; ++i) {
    perform("path" + point(kStep * i, 0, 0) + point(kStep * i, kStep, 0) + " stock P25");
  }
}

void build_row(int lines) {
  for (int i = 0; i < lines; ++i) {
    perform("line" + point(kStep * i, 0, 0) + point(kStep * (i + 1), 0, 0) +
            (i == 0 ? formatted(" as row_%d", lines) : ""));
  }
}

void build_column(int lines) {
  for (int i = 0; i < lines; ++i) {
    perform("line" + point(0, kStep * i, 0) + point(0, kStep * (i + 1), 0) +
            (i == 0 ? formatted(" as column_%d", lines) : ""));
  }
}

void build_valve_pairs(int valves) {
  for (int pair = 0; pair < valves / 2; ++pair) {
    const double x = 1000.0 * pair;
    const std::string gate = formatted("gate%d_%d", pair, valves);
    const std::string ball = formatted("ball%d_%d", pair, valves);
    perform(formatted("component gate_valve at %g 0 0 as %s", x, gate));
    perform(formatted("component ball_valve at %g 0 60 as %s", x, ball));
    perform(formatted("mate %s/inlet %s/outlet clocked", ball, gate));
  }
}

void build_qualification(int ports) {
  for (int i = 0; i < ports; ++i) perform("port" + point(kStep * i, 0, 0) + point(0, 0, 1));
  perform("port multi" + point(0, -kStep, 0) + point(0, 0, 1) + formatted(" as plug_%d", ports));
  std::string names = formatted("terminals plug_%d", ports);
  for (int i = 0; i < ports; ++i) names += formatted(" T%d", i);
  perform(names);
}

void build_connected_valves(int valves) {
  for (int pair = 0; pair < valves / 2; ++pair) {
    const double x = 1000.0 * pair;
    perform(formatted("component gate_valve at %g 0 0", x));
    perform(formatted("component ball_valve at %g 0 60", x));
  }
  // Once, after all valves are placed, so that one command covers every pair.
  perform("connect");
}

void build_shared_levels(int levels) {
  const auto level_name = [&](int level) { return formatted("level_%d_of_%d", level, levels); };
  // Has to equal the part name that use_model forms, so the model's name there must be "levels".
  const std::string top = formatted("levels_%d", levels);
  // Deepest part first, because a component must exist before it is placed. For 3 levels:
  // level_2_of_3 gets a stock alone, level_1_of_3 a stock and two of level_2_of_3, and levels_3,
  // opened again, a stock and two of level_1_of_3. Three parts thus give four occurrences of the
  // deepest, and the top is left displayed.
  for (int level = levels; level >= 1; --level) {
    perform(level == 1 ? "open " + top : "new part " + level_name(level - 1));
    perform("path 0 0 0  100 0 0 stock P25");
    if (level == levels) continue;
    perform(formatted("component %s at 0 0 100", level_name(level)));
    perform(formatted("component %s at 0 0 200", level_name(level)));
  }
}

}  // namespace bench
