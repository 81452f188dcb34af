// The floors of the stock cases over a whole model: the least work through the host's own
// operations that gives the same answer, with no wizard, no dialog and no command.
#pragma once

#include "floors.h"
#include "host/system/tag.h"

namespace bench {

// Assign Stock on the given routed wires, selected in an expanded connection navigator: each
// wire's row deselected, the wire given the gauge, routed anew along its way, its stock brought in
// line with it and redrawn, the update, and the cells of each wire's row written again; taken
// back.
Work gauge_assigned(const Tags& wires, double gauge);

// Convert Stock's prediction with its subcomponents: each part below the work part once, its
// unconverted stocks counted, and the listing's lines written.
Work conversion_predicted(int levels);

}  // namespace bench
