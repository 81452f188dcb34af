// The message box that tells what is wrong with an expression.
#include "host/ui/expression_errors.h"

#include "host/geometry/expressions.h"
#include "host/system/errors.h"
#include "host/ui/messages.h"

void EXP_display_error(Tag part, std::string_view text) {
  mtErrorDialog("Expression Error",
                {std::string{text}, ERROR_decode_translated(EXP_check_syntax(part, text))});
}
