// The availability tests that depend on the assembly-constraint solver.
#include "framework/services/command_entry.h"
#include "framework/services/validation.h"
#include "framework/shell/preconditions/availability.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/solver.h"
#include "host/routing/switches.h"
#include "host/system/runtime_environment.h"
#include "host/ui/messages.h"

namespace {

// An empty result means that there is nothing to tell, and the caller then opens no dialog.
// Otherwise each string is one line of the message.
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

// Asked afresh on each call, so the answer follows a change of the work part.
SolverReason solver_reason() { return ROUTE_zrk3_ask_active_reason(CONTEXT_ask_work_part()); }

// Three reasons stop the command with a message. The others pass silently, among them
// kNotConverted and kNotEnabled, since paths can be edited without the solver.
bool can_edit_paths_with_or_without_solver(const Button& button) {
  switch (solver_reason()) {
    case SolverReason::kPartiallyLoaded:
    case SolverReason::kStockComponent:
    case SolverReason::kNotConvertedFromVq5:
      UI_ROUTE_report_constraint_solver_reason(UI_ROUTE_ask_button_label(button));
      return false;
    default:
      return true;
  }
}

// A site may go on working with the mating conditions of parts that it has not converted.
bool keeps_mating_conditions() {
  // All three must hold: the work part is no subset, it is unconverted for the plain reason rather
  // than kNotConvertedFromVq5, and the site has set the environment variable.
  return !KXS::PART_part::IsSubset(CONTEXT_ask_work_part()) &&
         solver_reason() == SolverReason::kNotConverted &&
         KXS::Routing::EnvironmentVariable::IsMatingConditionsSet();
}

}  // namespace

// The checks run from the solver to the arrangement to the conversions, and the first that fails
// ends the test, so the user is not told of several problems at once. Ports are not checked when
// the stock conversion fails.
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
  return UI_ROUTE_check_stock_conversion(work_part) && UI_ROUTE_check_port_conversion(work_part);
}

void UI_ROUTE_report_constraint_solver_reason(const KXS::UString& title) {
  // The reason is looked up here again instead of being passed in, so callers supply just the
  // title.
  const std::vector<std::string> lines = explain(solver_reason());
  if (!lines.empty()) mtErrorDialog(title, lines);
}

bool can_create_path(const Button& button) {
  if (!UI_ROUTE_validate_button(button)) return false;
  // Here an active solver is the obstacle: it leads to the message below, which names the commands
  // to use instead. With any other reason the shared test decides.
  if (solver_reason() != SolverReason::kActive)
    return can_edit_paths_with_or_without_solver(button);
  mtErrorDialog(
      UI_ROUTE_ask_button_label(button),
      {"Assemblies Positioning is active.", "Create Path cannot be used to create or edit paths.",
       "Use Create Linear Path and Spline Path to create or edit paths."});
  return false;
}

// Differs from can_create_path in that an active solver is no obstacle, because the shared test
// lets kActive through.
bool can_transform_path(const Button& button) {
  return UI_ROUTE_validate_button(button) && can_edit_paths_with_or_without_solver(button);
}

bool can_subdivide_segment(const Button& button) {
  // The mating conditions are asked about first because the solver check reports what it finds. A
  // site that keeps them gets the command without seeing that message.
  return validate_button_in_any_model(button) &&
         (keeps_mating_conditions() || UI_ROUTE_check_constraint_solver(button));
}

bool can_adopt_to_5hx(const Button& button) {
  // With the switch off, neither of the checks after it runs.
  return RTENV_is_5hx_routing_enabled() && UI_ROUTE_validate_button(button) &&
         UI_ROUTE_check_constraint_solver(button);
}
