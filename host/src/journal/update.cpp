#include "host/journal/update.h"

#include "host/geometry/update.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "system/observation.h"

namespace VQOpen {

void Update::LogForUpdate(Tag object) const {
  note(formatted("LogForUpdate(%s)", om::label(object)));
  UPDATE_log_entity_to_update(object);
}

void Update::AddToDeleteList(Tag object) const { AddToDeleteList(std::span{&object, 1}); }

void Update::AddToDeleteList(std::span<const Tag> objects) const {
  note(formatted("AddToDeleteList(%s)", host::labels_of({objects.begin(), objects.end()})));
  UPDATE_log_entities_to_delete(objects);
}

int Update::DoUpdate(MarkId mark) const {
  note(formatted("DoUpdate(%s)", host::in_quotes(UNDO_KX_ask_mark_name(mark))));
  return UPDATE_do_update();
}

}  // namespace VQOpen
