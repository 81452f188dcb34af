// Expressions as routing uses them: for numbers alone.
#pragma once

#include <string_view>

#include "host/geometry/expressions.h"

namespace KXS::Routing {

// False too for a formula that is a string.
inline bool IsValidExpressionSyntax(Tag part, std::string_view text) {
  return EXP_is_valid_syntax(part, text) && !EXP_dissect_assignment(text).formula.starts_with('"');
}

// Of an assignment these take the formula alone.
inline Tag CreateSystemExpression(Tag part, std::string_view text) {
  return EXP_create_system_exp_tag(part, EXP_dissect_assignment(text).formula);
}
inline void EditExpression(Tag expression, std::string_view text) {
  EXP_edit_exp_tag(expression, text);
}

}  // namespace KXS::Routing
