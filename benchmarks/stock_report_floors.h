// The floors of the cases of stock, characteristics and checks.
#pragma once

#include "floors.h"

namespace bench {

// Bend Report in the FIF format: the tube's bends numbered on the screen and its highlight, and the
// file's lines: the radii, a line of dimensions and one of attributes for each point.
Work fif_lines(int bends);

}  // namespace bench
