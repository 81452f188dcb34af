// The harness operations on what the navigators have selected.
#include "electrical/navigator_commands.h"

#include "electrical/component_assignment.h"
#include "electrical/connection_selection.h"
#include "electrical/display_connections.h"
#include "enav/enav.h"
#include "framework/services/undo_marks.h"
#include "framework/services/validation.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/devices.h"
#include "host/system/text.h"

namespace {

constexpr std::string_view kRefusalContext = "RoutingUI::Electrial::Navigator::Utilities";

// The localized refusal is built before the check is asked, so each caller passes its own key and
// title. A false result ends the command before any navigator is looked up.
bool bundle_stocks_allow(std::string_view key, std::string_view title) {
  return UI_ROUTE_check_quorex_bundle_stocks(
      KXS::System::L10N::Localize(key, title, kRefusalContext));
}

// A display filter hides connections that a selection of every row, or of the work part's row,
// does not name: then only the selected devices are meant.
bool shows_every_connection() {
  return !ELEC_ask_list_display_filter(KXS::Routing::Electrical::ListType::kConnections);
}

// A navigator that is not there and an empty selection both give an empty list, so the four
// assignment commands below still call their operation, with no devices.
Tags selected_components() {
  const KXS::ENAV_component_nav* navigator = ENAV_ask_component_navigator();
  return navigator ? navigator->GetSelectedSingleDevices() : Tags{};
}

// Both conditions must hold: under a display filter, a first selected row of no device still means
// only the selected devices.
bool whole_part_is_selected() {
  return shows_every_connection() && UI_ENAV_first_selected_is_not_device();
}

}  // namespace

void UI_ENAV_auto_route(RouteType type) {
  if (!bundle_stocks_allow("AutoRouteNotSupportedMsg", "Auto Route")) return;
  const KXS::ENAV_connection_nav* navigator = ENAV_ask_connection_navigator();
  if (!navigator) return;
  // The devices go along even when the flag says whole part; the flag is a separate argument, not
  // a replacement for the list.
  UI_ELEC_auto_route_connections(type, navigator->GetSelectedSingleDevices(),
                                 whole_part_is_selected());
}

void UI_ENAV_unroute() {
  const KXS::ENAV_connection_nav* navigator = ENAV_ask_connection_navigator();
  if (!navigator) return;
  const Tags devices = navigator->GetSelectedSingleDevices();
  // The sizes are compared, not the rows: with 5 items, 4 selected devices give 4 + 1 = 5 and the
  // whole part is meant, while 3 give 4 and it is not. Under a display filter the items are not
  // counted.
  const bool all_but_the_top =
      shows_every_connection() && navigator->GetAllItems().size() == devices.size() + 1;
  UI_ELEC_unroute_connections(devices, all_but_the_top || whole_part_is_selected());
}

void UI_ENAV_display_connections() {
  const KXS::ENAV_connection_nav* navigator = ENAV_ask_connection_navigator();
  Tags devices = navigator ? navigator->GetSelectedSingleDevices() : Tags{};
  for (Tag& device : devices) {
    if (!KXS::Routing::Electrical::IsDeviceOfClass(
            device, KXS::Routing::Electrical::DeviceClass::kElectricalStock)) {
      // The entry is nulled, not erased, so the list keeps its length and order: a stock device
      // followed by a connector becomes that device followed by null. Only this local copy
      // changes.
      device = kNullTag;
    }
  }
  UI_ELEC_display_connections(devices);
}

void UI_ENAV_manual_route(RouteType type) {
  if (!bundle_stocks_allow("ManualRouteNotSupportedMsg", "Manual Route")) return;
  const KXS::ENAV_connection_nav* navigator = ENAV_ask_connection_navigator();
  if (!navigator) return;
  UI_ELEC_manual_route_connections(type, navigator->GetSelectedSingleDevices());
}

void UI_ENAV_auto_assign() { UI_ELEC_auto_assign_components(selected_components()); }
void UI_ENAV_manual_assign() { UI_ELEC_manual_assign_components(selected_components()); }
void UI_ENAV_assign_proxy() { UI_ELEC_assign_proxy_components(selected_components()); }
void UI_ENAV_unassign() { UI_ELEC_unassign_components(selected_components()); }

void UI_ENAV_create_terminals() {
  if (!bundle_stocks_allow("CreateTerminalsNotSupportedMsg", "Create Terminals")) return;
  const KXS::ENAV_component_nav* navigator = ENAV_ask_component_navigator();
  if (!navigator) return;
  // Unlike the assignment commands, this one is not called at all without a navigator.
  UI_ELEC_create_terminals_for_components(navigator->GetSelectedSingleDevices());
}

void UI_ENAV_assemble_connections() {
  // The mark is set before the assembly, so that the changes come after it and undoing to the mark
  // takes them back. The selection plays no part here: the operation gets the root part.
  set_journaled_undo_mark(nat110("Assemble Connections"), "Assemble Connection");
  journaled<VQOpen::Routing::RouteManager>().AssembleConnections(CONTEXT_ask_root_part());
}
