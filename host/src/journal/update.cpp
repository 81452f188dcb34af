/*
 * Notes requests to update or delete objects in the journal and hands them to the update
 * functions, with DoUpdate running the update and returning its result.
 */
#include "host/journal/update.h"

#include "host/geometry/update.h"
#include "journal/call_text.h"

namespace VQOpen {

void Update::LogForUpdate(Tag object) const {
  note(host::journal_call("LogForUpdate", object));
  UPDATE_log_entity_to_update(object);
}

// A single object becomes a span of one.
void Update::AddToDeleteList(Tag object) const { AddToDeleteList(std::span{&object, 1}); }

void Update::AddToDeleteList(std::span<const Tag> objects) const {
  note(host::journal_call("AddToDeleteList", Tags{objects.begin(), objects.end()}));
  UPDATE_log_entities_to_delete(objects);
}

int Update::DoUpdate(MarkId mark) const {
  note(host::journal_call("DoUpdate", UNDO_KX_ask_mark_name(mark)));
  return UPDATE_do_update();
}

}  // namespace VQOpen
