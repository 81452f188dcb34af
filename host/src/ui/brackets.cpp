// The brackets in which commands run. They form one stack, so they must nest.
#include "host/ui/brackets.h"

#include <algorithm>

#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/observation.h"
#include "ui/brackets.h"

namespace {

constexpr std::string_view kSpecial = "special";
constexpr std::string_view kException = "exception";
constexpr std::string_view kGlobalDialog = "global dialog";

std::vector<std::string> brackets;
// Reports how many brackets are open at the moment it is asked.
const host::Balance balance{"brackets", [] { return static_cast<int>(brackets.size()); }};

void open_bracket(std::string_view bracket) { brackets.emplace_back(bracket); }

void close_bracket(std::string_view bracket) {
  // With "special" and then "exception" open, closing "special" fails the assertion and pops
  // nothing, since only the innermost may close.
  if (brackets.empty() || brackets.back() != bracket) {
    return ERROR_assertion_failed(formatted("The innermost bracket is not: %s", bracket));
  }
  brackets.pop_back();
}

// The type is part of the name, so the end of one user exit cannot close another type's.
std::string user_exit(UserExitType type) { return formatted("user exit %d", type); }

}  // namespace

const std::vector<std::string>& host::open_brackets() { return brackets; }

void kxUIbeginSpecial() { open_bracket(kSpecial); }
void kxUIendSpecial() { close_bracket(kSpecial); }
// Looks through the whole stack: special mode still holds while other brackets are open inside it.
bool kxUIifSpecial() { return std::ranges::find(brackets, kSpecial) != brackets.end(); }
void kxUIbeginException() { open_bracket(kException); }
void kxUIendException() { close_bracket(kException); }
void kxUIbeginUserExit(UserExitType type) { open_bracket(user_exit(type)); }
void kxUIendUserExit(UserExitType type) { close_bracket(user_exit(type)); }

// Runs the action once and returns, without waiting for events.
void UI_APP_event_loop(const UiAction& action) { action(); }

void KXUI_enter_global_da2(void (*event_loop)(const UiAction&), const UiAction& action, UiHook lock,
                           UiHook unlock) {
  open_bracket(kGlobalDialog);
  // Set up before the lock is tried, so the bracket closes even when the lock is refused.
  const ScopeExit close{[] { close_bracket(kGlobalDialog); }};
  if (lock() != kUiHookDone) return;
  // Reached only with the lock held, so a refused lock is not released. Guards run in reverse
  // order: unlocking comes before the bracket closes.
  const ScopeExit release{unlock};
  event_loop(action);
}
