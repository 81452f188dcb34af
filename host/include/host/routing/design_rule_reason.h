// Why a design-rule check runs.
#pragma once

// A button's category is such a reason too. Only those that are treated specially have names.
enum JA_ROUTE_CM_design_rule_reason : int {
  kReasonNoCheck = -1,
  kReasonDeletePath = 11,
  kReasonRemovePart = 14,
  kReasonInteractiveCheck = 17,
};
