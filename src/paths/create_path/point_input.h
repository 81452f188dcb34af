// The point toolbar and the point constructor of the Simple page.
#pragma once

#include "paths/create_path/points.h"
#include "paths/create_path/session.h"

namespace create_path {

// Lets the toolbar take the user's picks.
void CP_start_point_selection(Session& session);
// Runs the constructor that the present mode has, until the user leaves it.
void CP_run_point_constructor(Session& session);

struct ConstructedPoint {
  Response response = Response::kCancel;
  GivenPoint point;  // or a control point; null unless the response is OK
};

// One run of the constructor, which opens as `kept` says it was left. Typed coordinates are
// brought into the work part.
ConstructedPoint CP_construct_point(PointTool& tool, PointConstructorState& kept);

}  // namespace create_path
