// Wiring Preferences: the electrical settings of the current application view, which the electrical
// commands read when they run.
#pragma once

#include "host/ui/response.h"

/// Runs the dialog; answers how it ended: 0 Back, 1 Cancel, 2 OK.
int route_wiring_preferences();

/// Shows the menubar's buttons that create and edit components and connections while the view
/// allows the navigators' column data to be edited, and hides them otherwise. Nothing without a
/// current application view.
void UI_ROUTE_ELEC_update_menubar_buttons();
