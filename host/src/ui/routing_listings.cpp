// The listings that the routing model writes on its own.
#include "host/routing/runs.h"
#include "host/ui/messages.h"
#include "routing/site/design_rules.h"
#include "routing/site/plugins.h"
#include "system/observation.h"

namespace KXS::Routing {

void DesignRuleManager::ListDesignRules(Tag part) {
  listUIaddLine(host::describe_design_rules(part));
}

void INFO_rule_violation_summary(std::span<const Tag> violations, int option) {
  listUIaddLine(host::describe_violations(violations, option != 0));
}

void PluginRegistry::ListPlugins() const { listUIaddLine(host::describe_plugins()); }

void CallbackRegistry::ListCallbacks() const { listUIaddLine(host::describe_callbacks()); }

}  // namespace KXS::Routing

void ROUTE_run_list_run_info(Tag run) {
  listUIfprintf("Run %s", KXS::Routing::GetRunId(run));
  listUIfprintf("  From: %s", host::labels_of(ROUTE_run_ask_from_items(run)));
  listUIfprintf("  Members: %s", host::labels_of(ROUTE_run_ask_member_items(run)));
  listUIfprintf("  To: %s", host::labels_of(ROUTE_run_ask_to_items(run)));
}

void ROUTE_run_list_routing_info(Tag routing) {
  listUIfprintf("Routing %s", ROUTE_ask_routing_name(routing));
  for (const Tag run : ROUTE_ask_routing_runs(routing)) {
    listUIfprintf("  Run %s", KXS::Routing::GetRunId(run));
  }
}
