// Formulas, read by muparser.
#include "geometry/formula.h"

#include <muParser.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "host/system/errors.h"
#include "host/system/text.h"

namespace host {
namespace {

// Turns formula text into a number. evaluate_formula takes a plain number directly, refuses blank
// or quoted text, and leaves the rest to muparser, asking `value_of` for each name. Failures are
// raised as expression error codes with the formula in the message.
[[noreturn]] void refuse(ErrorCode code, std::string_view formula) {
  ERROR_raise(code, formatted("%s: %s", ERROR_decode(code), formula));
}

double parse_and_evaluate(std::string_view formula,
                          const std::function<double(const std::string&)>& value_of) {
  mu::Parser parser;
  parser.SetExpr(std::string{formula});
  const mu::varmap_type names = parser.GetUsedVar();
  // The names come as a map, so "a*a + b" asks for a only once.
  for (const auto& entry : names) parser.DefineConst(entry.first, value_of(entry.first));
  const double value = parser.Eval();
  // muparser accepts several results separated by commas, such as "1, 2". A formula must have
  // exactly one.
  if (parser.GetNumResults() != 1) refuse(ErrorCode::kExpressionSyntax, formula);
  return value;
}

}  // namespace

bool is_expression_name(std::string_view text) {
  const auto is_name_character = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  return !text.empty() && !std::isdigit(static_cast<unsigned char>(text.front())) &&
         std::ranges::all_of(text, is_name_character);
}

std::optional<std::string> string_literal(std::string_view formula) {
  // The second quote must be the last character, so a lone quote and "a" + "b" are not literals.
  if (!formula.starts_with('"') || formula.find('"', 1) != formula.size() - 1) return std::nullopt;
  return std::string{formula.substr(1, formula.size() - 2)};
}

double evaluate_formula(std::string_view formula,
                        const std::function<double(const std::string&)>& value_of) {
  if (const std::optional<double> number = parse_real(formula)) return *number;
  // A blank formula, such as a field left empty, is no expression: refused without a parser.
  const bool blank = std::ranges::all_of(formula, [](unsigned char c) { return std::isspace(c); });
  if (blank || formula.find('"') != formula.npos) refuse(ErrorCode::kExpressionSyntax, formula);
  try {
    const double value = parse_and_evaluate(formula, value_of);
    // Raised inside the try, yet the catch takes only muparser's errors, so this code and those
    // from `value_of` reach the caller unchanged.
    if (!std::isfinite(value)) refuse(ErrorCode::kExpressionNotFinite, formula);
    return value;
  } catch (const mu::ParserError&) {
    refuse(ErrorCode::kExpressionSyntax, formula);
  }
}

}  // namespace host
