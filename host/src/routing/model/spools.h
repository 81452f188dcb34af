// Spools: the pieces in which a run is made in the shop.
#pragma once

#include <vector>

#include "host/system/tag.h"

namespace host {

// The run's members in connected groups, parted at the ports whose SPOOL_DELIMITER is 1. Groups
// and members come in the order in which they joined the run.
std::vector<Tags> find_spools(Tag run);

}  // namespace host
