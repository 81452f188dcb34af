// Listings of the current application view, and of the runs that an object is in.
#pragma once

#include "host/system/tag.h"

void UI_ROUTE_info_app_view();

// Raises for an object of a kind that cannot be in a run.
void UI_ROUTE_info_owning_runs(Tag object);
// The button's command: the same for the one preselected object, which is then deselected.
void list_owning_runs_of_preselection();
