// ISO Drawing: isometric drawings are made by a site's own plug-in.
#include "framework/shell/commands/iso_drawing.h"

#include "framework/services/plugin_call.h"

void UI_ROUTE_run_iso_drawing_plugin() {
  constexpr int kDrawingRequest = 2;
  PluginData data{.request = kDrawingRequest};
  call_plugin(PluginReason::kIsoDrawing, data, PluginErrors::kDrop, PluginEnvironment::kOwn);
}
