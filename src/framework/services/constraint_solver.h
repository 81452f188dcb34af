// The availability test of the commands that need the assembly-constraint solver.
#pragma once

#include "framework/services/button_callback.h"

/// Answers whether the command may run; a refusal has told the user why.
bool UI_ROUTE_check_constraint_solver(const Button& button);

/// Tells the user why the solver is not active for the work part.
void UI_ROUTE_report_constraint_solver_reason(const KXS::UString& title);
