// The Routing Preferences command.
#pragma once

void route_preferences();
