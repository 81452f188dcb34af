/*
 * Writes journaled operations to the journal log, after giving a scripted failure the chance to
 * stop each one.
 */
#include "host/journal/journal.h"

#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"

namespace KXS::JAM {
namespace {

host::Setting<bool> replaying{"journal-replay", false};

}  // namespace

// A scenario can fail any operation at the point "<class>.<operation>".
bool Interface::is_kept(std::string_view operation) const {
  // Comes before the journaling test, so scripted failures also strike when nothing reads the
  // journal.
  if (host::has_scripted_failures()) host::fault_point(formatted("%s.%s", class_name_, operation));
  return journaled_ && host::is_log_read(host::Log::kJournal);
}

void Interface::write(std::string_view call) const {
  host::write_to(host::Log::kJournal, formatted("%s.%s", class_name_, call));
}

void Interface::note(std::string_view call) const {
  // The operation name ends at the first space or bracket: "SetWork (5)" gives "SetWork". With
  // neither present, the whole call is the name.
  if (is_kept(call.substr(0, call.find_first_of(" (")))) write(call);
}

bool Autotest::IsEnabled() { return replaying.value; }

}  // namespace KXS::JAM
