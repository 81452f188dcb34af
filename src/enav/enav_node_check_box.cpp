// The state icon of a row is a check box: a click routes or assigns what the row stands for when
// none of it is done, and unroutes or unassigns it when it is. The row's new state comes with the
// model's update, through the navigators' callbacks.
#include "electrical/harness_operations.h"
#include "enav/enav.h"
#include "enav/enav_device_states.h"
#include "enav/enav_node_classes.h"
#include "framework/services/command_entry.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/routing/application_view.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/system/errors.h"
#include "host/ui/brackets.h"
#include "host/ui/dialog.h"
#include "lumvar/checks.h"

namespace KXS {
namespace {

using Routing::Electrical::IsSingleDevice;

enum class CheckBoxAction { kNone, kRouteOrAssign, kUnroute, kUnassign };

CheckBoxAction action_for_state(unsigned state) {
  switch (static_cast<DeviceState>(state)) {
    case DeviceState::kNone:
      return CheckBoxAction::kRouteOrAssign;
    case DeviceState::kRoutedAtPins:
    case DeviceState::kRoutedAtComponents:
    case DeviceState::kRoutedMixed:
    case DeviceState::kConnectionMembersDone:
    case DeviceState::kRoutedPartially:
      return CheckBoxAction::kUnroute;
    case DeviceState::kRealised:
    case DeviceState::kComponentMembersDone:
    case DeviceState::kPlaced:
      return CheckBoxAction::kUnassign;
    default:
      return CheckBoxAction::kNone;
  }
}

bool is_work_part_node(const ENAV_node& node) {
  return dynamic_cast<const ENAV_wrk_prt_node_conn*>(&node) != nullptr;
}

// Harness rows of both navigators, and system rows.
bool is_harness_node(const ENAV_node& node) {
  return dynamic_cast<const ENAV_harness_node_conn*>(&node) != nullptr;
}

void route_or_assign(ElectricalList list, const Tags& devices, bool whole_part) {
  if (list == ElectricalList::kComponents) return UI_ELEC_auto_assign_components(devices);
  const AppView* view = ROUTE_ask_current_app_view();
  const bool pin_level = ROUTE_ask_app_view_auto_route_level_option(view);
  UI_ELEC_auto_route_connections(pin_level ? RouteType::kAutoPin : RouteType::kAutoComponent,
                                 devices, whole_part);
  if (!ROUTE_ask_app_view_report_errors(view)) return;
  const ExceptionBracket bracket;
  UI_ROUTE_check_concurrent(pin_level ? kReasonAutoRoutePins : kReasonAutoRouteComponents);
}

}  // namespace

// The work part's row acts on the whole part, a harness's on what is below it, and any other row
// on its own device too.
void ENAV_node::OnStateChange(const TL_tree_list&, TreeItem, unsigned state) const {
  const ENAV_base* navigator = GetNavigator();
  if (!navigator || KXUI_is_da2_open() || !UI_ROUTE_check_button_entry(kNoButton)) return;
  if (CONFG_is_used_arrangement_ignoring_constraints()) {
    return UI_ROUTE_report_constraints_ignored();
  }
  const ElectricalList list = navigator->GetListType();
  const bool whole_part = is_work_part_node(*this);
  Tags devices = GetChildrenSingleDevices();
  if (!whole_part && !is_harness_node(*this) && IsSingleDevice(GetVqObject())) {
    devices.push_back(GetVqObject());
  }
  try {
    switch (action_for_state(state)) {
      case CheckBoxAction::kRouteOrAssign:
        return route_or_assign(list, devices, whole_part);
      case CheckBoxAction::kUnroute:
        return UI_ELEC_unroute_connections(devices, whole_part);
      case CheckBoxAction::kUnassign:
        return UI_ELEC_unassign_components(devices);
      case CheckBoxAction::kNone:
        return;
    }
  } catch (const std::exception& caught) {
    Error::Severe::Convert(caught).Report();
  }
}

}  // namespace KXS
