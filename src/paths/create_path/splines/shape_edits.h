// What the Shape page does to the adopted spline: its points, its length and its slack.
#pragma once

#include "paths/create_path/points.h"
#include "paths/create_path/session.h"

namespace create_path {

// Carries out the page's present operation.
void CP_shape_apply(Session& session);

// Adds the point to the spline, or puts it in the selected one's place, as the mode says.
void CP_use_shape_point(Session& session, const GivenPoint& point);
void CP_reset_slack_direction(Session& session);

// Each runs a dialog of its own in place of Create Path's, and answers how that ended.
Response CP_construct_shape_point(Session& session);
Response CP_construct_extension_direction(Session& session);
Response CP_specify_slack_direction(Session& session);
Response CP_run_stock_offset_point(Session& session);

}  // namespace create_path
