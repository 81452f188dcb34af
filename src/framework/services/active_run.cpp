// The run along which the user routes.
#include "framework/services/active_run.h"

#include "host/part/context.h"
#include "host/routing/runs.h"
#include "host/ui/application_id.h"

// Gates the lookup below: outside the two applications it returns the null tag before the work
// part or its routing data is asked for.
bool is_in_run_application() {
  return APP_is_current_application(ApplicationId::kMechanicalRouting) ||
         APP_is_current_application(ApplicationId::kLogicalRouting);
}

Tag active_run_in_work_part() {
  if (!is_in_run_application()) return kNullTag;
  return ROUTE_get_mech_data_root(CONTEXT_ask_work_part()).active_run;
}
