// The floors of the run navigator's cases: the least work through the host's own operations that
// gives the same answer, with no navigator and no command. Where the case had rows open before its
// timed steps, the outer function builds them, outside the timed work.
#pragma once

#include <string>

#include "floors.h"

namespace bench {

// Open the navigator and Find Item: a row for each run of the work part, and below it one for each
// stock, with the text of its Item cell, selected when the stock is in the graphics window, and
// its From and To rows; and the stocks' rows whose text is the one looked for.
Work run_rows_searched(const std::string& searched);

// Run Positions: the run's items ordered from its start to its end and each one's position
// written, and the position shown in a new column on each member's row; taken back.
Work run_positions_written(const std::string& run);

// Detect Spools, then Remove Spools: the run's spools found and each one's identifier written to
// its stocks and parts, with a row for each spool in place of the members' rows; then the
// identifiers removed and the members' rows back; taken back.
Work spools_written_and_removed(const std::string& run);

// Hide: the objects that the routing's runs show blanked at once, and the check box of each run's
// row and the routing's row shown hidden; taken back.
Work routing_runs_blanked(const std::string& routing);

}  // namespace bench
