#include "host/journal/journal.h"

#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"

namespace KXS::JAM {
namespace {

host::Setting<bool> replaying{"journal-replay", false};

}  // namespace

// A scenario can fail any operation at the point "<class>.<operation>".
void Interface::note(std::string_view call) const {
  const std::string line = formatted("%s.%s", class_name_, call);
  host::fault_point(std::string_view{line}.substr(0, line.find_first_of(" (")));
  if (journaled_) host::write_to(host::Log::kJournal, line);
}

bool Autotest::IsEnabled() { return replaying.value; }

}  // namespace KXS::JAM
