// Delete of the electrical lists: the selected devices go, unless they are routed connections,
// assigned components, or harnesses and cables that hold devices that stay.
#pragma once

#include "host/routing/electrical/devices.h"

/// Deletes the devices selected in the list's navigator, a collapsed row standing for all below
/// it, under the visible mark "Delete", which stays whatever happens. Without the navigator
/// nothing is selected.
void UI_ELEC_delete_devices(KXS::Routing::Electrical::ListType list);
/// The same for the devices given, in that order, as they would be selected.
void delete_selected_devices(KXS::Routing::Electrical::ListType list, const Tags& selected);
