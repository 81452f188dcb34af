// Clock Part: turns a part about the axis of a connected port, in steps of the port's increment.
#pragma once

#include "host/system/tag.h"
#include "host/ui/response.h"

// With the null tag the user picks the port. On a given port, Back and Cancel leave the part as it
// was last turned: the caller places it again or undoes.
Response route_component_clock(Tag port = kNullTag);
