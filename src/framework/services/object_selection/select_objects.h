// The routing object selection dialog, for callers inside the library.
#pragma once

#include <string>

#include "host/routing/route_objects.h"
#include "host/ui/response.h"
#include "lumvar/select_objects.h"

struct ObjectRequest {
  std::string title = "Routing Object Selection";
  std::string cue = "Select routing object(s)";
  RouteKinds kinds{};
  Scope scope = Scope::kWorkPart;
};

// `objects` start out selected. After OK they are what the user chose, as objects of the work part
// in order of tag, and are left highlighted; after any other response there are none.
// Keep `method` between calls, so that the dialog opens as it was left.
Response UI_ROUTE_select_objects(const ObjectRequest& request, RouteMethod& method, Tags& objects,
                                 ROUTE_sel_opt_s& options);
