// Lock Part: makes, changes or removes the mate that holds a part to the port it is connected to.
#pragma once

#include "host/system/tag.h"
#include "host/ui/response.h"

// Takes the place of the dialog while the constraint solver is active.
inline constexpr const char* kLockPartCommand = "KXS::RoutingUI::LockPartUI";

// With the null tag the user picks the port.
Response route_component_lock(Tag port = kNullTag);
