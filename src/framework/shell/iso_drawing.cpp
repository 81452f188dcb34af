// ISO Drawing: isometric drawings are made by a site's own plug-in.
#include "framework/shell/iso_drawing.h"

#include "host/routing/plugins.h"
#include "host/system/errors.h"
#include "host/system/text.h"

namespace {

using KXS::Routing::PluginRegistry;

constexpr int kDrawingRequest = 2;

constexpr std::string_view kNamedPluginFailed =
    "***ERROR: Call to plugin %s configured in the Application View (APV) file failed with error "
    "code %d.\n          %s\n";
constexpr std::string_view kRegisteredPluginFailed =
    "***ERROR: Call to registered plugin %s failed with error code %d.\n          %s\n";

void call(const Plugin& plugin, std::string_view failure_format) {
  try {
    const KXS::Routing::PluginSetup setup{false};
    PluginData data{.request = kDrawingRequest};
    plugin(data);
  } catch (const std::exception& caught) {
    const auto error = KXS::Error::Severe::Convert(caught);
    ERROR_lprintf(formatted(
        failure_format,
        PluginRegistry::GetInstance().GetPluginReasonDescription(PluginReason::kIsoDrawing),
        error.askCode(), ERROR_decode(error.askCode())));
    if (error.askType() == KXS::Error::Exception::Type::kAbort) throw;
  }
}

}  // namespace

void UI_ROUTE_run_iso_drawing_plugin() {
  const PluginRegistry& registry = PluginRegistry::GetInstance();
  const std::string name = registry.GetApvPluginName(PluginReason::kIsoDrawing);
  if (const auto named = name.empty() ? ResolvedPlugin{} : ROUTE_resolve_plugin(name)) {
    call(named.function, kNamedPluginFailed);
  } else if (const Plugin registered = registry.GetPlugin(PluginReason::kIsoDrawing)) {
    call(registered, kRegisteredPluginFailed);
  }
}
