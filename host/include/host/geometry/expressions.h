// Expressions: named formulas of a part. A formula is arithmetic over numbers and the names of the
// part's other expressions, or one quoted string. An assignment is "name = formula".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/system/error_codes.h"
#include "host/system/tag.h"

/// What an expression measures, which decides its unit.
enum class MeasureKind { kLength = 0, kAngle = 7 };

/// A name that every formula may use. It is 0 except in the offset of a route offset point.
inline constexpr std::string_view kMaxPathStockDiameter = "MAX_PATH_STOCK_DIA";

/// kOk when `text`, a formula or an assignment, can be evaluated in `part`; otherwise the error.
ErrorCode EXP_check_syntax(Tag part, std::string_view text);
inline bool EXP_is_valid_syntax(Tag part, std::string_view text) {
  return EXP_check_syntax(part, text) == ErrorCode::kOk;
}
/// Raises for a text that is not valid or that is a string.
double EXP_ask_value_of_exp_str(Tag part, std::string_view text, double max_stock_diameter = 0.0);

/// Of an assignment, or of a formula, which gets the next free name "p<number>". Raises for a text
/// that is not valid and for a name that is taken.
Tag EXP_create_system_exp_tag(Tag part, std::string_view text,
                              MeasureKind measure = MeasureKind::kLength);
inline Tag EXP_qv_create_exp(Tag part, std::string_view text) {
  return EXP_create_system_exp_tag(part, text);
}
/// `base` and a number, such that no expression of `part` has that name.
std::string EXP_create_system_name(Tag part, std::string_view base);

/// Takes a formula, or that of an assignment, and logs the expression for update. Raises for a text
/// that is not valid or that would make the expression depend on itself.
void EXP_edit_exp_tag(Tag expression, std::string_view text);
/// Raises while another expression uses it. Its scalars keep their values.
void EXP_delete_exp(Tag expression);

/// The null tag when there is none. Names are case-sensitive.
Tag EXP_find_exp(Tag part, std::string_view name);
Tags EXP_ask_exps_of_part(Tag part);
/// Raises for a string.
double EXP_ask_value_of_exp(Tag expression);
/// Nothing for a number.
std::optional<std::string> EXP_ask_string_value_of_exp(Tag expression);
/// "name=formula".
std::string EXP_ask_exp_string(Tag expression);
MeasureKind EXP_ask_measure(Tag expression);

struct Assignment {
  std::string name;  ///< empty when the text is only a formula
  std::string formula;
};

Assignment EXP_dissect_assignment(std::string_view text);
inline std::string EXP_ask_formula(Tag expression) {
  return EXP_dissect_assignment(EXP_ask_exp_string(expression)).formula;
}
