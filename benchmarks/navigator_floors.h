// The floors of the cases on an open, expanded connection navigator: the rows that it shows built
// once, as the navigator's expansion built them before the timed steps, and then the least work
// on them and on the model that gives the same answer, through the host's own operations.
#pragma once

#include "floors.h"

namespace bench {

// Picking the segments of all wires and deselecting them one by one: each segment in the
// persistent selection and its wires' rows selected, with their stock bodies and paths lit, then
// each taken away again.
Work wire_rows_picked_and_deselected(int wires);

// Select All, All But Selected and a click on the Name column: every row selected, each row's
// selection inverted, and the rows sorted by their names, the other way from the last time.
Work rows_selected_inverted_and_sorted(int wires);

// The work part switched to a plug and back: the rows of each part shown in place of the other's,
// those of the wires' part expanded as they were, with the texts of their columns.
Work work_part_switched_and_back(int wires);

}  // namespace bench
