// Small services of the user interface that several commands share.
#pragma once

#include <string_view>

#include "host/undo/undo.h"

namespace KXS {
class TL_tree_list;
}

// True when a command may start now.
bool UI_ROUTE_is_ui_idle();

// A visible undo mark, set through the journal. A failure to set one ends the command.
MarkId set_visible_undo_mark(std::string_view name);

/// Undoes to the mark through the journal. An error passes on.
void UI_ROUTE_undo_to_mark(MarkId mark);

void UI_ENAV_ja_set_undo_mark_visibility(MarkId mark, MarkVisibility visibility);
// Hides the mark that follows `mark`, if there is one, so that the two make one step of undo.
void UI_ROUTE_hide_next_undo_mark(MarkId mark);

// `tree` may be null.
void UI_ROUTE_expand_all_tree_items(const KXS::TL_tree_list* tree);

// Below, at or above 0, as for strcmp; numbers within the names go by value, so F2 is before F10.
int UI_RLIST_compare_num_strings(std::string_view first, std::string_view second);
