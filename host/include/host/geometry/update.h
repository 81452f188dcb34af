// The update: deletes what is logged for deletion, then recomputes what is logged for update and
// everything downstream of it, parents first. Both lists are part of the model, so undo restores
// them.
#pragma once

#include <span>

#include "host/system/callbacks.h"
#include "host/system/tag.h"

// The null tag and dead objects are ignored.
void UPDATE_log_entity_to_update(Tag object);
void UPDATE_log_entity_to_delete(Tag object);
void UPDATE_log_entities_to_delete(std::span<const Tag> objects);

bool UPDATE_is_logged_for_delete(Tag object);
inline bool UPDATE_is_entity_logged_to_delete(Tag object) {
  return UPDATE_is_logged_for_delete(object);
}
/// True when nothing is logged at all.
bool UPDATE_is_list_empty();
bool UPDATE_is_in_update();

/// Answers how many objects could not be recomputed. They keep their values and are out of date.
int UPDATE_do_update();
inline int UPDATE_do_update_no_message() { return UPDATE_do_update(); }
/// Fired at the end of each update that ran, while UPDATE_is_in_update still answers true: what
/// its listeners log waits for the next update.
CallbackReason<>& UPDATE_done_reason();
/// Fired with what the update is about to delete, while it is all still there.
CallbackReason<const Tags&>& UPDATE_deleting_reason();
/// Only deletes; what the deletions disturb waits for the next update.
void UPDATE_do_delete_no_update();

/// True when the last attempt to recompute `object` failed.
bool RM_ask_out_of_date_state(Tag object);

namespace KXS::Routing {
inline bool IsLoggedToDelete(Tag object) { return UPDATE_is_logged_for_delete(object); }
}  // namespace KXS::Routing
