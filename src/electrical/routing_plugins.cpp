// A site may take over Manual Route and Unroute with a plug-in: the one that the application view
// names, or else one registered for the reason. Once it has the connections, the command is done.
#include <optional>
#include <string>

#include "electrical/connection_routing.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/plugins.h"

namespace {

namespace electrical = KXS::Routing::Electrical;

struct FoundPlugin {
  Plugin call;
  bool named_by_view = false;  // a function, else a registered object
  bool internal = false;
};

std::optional<FoundPlugin> find_plugin(PluginReason reason) {
  const auto& registry = KXS::Routing::PluginRegistry::GetInstance();
  if (const std::string name = registry.GetApvPluginName(reason); !name.empty()) {
    if (ResolvedPlugin resolved = ROUTE_resolve_plugin(name)) {
      return FoundPlugin{std::move(resolved.function), true, resolved.internal};
    }
  }
  if (Plugin registered = registry.GetPlugin(reason)) return FoundPlugin{std::move(registered)};
  return std::nullopt;
}

bool is_stock_device(Tag device) {
  return electrical::IsDeviceOfClass(device, electrical::DeviceClass::kElectricalStock);
}

// A function takes the connections alone; a registered object a place for each device, which
// stays null for a device that it cannot take.
Tags connections_for(const FoundPlugin& plugin, const Tags& devices, bool stock_devices_only) {
  Tags connections;
  connections.reserve(devices.size());
  for (const Tag device : devices) {
    const bool taken = !stock_devices_only || is_stock_device(device);
    if (taken || !plugin.named_by_view) connections.push_back(taken ? device : kNullTag);
  }
  return connections;
}

bool hand_over(PluginReason reason, const Tags& devices, bool stock_devices_only) {
  const std::optional<FoundPlugin> plugin = find_plugin(reason);
  if (!plugin) return false;
  const KXS::Routing::PluginSetup setup{plugin->internal};
  PluginData data{.request = static_cast<int>(reason),
                  .objects = connections_for(*plugin, devices, stock_devices_only)};
  static_cast<void>(plugin->call(data));  // what it made of them is the site's own affair
  return true;
}

}  // namespace

bool UI_ELEC_manual_route_by_plugin(const Tags& devices) {
  return hand_over(PluginReason::kManualRoute, devices, false);
}

bool UI_ELEC_unroute_by_plugin(const Tags& devices) {
  return hand_over(PluginReason::kUnroute, devices, true);
}
