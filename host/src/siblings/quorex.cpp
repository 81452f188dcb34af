// The Quorex services as settings and a little session state.
#include "host/siblings/quorex.h"

#include "host/system/objects.h"
#include "host/system/text.h"
#include "host/system/user_functions.h"
#include "system/observation.h"
#include "system/settings.h"

namespace KXS::DataManagement::Services::Quorex {
namespace {

constexpr char kNoContext[] = "Context on Part not available";

host::Setting<std::string> plugin_file{"quorex.plugin-file", ""};
host::Setting<bool> logged_in{"quorex.logged-in", false};
host::Setting<std::string> context{"quorex.context", ""};

}  // namespace

bool ConnectionService::IsPluginLoaded() const {
  return !plugin_file.value.empty() && UFEXIT_is_loaded(plugin_file.value);
}

std::string ConnectionService::GetPluginFile() const { return plugin_file.value; }

void ConnectionService::SetConnectedMode(bool connected) const {
  host::record(formatted("Quorex connected mode %s", connected ? "on" : "off"));
}

bool ConnectionService::IsConnected() const { return logged_in.value; }

std::string UtilityService::GetContext(Tag) const {
  return context.value.empty() ? kNoContext : context.value;
}

std::string UtilityService::GetRestoreContextScript(const std::string& of) const {
  return formatted("restoreContextDiagram(\"%s\")", of);
}

}  // namespace KXS::DataManagement::Services::Quorex
