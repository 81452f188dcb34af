// The cases of the run navigator: opening it and finding an item among many runs, numbering and
// grouping the members of one long run, and moving and hiding many runs of one routing.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "cases.h"
#include "floors.h"
#include "host/journal/journal.h"
#include "host/journal/route_manager.h"
#include "host/journal/runs.h"
#include "host/part/context.h"
#include "host/part/files.h"
#include "host/routing/run_compare.h"
#include "host/routing/runs.h"
#include "host/system/file_names.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "models.h"
#include "player.h"
#include "run_floors.h"
#include "system/store.h"

namespace bench {
namespace {

using Steps = std::vector<Step>;

constexpr double kLimit = 15;
constexpr double kStep = 100;
constexpr double kFlangeLength = 40;
constexpr int kMembersPerRun = 50;
constexpr int kMembersPerSpool = 10;
constexpr int kComparedItems = 20;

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

// A run RS_N of `members` members from the face of flange AS_N to that of flange BS_N, in spools of
// about ten: stocks end to end, and between each spool and the next a joint of two flanges bolted
// face to face, FAk_N and FBk_N, whose faces delimit the spools.
void build_spooled_run(int members) {
  const int spools = std::max(members / kMembersPerSpool, 1);
  const int stocks = members - 2 * (spools - 1);
  perform(formatted("component flange.prt at 0 0 0 z 1 0 0 as AS_%d", members));
  std::string run = formatted("run RS_%d", members);
  double x = kFlangeLength;
  int stock = 0;
  for (int s = 0; s < spools; ++s) {
    const int in_spool = stocks / spools + (s < stocks % spools ? 1 : 0);
    for (int k = 0; k < in_spool; ++k, ++stock, x += kStep) {
      const std::string nickname = formatted("t%d_%d", stock, members);
      add_stock(x, 0, nickname);
      run += " " + nickname;
    }
    if (s == spools - 1) break;
    const std::string first = formatted("FA%d_%d", s, members);
    const std::string second = formatted("FB%d_%d", s, members);
    perform(formatted("component flange.prt at %g 0 0 z 1 0 0 as %s", x, first));
    x += 2 * kFlangeLength;
    perform(formatted("component flange.prt at %g 0 0 z -1 0 0 as %s", x, second));
    run += " " + first + " " + second;
  }
  perform(
      formatted("component flange.prt at %g 0 0 z -1 0 0 as BS_%d", x + kFlangeLength, members));
  perform("connect");
  for (int s = 0; s + 1 < spools; ++s) {
    perform(formatted("charx FA%d_%d/face SPOOL_DELIMITER 1", s, members));
    perform(formatted("charx FB%d_%d/face SPOOL_DELIMITER 1", s, members));
  }
  perform(run);
  perform(formatted("run-items RS_%d from AS_%d/face", members, members));
  perform(formatted("run-items RS_%d to BS_%d/face", members, members));
  const Tag built = host::find_nicknamed(formatted("RS_%d", members));
  std::size_t found = 0;
  undone([&] { found = unjournaled<VQOpen::Routing::Run>().GetSpools(built).size(); })();
  if (found != static_cast<std::size_t>(spools)) {
    stop(formatted("the spooled run of %d members has %d spools, not %d", members,
                   static_cast<int>(found), spools));
  }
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

// The folder of each size's run files, and the other part of each size's comparison.
std::map<int, std::string>& run_folders() {
  static std::map<int, std::string> folders;
  return folders;
}

std::string other_part_file(int size) {
  const auto folder = std::filesystem::temp_directory_path() / "lumvar-bench-runs";
  std::filesystem::create_directories(folder);
  return (folder / formatted("other_%d.prt", size)).string();
}

// The routing MAIN_N of `runs` runs Rk_N, and as many runs Ik_N of their own stocks written to
// run files and deleted, to be imported again.
void build_routing_and_run_files(int runs) {
  build_routed_runs(runs);
  std::string written = "write-runs";
  for (int k = 0; k < runs; ++k) {
    const std::string stock = formatted("i%d_%d", k, runs);
    add_stock(2 * kStep, kStep * k, stock);
    perform(formatted("run I%d_%d %s", k, runs, stock));
    written += formatted(" I%d_%d", k, runs);
  }
  perform(written);
  run_folders()[runs] = CFI_get_default_directory(DefaultDirectory::kWorking);
  for (int k = 0; k < runs; ++k) perform(formatted("delete-run I%d_%d", k, runs));
}

// `runs` runs Ck of `items` stocks whose reference ids are Pk.j, and a part file of the same runs
// in which the last item of each is Qk instead: each run has one item missing and one extra. The
// file is named by the model's size.
void build_compared_runs(int size, int runs, int items) {
  std::ofstream other{other_part_file(size)};
  other << "<part units=\"mm\">\n  <stock-data id=\"p25\">\n"
        << "    <attribute title=\"PART_NUMBER\" text=\"P25\"/>\n  </stock-data>\n";
  for (int k = 0; k < runs; ++k) {
    std::string run = formatted("run C%d_%d", k, size);
    std::string members;
    for (int j = 0; j < items; ++j) {
      const std::string stock = formatted("c%dx%d_%d", k, j, size);
      const std::string id = formatted("P%d.%d", k, j);
      add_stock(kStep * j, kStep * k, stock);
      perform(formatted("attribute %s REFERENCE_ID %s", stock, id));
      run += " " + stock;
      const bool last = j == items - 1;
      other << formatted("  <path id=\"%s\" through=\"%g %g 0  %g %g 0\" stock=\"p25\">\n", stock,
                         kStep * j, kStep * k, kStep * (j + 1), kStep * k)
            << formatted("    <attribute title=\"REFERENCE_ID\" text=\"%s\"/>\n  </path>\n",
                         last ? formatted("Q%d", k) : id);
      members += (j ? " " : "") + stock;
    }
    perform(run);
    other << formatted("  <run id=\"c%d\" label=\"C%d_%d\" members=\"%s\"/>\n", k, k, size,
                       members);
  }
  other << "</part>\n";
}

void build_many_compared_runs(int runs) { build_compared_runs(runs, runs, kComparedItems); }
void build_one_long_compared_run(int items) { build_compared_runs(items, 1, items); }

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

// The navigator open on the model, with the run's rows shown.
Steps open_and_expand_run(int members) {
  return {"navigator open RUNNAV", formatted("tree expand R_%d", members)};
}

std::string searched_member(int runs) {
  return formatted("m%dx%d_%d", runs - 1, kMembersPerRun - 1, runs);
}

// Half as many stocks as there are runs, selected in the graphics window: one of every other run,
// each at another place along its run.
std::string select_members(int runs) {
  std::string action = "preselect";
  for (int k = 0; k < runs; k += 2) {
    action += formatted(" m%dx%d_%d", k, k / 2 % kMembersPerRun, runs);
  }
  return action;
}

Steps select_members_first(int runs) { return {select_members(runs)}; }

// The navigator opens with the work part's runs, and Find Item makes every row to search it; the
// undo takes the opening back, as the user's undo would.
Steps open_and_find_the_last_member(int runs) {
  return {"mark \"Before the navigator\"",
          "press KX_RUN_NAV_SHOW_NAV",
          "press KX_RUN_NAV_FIND_ITEM",
          formatted("set \"Search String\" %s", searched_member(runs)),
          "cancel",
          "undo"};
}

// Numbered by the navigator itself, not by the site's plug-in, whose setting the other cases keep.
Steps number_the_run(int members) {
  return {"setting numbering-plug-ins off", formatted("tree menu R_%d \"Run Positions\"", members),
          "undo", "setting numbering-plug-ins on"};
}

// The spooled run open in the navigator, with its rows shown.
Steps open_and_expand_spooled_run(int members) {
  return {"navigator open RUNNAV", formatted("tree expand RS_%d", members)};
}

// Detect Spools gives each spool's members its spool id, which Remove Spools takes away again.
Steps detect_then_remove_spools(int members) {
  return {formatted("tree menu RS_%d \"Detect Spools\"", members), "ok",
          formatted("tree menu RS_%d \"Remove Spools\"", members), "undo", "undo"};
}

Steps open_and_select_all_runs(int runs) {
  Steps steps{"navigator open RUNNAV", formatted("tree expand MAIN_%d", runs)};
  std::string rows = "tree select";
  for (int k = 0; k < runs; ++k) rows += formatted(" R%d_%d", k, runs);
  steps.emplace_back(rows);
  return steps;
}

Steps hide_the_selected_runs(int runs) { return {formatted("tree menu R0_%d Hide", runs), "undo"}; }

Steps open_and_expand_routing(int runs) {
  return {"navigator open RUNNAV", formatted("tree expand MAIN_%d", runs)};
}

Steps import_the_runs(int runs) {
  return {"press KX_RUN_NAV_IMPORT_RUNS", formatted("set Name %s", run_folders().at(runs)), "ok",
          "undo"};
}

Steps open_navigator(int) { return {"navigator open RUNNAV"}; }

// The other part is read, compared and unloaded again; the missing runs are made in the work part,
// which the undo takes back.
Steps compare_with_the_other_part(int runs) {
  return {"press KX_RUN_NAV_COMPARISON_SETTINGS", formatted("set @3 %s", other_part_file(runs)),
          "ok", "undo"};
}

// Import Runs: the routing model's own import of the folder's runs.
Work runs_imported(int runs) {
  const std::string folder = run_folders().at(runs);
  return undone([folder] {
    (void)unjournaled<VQOpen::Routing::RouteManager>().ImportRuns(CONTEXT_ask_work_part(), folder);
  });
}

// Find Item's floor, with the same stocks selected first.
Work selected_and_searched(int runs) {
  perform(select_members(runs));
  return run_rows_searched(searched_member(runs));
}

std::unordered_set<std::string> member_ref_ids(Tag run) {
  std::unordered_set<std::string> ids;
  for (const Tag member : ROUTE_run_ask_member_items(run)) {
    if (const auto id = ROUTE_run_ask_item_ref_id(member)) ids.insert(*id);
  }
  return ids;
}

// Compare Runs: the other part loaded, its runs found by their ids, each pair's members told apart
// by their reference ids, the statuses stored, and the part unloaded again.
Work compared_by_reference_ids(int size) {
  const std::string file = other_part_file(size);
  return undone([file] {
    const Tag other = PART_load(file);
    std::unordered_map<std::string, Tag> other_runs;
    for (const Tag run : ROUTE_run_ask_runs_in_part(other)) {
      other_runs.emplace(KXS::Routing::GetRunId(run), run);
    }
    for (const Tag run : ROUTE_run_ask_runs_in_part(CONTEXT_ask_work_part())) {
      const auto found = other_runs.find(KXS::Routing::GetRunId(run));
      if (found == other_runs.end()) continue;
      const auto theirs = member_ref_ids(found->second);
      const auto ours = member_ref_ids(run);
      const bool differ =
          std::ranges::any_of(ours, [&](const std::string& id) { return !theirs.contains(id); });
      if (differ) ROUTE_run_set_compare_status(run, kCompareDiscrepancyItems, {});
    }
    PART_unload(other);
  });
}

}  // namespace

std::vector<Case> run_cases() {
  return {
      {"Run navigator: open it and Find Item over runs of 50 members", 200, 2'000, kLimit,
       timed_steps("runs", build_runs, select_members_first, open_and_find_the_last_member),
       timed_floor("runs", build_runs, selected_and_searched)},
      {"Run Positions on one expanded run", 500, 5'000, kLimit,
       timed_steps("flanged_run", build_flanged_run, open_and_expand_run, number_the_run),
       timed_floor("flanged_run", build_flanged_run,
                   [](int members) { return run_positions_written(formatted("R_%d", members)); })},
      {"Detect Spools, then Remove Spools, on one expanded run", 500, 5'000, kLimit,
       timed_steps("spooled_run", build_spooled_run, open_and_expand_spooled_run,
                   detect_then_remove_spools),
       timed_floor(
           "spooled_run", build_spooled_run,
           [](int members) { return spools_written_and_removed(formatted("RS_%d", members)); })},
      {"Hide the selected runs of one expanded routing", 200, 2'000, kLimit,
       timed_steps("routed_runs", build_routed_runs, open_and_select_all_runs,
                   hide_the_selected_runs),
       timed_floor("routed_runs", build_routed_runs,
                   [](int runs) { return routing_runs_blanked(formatted("MAIN_%d", runs)); })},
      {"Import Runs beside one expanded routing", 200, 2'000, kLimit,
       timed_steps("run_files", build_routing_and_run_files, open_and_expand_routing,
                   import_the_runs),
       timed_floor("run_files", build_routing_and_run_files, runs_imported)},
      {"Compare runs with another part", 500, 5'000, kLimit,
       timed_steps("compared_runs", build_many_compared_runs, open_navigator,
                   compare_with_the_other_part),
       timed_floor("compared_runs", build_many_compared_runs, compared_by_reference_ids)},
      {"Compare one long run with another part", 2'000, 20'000, kLimit,
       timed_steps("compared_run", build_one_long_compared_run, open_navigator,
                   compare_with_the_other_part),
       timed_floor("compared_run", build_one_long_compared_run, compared_by_reference_ids)},
  };
}

}  // namespace bench
