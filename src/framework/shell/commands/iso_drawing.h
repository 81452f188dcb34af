// ISO Drawing: isometric drawings are made by a site's own plug-in.
#pragma once

/// Calls the plug-in that the application view names, or else the registered one, if there is any.
/// Its failure is logged, and passed on only when it is not meant to be handled.
void UI_ROUTE_run_iso_drawing_plugin();
