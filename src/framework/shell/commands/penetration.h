// The two penetration buttons, whose commands belong to a separately licensed gadget.
#pragma once

/// Whether the gadget is active, or could be made so.
bool UI_ROUTE_activate_penetration_gadget();

void create_penetration_request();
void verify_penetration();
