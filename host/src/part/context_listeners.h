// The listeners of the work part, as the console's checks see them.
#pragma once

#include "host/system/tag.h"

namespace host {

// The stored objects among the listeners, dead or alive, in the order in which they are told.
Tags listening_objects();

}  // namespace host
