// Blanking and unblanking objects as a set.
#include "host/journal/display_manager.h"

#include "display/screen.h"
#include "journal/call_text.h"

namespace VQOpen {

void DisplayManager::BlankObjects(std::span<const Tag> objects) const {
  // One copy of the tags serves the journal, the loop and the callbacks. The reason fires after
  // the loop, so a callback finds the whole set blanked already.
  const Tags set{objects.begin(), objects.end()};
  note(host::journal_call("BlankObjects", set));
  for (const Tag object : set) host::set_blanked(object, true);
  DISPLAY_objects_blanked_reason().fire(set);
}

void DisplayManager::UnblankObjects(std::span<const Tag> objects) const {
  const Tags set{objects.begin(), objects.end()};
  note(host::journal_call("UnblankObjects", set));
  for (const Tag object : set) host::set_blanked(object, false);
  DISPLAY_objects_unblanked_reason().fire(set);
}

}  // namespace VQOpen

// The static is built on the first call, so code that registers during static initialisation finds
// it ready whatever order the files start in.
CallbackReason<const Tags&>& DISPLAY_objects_blanked_reason() {
  static CallbackReason<const Tags&> reason;
  return reason;
}

CallbackReason<const Tags&>& DISPLAY_objects_unblanked_reason() {
  static CallbackReason<const Tags&> reason;
  return reason;
}
