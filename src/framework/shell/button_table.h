// What each routing button does.
#pragma once

#include "host/ui/menubar.h"

/// The function that runs the button through the executor; null for a button without a row.
ButtonAction find_button_action(ButtonId id);
