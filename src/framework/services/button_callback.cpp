// The executor: every button's command runs here, under an undo mark, before the design-rule check.
#include "framework/services/button_callback.h"

#include "host/part/deferred_logging.h"
#include "host/routing/application_view.h"
#include "host/system/errors.h"
#include "host/ui/brackets.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"
#include "lumvar/checks.h"

namespace {

// Does not nest: a button that runs inside another switches deferred logging back on for both.
class ImmediateLogging : Guard {
  using Controller = KXS::Part::DeferredObjectLoggingController;

 public:
  ImmediateLogging() { Controller::m_loggingDeferredOjectsDisabled = true; }
  ~ImmediateLogging() { Controller::m_loggingDeferredOjectsDisabled = false; }
};

MarkId set_mark(const std::string& label) {
  ErrorCode error = ErrorCode::kOk;
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, label, &error);
  if (error != ErrorCode::kOk) ERROR_raise(error, "Failed to set mark");
  return mark;
}

void delete_mark(MarkId mark) {
  const bool deleted = UNDO_KX_delete_mark(mark);
  ERROR_assert(deleted, "error == UNDO_KX_REQ_OK");
}

// Counts on the mark outliving the undo, since delete_mark asserts that there was something to
// delete. The caller therefore makes sure beforehand that the mark exists.
void undo_failed_command(MarkId mark) {
  if (const ErrorCode error = UNDO_KX_undo_to_mark(mark); error != ErrorCode::kOk) {
    ERROR_severe(error, "Failed to undo after error");
  }
  delete_mark(mark);
}

// The two codes named here are shown with their own translated message under the button's label.
// Any other code gets the general message that the operation was undone.
void report_failure(const std::string& label, ErrorCode code) {
  if (code == ErrorCode::kRouteOperationRefused || code == ErrorCode::kRouteDataNotLoaded) {
    mtErrorDialog(label, {ERROR_decode_translated(code)});
  } else {
    UI_ROUTE_show_undo_error(label);
  }
}

// The mark serves only to undo a failure. A command that wants an undo step sets its own.
void execute_under_mark(const Button& button) {
  const std::string label = UI_ROUTE_ask_button_label(button);
  const MarkId mark = set_mark(label);
  try {
    button.Execute();
  } catch (const std::exception& caught) {
    const auto error = KXS::Error::Severe::Convert(caught);
    // The command may have removed the mark itself. Then there is no state to go back to, so the
    // error goes on to the caller instead of being reported here, and the design-rule check is
    // skipped.
    if (!UNDO_KX_ask_mark_exist(mark)) error.Rethrow();
    undo_failed_command(mark);
    report_failure(label, error.askCode());
    // A normal return: the design-rule check still follows a command that failed and was undone.
    return;
  }
  // A successful command may also have used up the mark, and deleting it again would trip the
  // assertion in delete_mark.
  if (UNDO_KX_ask_mark_exist(mark)) delete_mark(mark);
}

// Reasons in the wire-routing range, both ends included, are checked only if the current
// application view reports errors. Outside that range every reason except kReasonNoCheck is
// checked.
bool is_checked(JA_ROUTE_CM_design_rule_reason category) {
  if (category >= kReasonFirstWireRouting && category <= kReasonLastWireRouting) {
    return ROUTE_ask_app_view_report_errors(ROUTE_ask_current_app_view());
  }
  return category != kReasonNoCheck;
}

}  // namespace

void UI_ROUTE_run_button_callback(const Button& button) {
  if (!button.IsAvailable()) return;

  // Lives to the end of the function, so it covers the check as well as the command, and its
  // destructor also runs when an error leaves the command.
  const ImmediateLogging logging;
  execute_under_mark(button);
  if (const auto category = button.GetCategory(); is_checked(category)) {
    // Opened only once the command is over, so the bracket encloses the check alone.
    const SpecialBracket bracket;
    UI_ROUTE_check_concurrent(category);
  }
}

KXS::UString UI_ROUTE_ask_button_label(const Button& button) {
  return MB_ask_translated_label(button.GetButtonId());
}

void UI_ROUTE_show_undo_error(std::string_view label) {
  mtErrorDialog(
      "Error Encountered",
      {std::string{label},
       "This operation encountered an error, causing \nan undo to be performed. You may "
       "safely \ncontinue with the session; please report this\nas an VQ Routing problem"});
}
