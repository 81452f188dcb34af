// The connection to the plant-engineering system. Its work there is only reported; the state of
// the connection is real, for the menubar and for the routing UI library.
#include "host/siblings/plant_engineering.h"

#include "host/system/objects.h"
#include "host/system/text.h"
#include "host/ui/menubar.h"
#include "system/modules.h"
#include "system/observation.h"
#include "system/settings.h"

namespace host {
namespace {

using KXS::Varik::IConnectionLibrary;

void report(std::string_view work) {
  notice(formatted("Varik: %s", work));
  fault_point("Varik");
}

void set_connected(bool connected) {
  (connected ? smUIenterState : smUIexitState)(kStatePlantEngineeringConnected);
  if (void* tell_routing = library_symbol("UI_ROUTE_SetIsVarikConnected")) {
    reinterpret_cast<void (*)(bool)>(tell_routing)(connected);
  }
}

class ConnectionLibrary final : public IConnectionLibrary {
  void Connect() override {
    report("connect");
    set_connected(true);
  }
  void Disconnect() override {
    report("disconnect");
    set_connected(false);
  }
  void DisconnectOnExit() override {
    report("disconnect on exit");
    set_connected(false);
  }

  void AssignComponent() override { report("assign component"); }
  void UnassignComponent() override { report("unassign component"); }
  void NavigateTo3dObject() override { report("navigate to 3D object"); }
  void CompareRuns() override { report("compare runs"); }
  void NavigateToPidSymbol() override { report("navigate to P&ID symbol"); }
  void UnassignObject(Tag object) override { report(formatted("unassign %s", om::label(object))); }
  void NavigateTo3dObjectById(const std::string& device_id) override {
    report(formatted("navigate to 3D object \"%s\"", device_id));
  }
  void NavigateToPidSymbolById(const std::string& pid_id) override {
    report(formatted("navigate to P&ID symbol \"%s\"", pid_id));
  }
} library;

const BuiltInModule kModule{"routevarikcomp", "ROUTEVARIKDCOMP_init_module",
                            [] { return static_cast<IConnectionLibrary*>(&library); }};

}  // namespace
}  // namespace host
