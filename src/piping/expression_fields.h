// The numeric fields of the piping dialogs: a text is a plain number or an expression of the work
// part, and one that is neither is refused with a message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// False, after telling the user why, for a text that is no valid expression.
bool piping_validate_expression(std::string_view text);

// A plain number as typed; any other text evaluated to a whole number. Nothing, after telling
// the user, when it is neither.
std::optional<std::string> piping_counter_field_value(std::string_view text);
// The number that the text stands for. Nothing, after telling the user, when it is none.
std::optional<double> piping_real_field_value(std::string_view text);
