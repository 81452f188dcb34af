/*
 * Sets, deletes, shows and hides undo marks and rolls the session back to them. The calls that
 * change something are first noted in the journal, with marks spelt by their quoted names and
 * visibility as a word, and then passed to the UNDO_KX functions. Errors reported by setting a
 * mark or undoing to one are raised.
 */
#include "host/journal/session.h"

#include "host/system/errors.h"
#include "host/system/text.h"
#include "journal/call_text.h"
#include "system/observation.h"

namespace VQOpen {
namespace {

std::string name_of(MarkId mark) { return host::in_quotes(UNDO_KX_ask_mark_name(mark)); }

const char* word_for(MarkVisibility visibility) {
  return visibility == MarkVisibility::kVisible ? "visible" : "hidden";
}

}  // namespace

MarkId Session::SetUndoMark(MarkVisibility visibility, std::string_view name) const {
  note(host::spelt_call("SetUndoMark", [&] {
    return formatted("SetUndoMark(%s, %s)", word_for(visibility), host::in_quotes(name));
  }));
  ErrorCode error = ErrorCode::kOk;
  const MarkId mark = UNDO_KX_set_mark(visibility, name, &error);
  if (error != ErrorCode::kOk) ERROR_raise(error);
  return mark;
}

void Session::UndoToMark(MarkId mark) const {
  // The note comes before the undo, because its text asks for the mark's name.
  note(host::spelt_call("UndoToMark", [&] { return formatted("UndoToMark(%s)", name_of(mark)); }));
  if (const ErrorCode error = UNDO_KX_undo_to_mark(mark); error != ErrorCode::kOk) {
    ERROR_raise(error);
  }
}

void Session::DeleteUndoMark(MarkId mark) const {
  // The name is asked for while the mark still exists, so the note has to stay ahead of the
  // deletion.
  note(host::spelt_call("DeleteUndoMark",
                        [&] { return formatted("DeleteUndoMark(%s)", name_of(mark)); }));
  UNDO_KX_delete_mark(mark);
}

void Session::DeleteUndoMarksUpToMark(MarkId mark) const {
  note(host::spelt_call("DeleteUndoMarksUpToMark",
                        [&] { return formatted("DeleteUndoMarksUpToMark(%s)", name_of(mark)); }));
  UNDO_KX_delete_to_mark(mark);
}

void Session::SetUndoMarkVisibility(MarkId mark, MarkVisibility visibility) const {
  note(host::spelt_call("SetUndoMarkVisibility", [&] {
    return formatted("SetUndoMarkVisibility(%s, %s)", name_of(mark), word_for(visibility));
  }));
  UNDO_KX_set_mark_visibility(mark, visibility);
}

// Only reads, and unlike the other methods writes nothing to the journal.
MarkId Session::GetNewestUndoMark() const { return UNDO_KX_ask_latest_mark(); }

}  // namespace VQOpen
