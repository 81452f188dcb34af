// The listings that the routing model writes on its own.
#include "host/ui/messages.h"
#include "routing/site/design_rules.h"
#include "routing/site/plugins.h"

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
