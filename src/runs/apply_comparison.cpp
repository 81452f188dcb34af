// Applying what a run comparison found: the runs that the work part lacks are made, the runs that
// only it has are marked extra, and the discrepancies of the others are recorded.
#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/files.h"
#include "runs/run_comparison.h"

namespace {

// The part's runs by id, without regard to case, the first of an id standing for it: read once for
// all the records, so that applying a comparison grows with the runs and not with their square.
RunRefIdMap runs_by_id(Tag part) {
  RunRefIdMap runs;
  for (const Tag run : ROUTE_run_ask_runs_in_part(part)) {
    runs.insert(KXS::Routing::GetRunId(run), run);
  }
  return runs;
}

// Marked by an earlier comparison and unchanged since: Assemble compares once for each
// sub-assembly, and would otherwise mark the runs that the earlier ones brought again each time.
bool is_marked_extra(Tag run) {
  return ROUTE_run_ask_compare_status(run) == kCompareExtra &&
         ROUTE_run_ask_compare_specification(run).empty();
}

void apply_results(const run_discrepancy_data_t& results, const RunRefIdMap& ref_ids,
                   RunRefIdMap& stubs, Tag compare_part) {
  const Tag work_part = CONTEXT_ask_work_part();
  const RunRefIdMap work_runs = runs_by_id(work_part);
  for (const run_data_t& record : results.missing_runs) {
    ROUTE_run_create_missing_run(record, ref_ids, stubs);
  }
  for (const run_data_t& record : results.extra_runs) {
    const Tag run = work_runs.find(record.run_id);
    if (!run || is_marked_extra(run)) continue;
    ROUTE_run_set_compare_status(run, kCompareExtra, "");
    ROUTE_run_edited_reason().fire(run);
  }
  for (const run_data_t& record : results.discrepant_runs) {
    if (const Tag run = work_runs.find(record.run_id)) {
      ROUTE_run_handle_run_discrepancies(record, run, ref_ids, stubs, compare_part);
    }
  }
}

void apply_and_update(run_discrepancy_data_t* results, const RunRefIdMap& ref_ids, Tag compare_part,
                      bool unload) {
  RUN_NAV_apply_compare_results(results, ref_ids, compare_part, unload);
  UPDATE_do_update();
}

}  // namespace

void RUN_NAV_apply_compare_results(run_discrepancy_data_t* results, const RunRefIdMap& ref_ids,
                                   Tag compare_part, bool unload) {
  RunRefIdMap stubs;
  ROUTE_run_populate_stub_map(stubs, CONTEXT_ask_work_part());
  if (results) apply_results(*results, ref_ids, stubs, compare_part);
  if (compare_part && unload) PART_unload(compare_part);
  if (results) ROUTE_run_clear_run_discrepancy_data(*results);
}

void UI_RUN_NAV_apply_comparison(run_discrepancy_data_t* results) {
  InteractiveComparison comparison;
  if (!results) {
    comparison = UI_RUN_DISCREPANCY_interactive_compare();
    if (comparison.results) results = &*comparison.results;
  }
  const Tag work_part = CONTEXT_ask_work_part();
  RunRefIdMap ref_ids;
  ROUTE_run_populate_ref_id_object_map(ref_ids, work_part);
  const bool unload = comparison.own_load && comparison.compare_part != work_part;
  apply_and_update(results, ref_ids, comparison.compare_part, unload);
}

void UI_RUN_NAV_apply_comparison_of_objects(const std::set<Tag>& objects,
                                            run_discrepancy_data_t* results, bool flag) {
  RunRefIdMap ref_ids;
  ROUTE_run_populate_ref_id_object_map(ref_ids, CONTEXT_ask_work_part(), objects, flag);
  apply_and_update(results, ref_ids, kNullTag, false);
}
