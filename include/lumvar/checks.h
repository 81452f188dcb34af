// The design-rule checks that other libraries can run.
#pragma once

#include "host/routing/design_rule_reason.h"
#include "host/system/tag.h"
#include "lumvar/export.h"

// Checks the objects that commands have logged since the last check, and shows any violations.
LUMVAR_API void UI_ROUTE_check_concurrent(JA_ROUTE_CM_design_rule_reason reason);

// Writes a summary of the violations to the listing window.
LUMVAR_API void UI_RULE_list_violation_summary(int count, const Tag* violations, int option);
