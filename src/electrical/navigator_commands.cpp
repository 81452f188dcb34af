// The harness operations on what the navigators have selected.
#include "electrical/navigator_commands.h"

#include "electrical/component_assignment.h"
#include "electrical/connection_selection.h"
#include "enav/enav.h"
#include "framework/services/validation.h"
#include "host/system/text.h"

namespace {

constexpr std::string_view kRefusalContext = "RoutingUI::Electrial::Navigator::Utilities";

bool bundle_stocks_allow(std::string_view key, std::string_view title) {
  return UI_ROUTE_check_quorex_bundle_stocks(
      KXS::System::L10N::Localize(key, title, kRefusalContext));
}

}  // namespace

void UI_ENAV_auto_route(RouteType type) {
  if (!bundle_stocks_allow("AutoRouteNotSupportedMsg", "Auto Route")) return;
  const KXS::ENAV_connection_nav* navigator = ENAV_ask_connection_navigator();
  if (!navigator) return;
  UI_ELEC_auto_route_connections(type, navigator->GetSelectedSingleDevices(),
                                 UI_ENAV_first_selected_is_not_device());
}

void UI_ENAV_manual_route(RouteType type) {
  if (!bundle_stocks_allow("ManualRouteNotSupportedMsg", "Manual Route")) return;
  const KXS::ENAV_connection_nav* navigator = ENAV_ask_connection_navigator();
  if (!navigator) return;
  UI_ELEC_manual_route_connections(type, navigator->GetSelectedSingleDevices());
}

void UI_ENAV_create_terminals() {
  if (!bundle_stocks_allow("CreateTerminalsNotSupportedMsg", "Create Terminals")) return;
  const KXS::ENAV_component_nav* navigator = ENAV_ask_component_navigator();
  if (!navigator) return;
  UI_ELEC_create_terminals_for_components(navigator->GetSelectedSingleDevices());
}
