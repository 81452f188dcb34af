// How ports get their features.
#pragma once

#include "host/system/tag.h"

namespace host {

// One for each port that the part is qualified with and that has none yet.
void create_port_features(Tag part);

}  // namespace host
