// The floors of the shell's cases over a whole model: the least work through the host's own
// operations that gives the same answer, with no dialog and no command.
#pragma once

#include "floors.h"

namespace bench {

// A routing pick on chain_N then Deselect Last: the routing found from its first segment, its
// segments highlighted, then unhighlighted.
Work routing_highlighted_and_taken_back(int segments);
// Each segment of chain_N picked alone: each one added to a selection list and highlighted, with
// the prompt shown after each pick, then all unhighlighted.
Work each_segment_highlighted(int segments);
// Stock Length of the stock P25: each stock that matches it, its length, the stocks in order of
// length with each one's number on its body, and the total in the listing.
Work each_specified_stock_length(int stocks);
// Edit Space Reservation on res_N's segments but the last: their reservation's segments found
// not all chosen, and the editor opened on the chosen segments.
Work reservation_segments_edited(int segments);
// Edit Stock on every segment of pipe_N: the stocks of the chosen segments gathered, and the
// editor opened on the one found.
Work stock_of_segments_edited(int segments);
// Deleting every spool with its weld joint: the joint components found through the transforms
// that use each spool, and all deleted; taken back.
Work spools_and_joints_deleted(int components);
// Clock Part among unmated components: each component's ports asked for a mate, and the message
// that none is connected.
Work no_connected_port_found(int components);
// A routing pick on lane_N in Stock Length: the routing found, its segments and their stocks'
// bodies highlighted, then unhighlighted.
Work routing_and_stock_highlighted(int segments);

}  // namespace bench
