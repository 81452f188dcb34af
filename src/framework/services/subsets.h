// Worksets and their subsets, in which next-generation routing is done.
#pragma once

bool UI_ROUTE_is_work_part_subset();
bool UI_ROUTE_is_root_basic_workset();
bool UI_ROUTE_is_5hx_subset_work_part();

/// Works in the displayed workset's first logical design subset, or else in its first subset.
void UI_ROUTE_set_work_part_to_subset();
