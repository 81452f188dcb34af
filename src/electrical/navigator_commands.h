// The harness operations as the navigators start them: on the devices of the rows selected in the
// connection or component navigator, once the work part's Quorex bundle stocks allow it. Without
// the navigator there is nothing selected, and nothing to do.
#pragma once

#include "electrical/harness_operations.h"

/// Auto Route of the selected connections; a selected row of no device routes the whole part.
void UI_ENAV_auto_route(RouteType type);
/// Unroute of the selected connections; with all rows but the top one selected, or a selected row
/// of no device, the whole part is unrouted.
void UI_ENAV_unroute();
/// Display of the selected connections: rows of other devices are left out.
void UI_ENAV_display_connections();
/// Manual Route of the selected connections.
void UI_ENAV_manual_route(RouteType type);
/// Auto-assign, Manual Assign, Assign Proxy and Unassign of the selected connector devices.
void UI_ENAV_auto_assign();
void UI_ENAV_manual_assign();
void UI_ENAV_assign_proxy();
void UI_ENAV_unassign();
/// Create Terminals for the selected connector devices.
void UI_ENAV_create_terminals();

/// Assemble Connections of the displayed part, under the mark "Assemble Connections".
void UI_ENAV_assemble_connections();
