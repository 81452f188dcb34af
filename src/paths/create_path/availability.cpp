// When the button of Create Path may be pressed.
#include "framework/services/constraint_solver.h"
#include "host/part/context.h"
#include "host/routing/solver.h"
#include "host/ui/messages.h"
#include "paths/create_path/create_path.h"

// Asks for the solver reason of the work part and turns it into a yes or no for the button. An
// active solver is refused with a dialog naming the commands to use instead, three other reasons
// are refused through a shared report, and the rest are allowed.
bool can_create_path(const Button& button) {
  const KXS::UString title = UI_ROUTE_ask_button_label(button);
  switch (ROUTE_zrk3_ask_active_reason(CONTEXT_ask_work_part())) {
    case SolverReason::kActive:
      mtErrorDialog(title, {"Assemblies Positioning is active.",
                            "Create Path cannot be used to create or edit paths.",
                            "Use Create Linear Path and Spline Path to create or edit paths."});
      return false;
    case SolverReason::kPartiallyLoaded:
    case SolverReason::kStockComponent:
    case SolverReason::kNotConvertedFromVq5:
      UI_ROUTE_report_constraint_solver_reason(title);
      return false;
    default:
      return true;
  }
}
