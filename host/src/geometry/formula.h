// The arithmetic of expressions, apart from any part.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

bool is_expression_name(std::string_view text);

// The text between the quotes, when the formula is one quoted string.
std::optional<std::string> string_literal(std::string_view formula);

// `value_of` is asked once about each name in the formula. Raises for bad syntax and for a result
// that is not finite.
double evaluate_formula(std::string_view formula,
                        const std::function<double(const std::string&)>& value_of);

}  // namespace host
