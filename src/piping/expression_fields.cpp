// Checking and evaluating what the user types into the piping dialogs' numeric fields.
#include "piping/expression_fields.h"

#include <cmath>
#include <limits>

#include "host/geometry/expressions.h"
#include "host/part/entity_types.h"
#include "host/system/errors.h"
#include "host/ui/messages.h"
#include "piping/counter_numbers.h"

namespace {

// Turns what was typed into a value, or shows an error dialog and returns nothing. The syntax
// check comes first and the evaluation in the work part second, and the field functions build on
// both. The step that finds a failure also tells the user, so a caller only has to test for an
// empty result and should not report it again.
constexpr char kTitle[] = "Invalid Expression Value";

void tell_invalid(ErrorCode error) {
  std::string reason = ERROR_decode(error);
  if (reason.empty()) reason = "Unknown Error";
  mtErrorDialog(kTitle, {"Invalid expression entered.", "Error message is:", reason});
}

std::optional<double> evaluated(std::string_view text) {
  if (!piping_validate_expression(text)) return std::nullopt;
  try {
    return EXP_ask_value_of_exp_str(RM_ask_current_part(), text);
  } catch (const std::exception&) {
    // Text can pass the syntax check and still fail to give a number.
    tell_invalid(ErrorCode::kExpressionIsNoNumber);
    return std::nullopt;
  }
}

}  // namespace

bool piping_validate_expression(std::string_view text) {
  const ErrorCode error = EXP_check_syntax(RM_ask_current_part(), text);
  if (error == ErrorCode::kOk) return true;
  tell_invalid(error);
  return false;
}

std::optional<std::string> piping_counter_field_value(std::string_view text) {
  // Returned before any evaluation, which would turn "007" into "7" and lose the width.
  if (is_plain_number(text)) return std::string{text};
  const std::optional<double> value = evaluated(text);
  if (!value) return std::nullopt;
  // A counter number is a whole number of no more than nineteen digits.
  constexpr double kBeyondCounters = static_cast<double>(std::numeric_limits<long long>::max());
  // The limit rounds up to 2 to the power 63 as a double, hence >=, which keeps out values that
  // the cast below could not hold. NaN fails the first comparison, as it differs even from itself.
  if (*value != std::floor(*value) || *value < 0 || *value >= kBeyondCounters) {
    tell_invalid(ErrorCode::kExpressionIsNoNumber);
    return std::nullopt;
  }
  return std::to_string(static_cast<long long>(*value));
}

std::optional<double> piping_real_field_value(std::string_view text) { return evaluated(text); }
