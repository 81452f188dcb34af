/*
 * Decides whether a command that needs the assembly-constraint solver may run on the work part.
 * The check asks first whether the solver is active, then whether the used arrangement ignores
 * constraints, and then leaves stock and port conversion to two further tests. The first refusal
 * ends it, so later tests can rely on the earlier ones having passed.
 */
#include "framework/services/constraint_solver.h"

#include "framework/services/command_entry.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/routing/solver.h"
#include "host/ui/messages.h"

namespace {

// A reason without a case of its own gives an empty list, which the caller takes as nothing to
// show.
std::vector<std::string> explain(SolverReason reason) {
  const std::string convert = "Convert the part using:";
  const std::string menu_path = "Assemblies->Component Position->Convert Mating Conditions";
  switch (reason) {
    case SolverReason::kPartiallyLoaded:
      return {"Part is only partially loaded.  Please fully load the part."};
    case SolverReason::kStockComponent:
      return {"Work part is a Stock Component.",
              "This functionality cannot be used in a Stock Component part."};
    case SolverReason::kNotConvertedFromVq5:
      return {"Work part has not been converted from VQ 5.", convert, menu_path};
    case SolverReason::kNotConverted:
      return {"Work part has not been converted.", convert, menu_path};
    case SolverReason::kNotEnabled:
      return {
          "Assemblies Constraints are not enabled, they are required to use this functionality.",
          "To enable this dialog, set the Assemblies Positioning interaction preference to "
          "Assembly Constraints."};
    default:
      return {};
  }
}

}  // namespace

bool UI_ROUTE_check_constraint_solver(const Button& button) {
  const Tag work_part = CONTEXT_ask_work_part();
  if (!ROUTE_is_zrk3_active(work_part)) {
    UI_ROUTE_report_constraint_solver_reason(UI_ROUTE_ask_button_label(button));
    return false;
  }
  if (CONFG_is_used_arrangement_ignoring_constraints()) {
    UI_ROUTE_report_constraints_ignored();
    return false;
  }
  // The port test runs only when the stock test has passed.
  return UI_ROUTE_check_stock_conversion(work_part) && UI_ROUTE_check_port_conversion(work_part);
}

void UI_ROUTE_report_constraint_solver_reason(const KXS::UString& title) {
  // The reason is asked for here and not passed in, so the dialog tells of the work part as it is
  // at this call.
  const std::vector<std::string> lines =
      explain(ROUTE_zrk3_ask_active_reason(CONTEXT_ask_work_part()));
  if (!lines.empty()) mtErrorDialog(title, lines);
}
