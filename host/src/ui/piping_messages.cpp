// The piping tools' messages. The routing model tells of a missing preference through the warning
// installed here.
#include "host/ui/piping_messages.h"

#include <string>

#include "routing/piping/user_preferences.h"

namespace {

[[maybe_unused]] const bool warning_installed =
    (host::set_missing_preference_warning(&DisplayPreferenceNotFoundMessage), true);

}  // namespace

void DisplayPreferenceNotFoundMessage(std::string_view name) {
  mtWarningDialog("Routing Preferences",
                  {"The routing preference is missing or empty:", std::string{name}});
}

MessageButtons PIP_UTL_get_conflict_dialog_buttons() {
  return {{"Continue", response_of(static_cast<int>(ConflictAnswer::kGoOn))},
          {"No More Messages", response_of(static_cast<int>(ConflictAnswer::kNoMoreDialogs))},
          {"Stop", response_of(static_cast<int>(ConflictAnswer::kStop))}};
}

ConflictAnswer conflict_answer_of(Response response) {
  const int answer = static_cast<int>(response);
  const bool is_button = answer >= static_cast<int>(ConflictAnswer::kGoOn) &&
                         answer <= static_cast<int>(ConflictAnswer::kStop);
  return is_button ? ConflictAnswer{answer} : ConflictAnswer::kStop;
}
