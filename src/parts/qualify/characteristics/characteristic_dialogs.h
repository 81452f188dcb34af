// The two dialogs of Qualify Part that edit characteristics.
#pragma once

#include "host/system/tag.h"
#include "host/ui/response.h"

// How the characteristics dialog of an object ends when its changes stay.
inline constexpr Response kCharacteristicsKept = response_of(0);

// The characteristics of one object. Answers kCharacteristicsKept, or kCancel after taking every
// change back.
Response route_assign_port_charx(Tag object);

// The work part's descriptors. What was applied or deleted stays, whatever the answer.
Response route_descriptor_charx_dialog();
