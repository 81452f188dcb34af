// What the run comparison offers the other routing libraries: their runs compared with the work
// part's, and what was found brought into the work part.
#pragma once

#include <set>

#include "host/routing/run_compare.h"
#include "lumvar/export.h"

/// Does nothing without runs. The runs are read, not kept.
LUMVAR_API void UI_RUN_DISCREPANCY_compare_runs_against_work_part(int count,
                                                                  const run_data_t* runs);
/// The same, the work part's objects that the items are found among restricted by the set when
/// `flag` is true.
LUMVAR_API void UI_RUN_DISCREPANCY_compare_runs_against_work_part(int count, const run_data_t* runs,
                                                                  const std::set<Tag>& objects,
                                                                  bool flag);
