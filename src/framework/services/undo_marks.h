// Undo marks through the journal: setting, undoing to, and hiding one so that two steps make one.
#pragma once

#include <string_view>

#include "host/undo/undo.h"

// A visible undo mark. A failure to set one ends the command.
MarkId set_visible_undo_mark(std::string_view name);

// A visible undo mark through the journal; a failure raises its code with "cannot set UNDO mark
// for " and `what`.
MarkId set_journaled_undo_mark(std::string_view name, std::string_view what);

/// Undoes to the mark. An error passes on.
void UI_ROUTE_undo_to_mark(MarkId mark);

void UI_ENAV_ja_set_undo_mark_visibility(MarkId mark, MarkVisibility visibility);
// Hides the mark that follows `mark`, if there is one, so that the two make one step of undo.
void UI_ROUTE_hide_next_undo_mark(MarkId mark);
