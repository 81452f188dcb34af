// The journaled update as most commands run it: to the newest undo mark.
#pragma once

#include "host/journal/session.h"
#include "host/journal/update.h"

// Answers the number of objects that could not be updated.
inline int update_to_newest_mark() {
  return journaled<VQOpen::Update>().DoUpdate(unjournaled<VQOpen::Session>().GetNewestUndoMark());
}

inline void delete_and_update(Tag object) {
  journaled<VQOpen::Update>().AddToDeleteList(object);
  update_to_newest_mark();
}
