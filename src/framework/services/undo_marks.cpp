// Undo marks through the journal.
#include "framework/services/undo_marks.h"

#include "host/journal/session.h"
#include "host/system/errors.h"
#include "host/system/text.h"

// Sets, shows, hides and returns to undo marks by way of the journaled session. The two setters
// make the same visible mark and differ in the errors they catch and the text they raise, always
// keeping the original code. ERROR_raise leaves by raising, so no return follows it.
MarkId set_visible_undo_mark(std::string_view name) {
  try {
    return journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, name);
  } catch (const KXS::Error::Severe& error) {
    ERROR_raise(error.askCode(), "UNDO_KX_set_mark fatal error");
  }
}

MarkId set_journaled_undo_mark(std::string_view name, std::string_view what) {
  try {
    return journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, name);
  } catch (const KXS::Error::Exception& error) {
    ERROR_raise(error.askCode(), formatted("cannot set UNDO mark for %s", what));
  }
}

void UI_ROUTE_undo_to_mark(MarkId mark) { journaled<VQOpen::Session>().UndoToMark(mark); }

void UI_ENAV_ja_set_undo_mark_visibility(MarkId mark, MarkVisibility visibility) {
  journaled<VQOpen::Session>().SetUndoMarkVisibility(mark, visibility);
}

void UI_ROUTE_hide_next_undo_mark(MarkId mark) {
  // The mark may be gone by now, so its existence is checked before its successor is asked for.
  if (mark == kNoMark || !UNDO_KX_ask_mark_exist(mark)) return;
  if (const MarkId next = UNDO_KX_ask_next_mark(mark); next != kNoMark) {
    UI_ENAV_ja_set_undo_mark_visibility(next, MarkVisibility::kHidden);
  }
}
