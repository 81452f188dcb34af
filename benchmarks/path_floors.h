// The floors of the cases that create and edit paths: the least work through the host's own
// operations that gives the same answer, with no dialog and no command.
#pragma once

#include "floors.h"

namespace bench {

// The path offset along X from the origin, one control point at a time: each point made where
// its offset puts it, merged with one there already, joined to the last by a segment that gets
// the default stock, with the update of the segment and its ends; taken back.
Work offset_path_with_default_stock(int control_points);

// Transform Path's preview of the stock's segments dragged along X: the segments, their control
// points and the stock's ends and bodies, drawn at each of ten copies after each of twenty drags,
// over the objects highlighted while the dialog is open.
Work copies_previewed_at_each_drag(int segments);

// Parallel Offset Path's ten by ten pattern round straight_N, twice: each pattern made by the
// host, and the duplicates of its paths' segments and control points found; taken back.
Work pattern_made_twice_with_duplicates_found(int segments);

// Manage Associative Paths on the parent of N children: the rows of the parent and its children,
// the children highlighted and listed with their segments' numbers, each removed from its parent
// with its row moved to the top; taken back.
Work children_listed_and_removed(int children);

// Create Path's spline of N points dragged by its first: the points and the spline through them
// made once, then the first point moved to each of the drag's places and the spline updated;
// taken back.
Work spline_made_then_dragged(int points);

}  // namespace bench
