// The routing object selection dialog itself, once the preselection has not settled the matter.
#pragma once

#include "framework/services/object_selection/select_objects.h"

// The arguments are those of UI_ROUTE_select_objects().
Response run_object_selection_dialog(const ObjectRequest& request, RouteMethod& method,
                                     Tags& objects, ROUTE_sel_opt_s& options);
