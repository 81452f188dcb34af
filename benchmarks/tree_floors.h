// The floors of the cases over a whole tree list: the least work through the host's own
// operations that gives the same rows and the same model, with no easy tree list and no dialog.
#pragma once

#include "floors.h"

namespace bench {

// The easy tree list filled, expanded and cleared: groups of a hundred rows, each row made in its
// place by its label, each group expanded, and all of them deleted with the tree.
Work sorted_rows_expanded_and_cleared(int rows);

// Qualify Part on ports and terminals: the rows of the part's ports under their kinds, with the
// multi-port's terminals below it, and one fitting port on an axis made with its row; taken back.
Work port_rows_and_one_port_made(int ports);

}  // namespace bench
