// Run comparison: compares the runs of the work part with those of another part, or with runs
// that a caller gives, and brings what it found into the work part: runs that only the other side
// has are made, runs that only the work part has are marked, and the discrepancies of the others
// are recorded.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/routing/run_compare.h"
#include "host/system/tag.h"

/// What an interactive comparison gives: the results (none when it compared nothing), the part
/// compared with, and whether the comparison loaded that part itself.
struct InteractiveComparison {
  std::optional<run_discrepancy_data_t> results;
  Tag compare_part = kNullTag;
  bool own_load = false;
};

/// The "Compare Runs" dialog, then the comparison of the work part's runs with the chosen part.
InteractiveComparison UI_RUN_DISCREPANCY_interactive_compare();

/// Whether the records of runs hold their items' characteristics, which only a comparison that
/// reports discrepancies reads on the work part's side.
enum class ItemCharacteristics { kRead, kLeftOut };

/// A record for every run of the part whose id matches the filter, in the routing model's order.
/// Strict: the work part's runs lose their compare status, and broken runs of another part are
/// left out.
std::vector<run_data_t> UI_RUN_DISCREPANCY_collect_runs(
    Tag part, const std::string& filter, bool strict,
    ItemCharacteristics characteristics = ItemCharacteristics::kRead);
/// The site's RUN_COMPARE plug-in may give other runs of the compare part in place of these; a
/// list of the same length is taken as unchanged.
void UI_RUN_DISCREPANCY_call_compare_plugin(Tag compare_part, std::vector<run_data_t>& compare);
/// Compares the two sides, characteristics of matched items only when `report` is set.
run_discrepancy_data_t UI_RUN_DISCREPANCY_compare_run_lists(const std::vector<run_data_t>& compare,
                                                            const std::vector<run_data_t>& work,
                                                            bool report);
/// Compares the given runs with all runs of the work part, without their characteristics.
run_discrepancy_data_t UI_RUN_DISCREPANCY_compare_given_runs(const std::vector<run_data_t>& runs);

/// Compares the given runs with the work part's, and applies the results.
void UI_RUN_DISCREPANCY_compare_runs_against_work_part(const std::vector<run_data_t>& runs);
/// The same, the work part's objects of the reference-id map restricted by the set and the flag.
void UI_RUN_DISCREPANCY_compare_runs_against_work_part(const std::vector<run_data_t>& runs,
                                                       const std::set<Tag>& objects, bool flag);

/// Brings the results into the work part, and empties them. Unloads the compare part when asked.
void RUN_NAV_apply_compare_results(run_discrepancy_data_t* results, const RunRefIdMap& ref_ids,
                                   Tag compare_part, bool unload);
/// Without results, runs the interactive comparison first. Never unloads the work part.
void UI_RUN_NAV_apply_comparison(run_discrepancy_data_t* results);
/// As UI_RUN_NAV_apply_comparison, over the objects of the work part that the set and flag give.
void UI_RUN_NAV_apply_comparison_of_objects(const std::set<Tag>& objects,
                                            run_discrepancy_data_t* results, bool flag);
