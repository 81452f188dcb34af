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

}  // namespace bench
