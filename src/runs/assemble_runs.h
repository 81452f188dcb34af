// Assemble: replaces the runs of the displayed assembly by those of its sub-assembly parts.
#pragma once

#include <set>
#include <vector>

#include "host/system/tag.h"

/// The whole command, under the undo mark of its button.
void UI_RUN_NAV_assemble_runs_in_work_part();

/// Deletes the work part's runs with their items and the objects that these refer to.
void UI_RUN_NAV_delete_work_part_runs();
/// Blanks every occurrence of the part under the work part.
void UI_RUN_NAV_blank_part_occurrences(Tag work_part, Tag part);
/// Marks every run of the part as assembled.
void UI_RUN_NAV_mark_assemble_runs(Tag part);
/// Lists in the listing window the parts whose runs could not be brought in.
void UI_RUN_NAV_list_unloaded_parts(const std::vector<Tag>& parts);

/// Brings the runs of a sub-assembly part into the work part: 0 on success or when there was
/// nothing to copy, else the error code of the copy.
int UI_RUN_DISCREPANCY_assemble_runs(Tag part, bool assemble);
