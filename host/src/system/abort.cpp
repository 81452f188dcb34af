// The stop request. The user asks to stop at a poll through the answer point "Stop": each poll
// while a return is registered takes one answer, and "yes" is the user pressing the stop button.
#include "host/system/abort.h"

#include "system/observation.h"
#include "system/settings.h"

namespace {

int registered_returns = 0;
bool stop_requested = false;

const host::Balance kReturnBalance{"abort returns", [] { return registered_returns; }};

bool user_presses_stop() {
  const auto answer = host::scripted_answer("Stop");
  return answer && host::parse_switch(*answer).value_or(false);
}

}  // namespace

void ABORT_register_return() { ++registered_returns; }

void ABORT_unregister_return() {
  if (--registered_returns == 0) stop_requested = false;
}

bool ABORT_ask_flag_status() {
  if (registered_returns == 0) return false;
  if (!stop_requested) stop_requested = user_presses_stop();
  return stop_requested;
}

void ABORT_clear_abort() { stop_requested = false; }
