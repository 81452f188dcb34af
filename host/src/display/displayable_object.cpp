// The journaled interface of whatever the graphics window shows.
#include "host/journal/displayable_object.h"

#include "host/display/redraw.h"
#include "host/system/objects.h"
#include "journal/call_text.h"

namespace VQOpen {

void DisplayableObject::RedisplayObject(Tag object) const {
  // Noted before the tag is read, so a call that raises for a dead object is in the journal all
  // the same.
  note(host::journal_call("RedisplayObject", object));
  DSS_REGEN_regen_object(om::read(object).tag());
}

void DisplayableObject::SetLineFont(Tag object, LineFont font) const {
  note(host::journal_call("SetLineFont", object, font));
  DSS_REGEN_regen_object(object);
}

void DisplayableObject::Unblank(Tag object) const {
  note(host::journal_call("Unblank", object));
  // Unlike the display manager's set, this also tells of an occurrence whose blank status really
  // changed.
  gt315s(object);
}

}  // namespace VQOpen
