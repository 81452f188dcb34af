// Plug-ins and user callbacks: the view names them, and the function table holds them.
#include "routing/site/plugins.h"

#include <ranges>

#include "host/routing/info_text.h"
#include "host/system/errors.h"
#include "routing/site/application_view.h"
#include "system/observation.h"

namespace {

// The order here is the order of the lines in describe_plugins. A reason that is missing from the
// table gets no line there, and its description falls back to its number.
constexpr std::pair<PluginReason, const char*> kPluginReasons[] = {
    {PluginReason::kBillOfMaterials, "Bill of Materials"},
    {PluginReason::kManualRoute, "Manual Route"},
    {PluginReason::kUnroute, "Unroute"},
    {PluginReason::kNavigatorSelection, "Navigator Selection"},
    {PluginReason::kIsoDrawing, "ISO Drawing"},
    {PluginReason::kChoosePart, "Choose Part"},
};

constexpr std::pair<RoutingCallbackReason, const char*> kCallbackReasons[] = {
    {RoutingCallbackReason::kPlacePart, "Place Part"},
    {RoutingCallbackReason::kMovePart, "Move Part"},
    {RoutingCallbackReason::kRemovePart, "Remove Part"},
    {RoutingCallbackReason::kTransformPath, "Transform Path"},
    {RoutingCallbackReason::kOffsetPath, "Offset Path"},
    {RoutingCallbackReason::kReplaceStock, "Replace Stock"},
};

// Counts the PluginSetup objects that are alive and not internal, so it is back at zero once each
// of them has been destroyed.
int open_setups = 0;
const host::Balance kSetupBalance{"plug-in setups", [] { return open_setups; }};

std::string listing_line(const char* reason, const std::string& what) {
  // The reason is padded to 20 characters so that the second column lines up. The longest plug-in
  // reason, "Navigator Selection", has 19, and "Unroute" has 7 and gets 13 blanks.
  return formatted("%-20s %s\n", reason, what.empty() ? "none" : what);
}

}  // namespace

ResolvedPlugin ROUTE_resolve_plugin(const std::string& name) {
  // A name that the function table does not hold as a Plugin gives an empty function and no
  // message, so the caller has to test it before calling.
  return {.function = host::named_function<Plugin>(name)};
}

int ROUTE_execute_callbacks(RoutingCallbackReason reason, std::span<const Tag> objects) {
  host::record(formatted("ROUTE_execute_callbacks(%d, %s)", reason,
                         host::labels_of({objects.begin(), objects.end()})));
  // One reason can have several callbacks; they run in the order in which the view holds them.
  const auto [first, last] = host::current_view().callbacks.equal_range(reason);
  for (const std::string& name : std::ranges::subrange(first, last) | std::views::values) {
    const auto callback = host::named_function<RoutingCallback>(name);
    if (!callback) {
      // A missing callback is reported and passed over. It does not count as a failure, and those
      // after it still run.
      ERROR_lprintf(formatted("There is no routing callback named %s\n", name));
    } else if (const int result = callback(objects); result != 0) {
      // The first result other than zero ends the run and is handed back. With results 0, 3 and 0,
      // the third callback is not called and the caller gets 3.
      return result;
    }
  }
  return 0;
}

namespace KXS::Routing {

PluginRegistry& PluginRegistry::GetInstance() {
  static PluginRegistry registry;
  return registry;
}

std::string PluginRegistry::GetApvPluginName(PluginReason reason) const {
  const auto& names = host::current_view().plugins;
  return names.contains(reason) ? names.at(reason) : "";
}

Plugin PluginRegistry::GetPlugin(PluginReason reason) const {
  // Looks only at what RegisterPlugin stored. A name that the view gives for the reason is not
  // resolved here; that takes GetApvPluginName and ROUTE_resolve_plugin.
  return registered_.contains(reason) ? registered_.at(reason) : nullptr;
}

std::string PluginRegistry::GetPluginReasonDescription(PluginReason reason) const {
  for (const auto& [known, description] : kPluginReasons) {
    if (known == reason) return description;
  }
  return formatted("Reason %d", reason);
}

void PluginRegistry::RegisterPlugin(PluginReason reason, Plugin plugin) {
  // Registering again for the same reason replaces the earlier plug-in.
  registered_[reason] = std::move(plugin);
}

// The destructor takes off just what is added here, so internal_ has to keep its value for the
// object's whole life or the count drifts.
PluginSetup::PluginSetup(bool internal) : internal_{internal} { open_setups += internal_ ? 0 : 1; }

PluginSetup::~PluginSetup() { open_setups -= internal_ ? 0 : 1; }

const CallbackRegistry& CallbackRegistry::GetInstance() {
  static const CallbackRegistry registry;
  return registry;
}

}  // namespace KXS::Routing

namespace host {

std::string describe_plugins() {
  const auto& registry = KXS::Routing::PluginRegistry::GetInstance();
  std::string text;
  ROUTE_add_info_header(text, "Routing Plug-ins");
  for (const auto& [reason, description] : kPluginReasons) {
    const std::string name = registry.GetApvPluginName(reason);
    // A name in the view comes first. "registered" appears only when the view names nothing but a
    // plug-in was registered in code, and with neither of them the line says "none".
    text +=
        listing_line(description, name.empty() && registry.GetPlugin(reason) ? "registered" : name);
  }
  return text;
}

std::string describe_callbacks() {
  std::string text;
  ROUTE_add_info_header(text, "Routing Callbacks");
  for (const auto& [reason, description] : kCallbackReasons) {
    std::vector<std::string> names;
    for (const auto& [named_for, name] : current_view().callbacks) {
      if (named_for == reason) names.push_back(name);
    }
    text += listing_line(description, joined(names, ", "));
  }
  return text;
}

}  // namespace host
