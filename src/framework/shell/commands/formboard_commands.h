// The formboard commands: most are operations of the formboard component library.
#pragma once

#include "framework/services/button_callback.h"
#include "framework/services/companions.h"
#include "host/siblings/formboard.h"

/// Calls the formboard component library.
template <void (KXS::Formboard::IFormboardLibrary::*operation)()>
void formboard() {
  (UI_ROUTE_ask_tavlacomp_functions().*operation)();
}

/// Goes back to the application in which the work part was last saved, if that is another.
void update_formboard();
/// Edits the one preselected path-length label, or opens to make one.
void annotate_path_length(const Button& button);
