// Setting a component in the stock of the paths that run through it.
#pragma once

#include "host/system/tag.h"

namespace host {

// Undoes the component's port connections and answers the segments that run inside it, which stay
// marked as its interior, for a component that takes its place.
Tags unplug_from_stock(Tag part_occ);

}  // namespace host
