// Calls a site's plug-in and logs what goes wrong in it.
#include "framework/services/plugin_call.h"

#include "host/system/errors.h"

namespace {

// Finds the plug-in for a reason, runs it and turns a failure into an empty answer. A plug-in
// named by the application view goes first, and the registered one is used when there is no name
// or the name does not resolve. The same flag then picks the log text and is passed back in the
// answer.
constexpr std::string_view kNamedPluginFailed =
    "***ERROR: Call to plugin %s configured in the Application View (APV) file failed with error "
    "code %d.\n          %s\n";
constexpr std::string_view kRegisteredPluginFailed =
    "***ERROR: Call to registered plugin %s failed with error code %d.\n          %s\n";

}  // namespace

std::optional<PluginAnswer> call_plugin(PluginReason reason, PluginData& data, PluginErrors errors,
                                        PluginEnvironment environment) {
  const auto& registry = KXS::Routing::PluginRegistry::GetInstance();
  const std::string name = registry.GetApvPluginName(reason);
  const ResolvedPlugin named = name.empty() ? ResolvedPlugin{} : ROUTE_resolve_plugin(name);
  const Plugin plugin = named ? named.function : registry.GetPlugin(reason);
  if (!plugin) return std::nullopt;

  try {
    // The setup must be a named local, so that it lasts until the plug-in has returned.
    const KXS::Routing::PluginSetup setup{environment == PluginEnvironment::kAsResolved &&
                                          named.internal};
    return PluginAnswer{.result = plugin(data), .is_named_by_view = static_cast<bool>(named)};
  } catch (const std::exception& caught) {
    const auto error = KXS::Error::Severe::Convert(caught);
    ERROR_lprintf(formatted(named ? kNamedPluginFailed : kRegisteredPluginFailed,
                            registry.GetPluginReasonDescription(reason), error.askCode(),
                            ERROR_decode(error.askCode())));
    // Logging comes first, so that an error passed on is logged as well. It is passed on as it was
    // caught, before errors is looked at.
    if (error.ShouldRethrow()) throw;
    if (errors == PluginErrors::kReport) error.Report();
    return std::nullopt;
  }
}
