// The two penetration buttons, whose commands belong to a separately licensed gadget.
#pragma once

#include "framework/services/button_callback.h"

bool can_manage_penetrations(const Button& button);
/// Whether the gadget is active, or could be made so.
bool UI_ROUTE_activate_penetration_gadget();

void create_penetration_request();
void verify_penetration();
