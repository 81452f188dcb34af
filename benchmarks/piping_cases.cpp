// The cases of the logical application's piping tools and of the electrical application's
// logical associations.
#include "cases.h"
#include "floors.h"
#include "host/system/text.h"
#include "models.h"
#include "piping_models.h"
#include "player.h"

namespace bench {
namespace {

using Steps = std::vector<Step>;

// Names both the file written ahead and the one the report dialog is told to write. They must
// agree, or there is no file to replace and the Yes in write_the_report() answers nothing.
constexpr char kReport[] = "report";
constexpr double kLimit = 15;

// Runs `steps` again and again as the timed work, on the model of the benchmark's size shown in
// `application`.
std::function<void(benchmark::State&)> timed_steps(const std::string& application,
                                                   const std::string& model, const Builder& build,
                                                   std::function<Steps(int)> steps) {
  // Captured by value, because the function returned here runs after the arguments of this call
  // are gone.
  return [=](benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    set_piping_preferences();
    use_model(model, size, build, application);
    // The list is put together once, outside the timed loop. play() takes its steps by value and
    // uses them up, so each iteration hands it a fresh copy of this one.
    const Steps once = steps(size);
    for (auto _ : state) play(once);
  };
}

// The report's file, there already, in the run's folder, where its floor writes too.
void write_the_report_file_once() {
  // The benchmark library may call a case's function several times while it settles the number of
  // iterations, and the case and its floor both come here; the flag keeps the file to one writing
  // per process.
  static bool done = false;
  if (done) return;
  perform(formatted("write-file %s.csv", kReport));
  done = true;
}

// Ends the steps with an undo, so that the next iteration meets the model as the first one did.
Steps then_undone(Steps steps) {
  steps.emplace_back("undo");
  return steps;
}

// The size goes unused; the parameter is there to fit the signature that timed_steps() asks for.
Steps check_counter_values(int) {
  return then_undone({"press KX_ROUTE_LGCL_RULES", "push \"Non-Unique Counter Values\"",
                      "push Pipe", "push \"No More Messages\""});
}

// The report replaces the file of the last time.
Steps write_the_report(int) {
  return {"press KX_ROUTE_LGCL_REPORT", formatted("set Name %s", kReport), "ok", "push Yes"};
}

Steps remove_unused_placeholders(int) {
  return then_undone({"press KX_ROUTE_LGCL_RULES", "push \"Unused Auxiliary Attributes\""});
}

// Removing markers sets no undo mark of its own.
Steps remove_all_counter_markers(int) {
  // The undo at the end returns to this mark and brings the markers back, so the next iteration
  // has them to remove again.
  return {"mark \"Before the markers go\"",
          "press KX_ROUTE_LGCL_RULES_INFO",
          "set Categories \"Non-unique Counter Attributes\"",
          "push \"Remove all rule violation labels\"",
          "ok",
          "undo"};
}

Steps create_one_then_delete_all(int associations) {
  Steps steps{"press KX_ROUTE_ELEC_LOGICAL_ASSOC", "tree background New",
              formatted("pick free_%d.1", associations), "ok"};
  // Must match the stocks that build_associations() leaves free: for 200 associations, free0_200
  // to free99_200. A name the model lacks would leave a pick without its object.
  for (int k = 0; k < associations / 2; ++k) {
    steps.emplace_back(formatted("pick free%d_%d", k, associations));
  }
  // The first ok finishes the new association, so Select All comes after it and takes in the new
  // one with the rest. The last ok comes before the undo, which readies the model for the next
  // iteration.
  steps.insert(steps.end(),
               {"ok", "tree background \"Select All\"", "tree menu LAO_1 Delete", "ok", "undo"});
  return steps;
}

}  // namespace

std::vector<Case> piping_cases() {
  // In each case the timed steps and the floor name the same model, builder and application, so
  // that their times compare; change them in pairs.
  return {
      {"Piping counter's uniqueness check, answer 2 at the first dialog", 2'000, 20'000, kLimit,
       timed_steps("logical", "counted", build_counted_components, check_counter_values),
       timed_floor("counted", build_counted_components, markers_on_repeated_numbers, "logical")},
      {"Piping report of runs with ten ports each", 500, 5'000, kLimit,
       [](benchmark::State& state) {
         // The file has to be there before the first iteration too, since each iteration answers
         // Yes to replacing it.
         write_the_report_file_once();
         timed_steps("logical", "piping_runs", build_piping_runs, write_the_report)(state);
       },
       [](benchmark::State& state) {
         write_the_report_file_once();
         timed_floor("piping_runs", build_piping_runs, report_lines, "logical")(state);
       }},
      {"Unused Auxiliary Attributes over labels and placeholders", 1'000, 10'000, kLimit,
       timed_steps("logical", "placeholders", build_placeholders, remove_unused_placeholders),
       timed_floor("placeholders", build_placeholders, unreferenced_placeholders_removed,
                   "logical")},
      {"Rule offences: open, change category, Remove all", 500, 5'000, kLimit,
       timed_steps("logical", "markers", build_markers, remove_all_counter_markers),
       timed_floor("markers", build_markers, counter_markers_deleted, "logical")},
      {"Logical Association: create one of many stocks, Select All, Delete", 200, 2'000, kLimit,
       timed_steps("electrical", "associations", build_associations, create_one_then_delete_all),
       timed_floor("associations", build_associations, one_association_made_and_all_deleted,
                   "electrical")},
  };
}

}  // namespace bench
