// The journaled interface of whatever the graphics window shows.
#include "host/journal/displayable_object.h"

#include "host/display/redraw.h"
#include "host/system/objects.h"
#include "host/system/text.h"

namespace VQOpen {

void DisplayableObject::RedisplayObject(Tag object) const {
  note(formatted("RedisplayObject(%s)", om::label(object)));
  DSS_REGEN_regen_object(om::read(object).tag());
}

void DisplayableObject::SetLineFont(Tag object, LineFont font) const {
  note(formatted("SetLineFont(%s, %d)", om::label(object), font));
  DSS_REGEN_regen_object(object);
}

void DisplayableObject::Unblank(Tag object) const {
  note(formatted("Unblank(%s)", om::label(object)));
  gt315s(object);
}

}  // namespace VQOpen
