// How the host and its other libraries come to the electrical navigators: the navigator service
// knows both by identifier, and the interface registry offers their selection.
#include "enav/enav.h"
#include "host/part/context.h"
#include "host/siblings/routing_ui.h"
#include "host/system/modules.h"
#include "host/ui/application_id.h"
#include "host/ui/menubar.h"

namespace {

using KXS::Routing::Electrical::ListType;

// The menubar's states in which a navigator may be opened.
constexpr int kNavigatorStates[] = {1, 135, 139, 247};

// The columns come first: a new navigator builds its tree from them.
template <class Navigator, class Factory>
void create_navigator(const Navigator* existing, ListType list) {
  const KXS::ENAV_module_root* root = ENAV_ask_module_root();
  if (!root || CONTEXT_ask_work_part() == kNullTag) return;
  // An open navigator is initialised again in place. Its columns stay as they are, and no second
  // navigator is made.
  if (existing) return existing->Initialize();
  KXS::ENAV_build_columns(*root, list);
  MT_set_working_indicator(true);
  // The returned object isn't kept here. Later calls find the navigator through the module root,
  // which is where both creators below look for an existing one.
  Factory::Object();
}

}  // namespace

// Tests run from left to right and stop at the first that fails: menubar state, then application,
// then work part. create_navigator checks the work part again, so a creator called without this
// query still does nothing when there is none.
bool ENAV_navigator_availability() {
  return STATE_evaluate_states(kNavigatorStates) &&
         APP_is_current_application(ApplicationId::kElectricalRouting) &&
         CONTEXT_ask_work_part() != kNullTag;
}

// With no module root this passes null, which alone would mean "not yet made"; create_navigator
// asks for the root itself and returns before building anything.
void ENAV_create_component_navigator() {
  const KXS::ENAV_module_root* root = ENAV_ask_module_root();
  create_navigator<KXS::ENAV_component_nav, KXS::ENAV_component_navFactory>(
      root ? root->GetComponentNavigator() : nullptr, ListType::kComponents);
}

void ENAV_create_connection_navigator() {
  const KXS::ENAV_module_root* root = ENAV_ask_module_root();
  create_navigator<KXS::ENAV_connection_nav, KXS::ENAV_connection_navFactory>(
      root ? root->GetConnectionNavigator() : nullptr, ListType::kConnections);
}

// Both navigators share one availability test, so they are offered under the same conditions; only
// the identifiers, the titles and the creators differ.
void ENAV_register_navigators() {
  MT_register_navigator("ELECCONNNAV", "rt_rlist_navigator", "Connection Navigator",
                        ENAV_navigator_availability, ENAV_create_connection_navigator);
  MT_register_navigator("ELECCOMPNAV", "rt_rlist_component", "Component Navigator",
                        ENAV_navigator_availability, ENAV_create_component_navigator);
}

namespace KXS::RoutingUI::Electrical {
namespace {

// Holds no state: each call asks for the module root or navigator afresh, so the object can be
// registered before either navigator exists.
class NavigatorImpl final : public INavigator {
  void DeselectAllNodes() override {
    const ENAV_module_root* root = ENAV_ask_module_root();
    // Both navigators must exist. With only one of them, its selection stays as it was.
    if (!root || !root->GetComponentNavigator() || !root->GetConnectionNavigator()) return;
    root->GetComponentNavigator()->SelectAllNodes(false);
    root->GetConnectionNavigator()->SelectAllNodes(false);
  }

  // Without a component navigator the request is dropped; none is opened for it.
  void SelectComponentDeviceNode(Tag device) override {
    if (const auto* navigator = ENAV_ask_component_navigator()) {
      navigator->SelectSingleDeviceNode(device);
    }
  }

  void SelectConnectionDeviceNode(Tag device) override {
    if (const auto* navigator = ENAV_ask_connection_navigator()) {
      navigator->SelectSingleDeviceNode(device);
    }
  }

  // Component devices come first, then connection devices, each group in its navigator's order.
  // Nothing here removes duplicates, and the result is empty unless both navigators exist.
  Tags AskSelectedObjects() override {
    const ENAV_module_root* root = ENAV_ask_module_root();
    if (!root || !root->GetComponentNavigator() || !root->GetConnectionNavigator()) return {};
    Tags devices = root->GetComponentNavigator()->GetSelectedSingleDevices();
    const Tags connections = root->GetConnectionNavigator()->GetSelectedSingleDevices();
    devices.insert(devices.end(), connections.begin(), connections.end());
    return devices;
  }

  // A missing module root counts as not open.
  bool IsConnectionNavigatorOpen() override {
    const ENAV_module_root* root = ENAV_ask_module_root();
    return root && root->IsConnectionNavigatorOpen();
  }

  void OpenConnectionNavigator() override {
    if (const ENAV_module_root* root = ENAV_ask_module_root()) root->OpenConnectionNavigator();
  }

  bool IsComponentNavigatorOpen() override {
    const ENAV_module_root* root = ENAV_ask_module_root();
    return root && root->IsComponentNavigatorOpen();
  }

  void OpenComponentNavigator() override {
    if (const ENAV_module_root* root = ENAV_ask_module_root()) root->OpenComponentNavigator();
  }
};

NavigatorImpl navigator_interface;
// The registrant receives a plain pointer, so the object must outlive it. Being defined just above
// in the same file, it is constructed first and destroyed last.
const System::LibraryCallbackRegistrant kRegistrant{kRoutingUiLibrary,
                                                    static_cast<INavigator*>(&navigator_interface)};

}  // namespace
}  // namespace KXS::RoutingUI::Electrical
