// The messages of the piping tools: a missing routing preference, and the buttons of the piping
// rules' conflict dialogs.
#pragma once

#include <string_view>

#include "host/routing/piping.h"
#include "host/ui/messages.h"

/// Tells the user that a routing preference that a piping tool needs is missing or empty.
void DisplayPreferenceNotFoundMessage(std::string_view name);

/// The buttons of a conflict dialog, which answer as ConflictAnswer does.
MessageButtons PIP_UTL_get_conflict_dialog_buttons();
ConflictAnswer conflict_answer_of(Response response);
