// The floor of Characteristic Search over a whole library: the least work through the host's own
// operations that gives the same filters and matches, with no dialog and no command.
#pragma once

#include "floors.h"

namespace bench {

// The placed valve's characteristics that the part library uses, as rows; one walk of the library
// for the entries that share them but the part number, as rows of their part numbers.
Work valves_like_the_placed_one_found();

}  // namespace bench
