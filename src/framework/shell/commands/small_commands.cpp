// The commands that are little more than one call into the host.
#include "framework/shell/commands/small_commands.h"

#include "host/part/context.h"
#include "host/routing/design_rules.h"
#include "host/routing/part_manager.h"
#include "host/routing/plugins.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"
#include "host/ui/messages.h"

// Thin handlers that pass a request to a host manager, registry or block command, most of them
// with no choice to make. The exceptions are the name lookup, which tolerates one error, and the
// port upgrade, which waits for the user's consent.
void list_design_rules() {
  KXS::Routing::DesignRuleManager::ListDesignRules(CONTEXT_ask_work_part());
}
void list_plugins() { KXS::Routing::PluginRegistry::GetInstance().ListPlugins(); }
void list_callbacks() { KXS::Routing::CallbackRegistry::GetInstance().ListCallbacks(); }

void look_up_instance_names() {
  try {
    UIFW_create_command("KXS::RoutingUI::InstanceNameLookup");
  } catch (const std::exception& caught) {
    // The conversion gives any standard exception an error code that can be compared.
    const auto error = KXS::Error::Severe::Convert(caught);
    // Having no instance names is the one failure that ends quietly, with no command opened; every
    // other one goes on to the caller.
    if (error.askCode() != ErrorCode::kRouteNoInstanceNames) error.Rethrow();
  }
}

void UI_ROUTE_refresh_stock_definitions() {
  UIFW_create_command("KXS::RoutingUI::StockDataRefreshUI");
}

void UI_ROUTE_upgrade_ports() {
  using KXS::System::L10N::Localize;
  constexpr auto kContext = "Upgrade Ports";
  const Response answer = mtInformationDialog(
      Localize("UpgradePorts1", "Routing Upgrade Ports", kContext),
      {Localize("UpgradePorts2",
                "This command will fully load all partially loaded components and upgrade their "
                "ports to the new data model.",
                kContext)},
      {{"OK", Response::kOk}, {"Cancel", Response::kCancel}});
  // Any answer other than OK leaves the ports as they are.
  if (answer == Response::kOk) KXS::Routing::Port::ConvertPreVQ4Ports(CONTEXT_ask_work_part());
}
