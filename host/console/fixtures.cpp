// Fixtures that the model cannot take are refused as a mistake in the scenario.
#include "console/fixtures.h"

#include "host/system/errors.h"
#include "system/change_log.h"

namespace console {
namespace {

// An object of another kind than the verb takes, or a value out of its range: the verb's usage
// then says what it does take.
bool names_a_wrong_word(ErrorCode code) {
  return code == ErrorCode::kWrongObjectClass || code == ErrorCode::kInvalidArgument ||
         code == ErrorCode::kInvalidTag;
}

}  // namespace

void build_fixture(const std::function<void()>& build) {
  namespace change_log = host::change_log;
  const bool was_recording = change_log::is_recording();
  const change_log::Position before = change_log::checkpoint();
  const ScopeExit forget{[&] {
    if (!was_recording) change_log::stop();
  }};
  try {
    build();
  } catch (const KXS::Error::Severe& error) {
    change_log::roll_back_to(before);
    if (error.askCode() == ErrorCode::kInjectedFault) throw;
    if (names_a_wrong_word(error.askCode())) throw ArgumentMistake{{error.what()}};
    throw host::Mistake{error.what()};
  }
}

}  // namespace console
