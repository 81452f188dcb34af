// The electrical routing application: wire harnesses.
#include "enav/enav.h"
#include "framework/services/button_ids.h"
#include "framework/services/button_states.h"
#include "framework/services/companions.h"
#include "framework/shell/application.h"
#include "framework/shell/application_record.h"
#include "framework/shell/button_registration.h"
#include "framework/shell/segment_client.h"
#include "framework/shell/stock_naming.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/routing/quorex_bundles.h"
#include "host/routing/session.h"
#include "host/routing/switches.h"
#include "host/siblings/electrical_ui.h"
#include "host/siblings/pdm.h"
#include "host/system/environment.h"
#include "host/system/modules.h"
#include "host/system/runtime_environment.h"
#include "host/ui/toolbars.h"

namespace {

namespace Context = KXS::Part::Context;
using KXS::RoutingUI::Electrical::Session;

constexpr auto kConnectionToolbar = "kx_route_elec_conn.tbr";

// The names of the buttons that exchange ZEQXML files with the PDM system the old way.
constexpr std::string_view kOldPdmExchangeButtons[] = {
    "KX_ROUTE_ELEC_CONN_EXPORT_ZEQXML_TO_ZL",
    "KX_ROUTE_ELEC_CONN_IMPORT_ZEQXML_FROM_ZL",
    "KX_ROUTE_ELEC_COMP_EXPORT_ZEQXML_TO_ZL",
    "KX_ROUTE_ELEC_COMP_IMPORT_ZEQXML_FROM_ZL",
};

// Stays loaded from the first enter on.
AppView* electrical_view = nullptr;
// kNone means that the toolbar is not shown. The show and hide functions both test this, so
// calling either twice in a row does nothing more.
ToolbarHandle connection_toolbar = ToolbarHandle::kNone;

bool uses_next_gen_assemblies() {
  return RTENV_is_next_gen_assemblies_routing_electrical_enabled();
}

void show_session_ui() {
  if (uses_next_gen_assemblies()) {
    sibling<Session>().ShowNextGenUi();
  } else {
    sibling<Session>().ShowClassicUi();
  }
}

class RouteElecContextEventListener final : public Context::IContextEventListener {
 public:
  static constexpr int kLevel = 8;

  std::string GetContextEventListenerName() const override {
    return "RouteElecContextEventListener";
  }

  void OnActiveContextEvent(const Context::ContextEvent& event) override {
    // Acts only after the change has been made, and only if there is a new work part.
    if (event.IsPreNotificationEvent() || event.new_context.work_part == kNullTag) return;
    UI_ROUTE_set_stock_component_button_availability(buttons::kRenameStock);
    const auto* root = ENAV_find_module_root();
    // The configuration is loaded again only on a change from one work part to another. From no
    // part to a first one, only the button's availability is updated.
    if (root && event.old_context.work_part != kNullTag) ENAV_load_configuration(*root);
  }
} context_listener;

void show_connection_toolbar() {
  if (connection_toolbar != ToolbarHandle::kNone) return;
  // Lives until the function returns, so the toolbar is created while it is in effect.
  const SuspendedToolbars suspended;
  connection_toolbar = MT_show_toolbar(kConnectionToolbar);
}

void hide_connection_toolbar() {
  if (connection_toolbar == ToolbarHandle::kNone) return;
  // The handle is reset in the same step that hands it over, so the next show creates the toolbar
  // again.
  MT_hide_toolbar(std::exchange(connection_toolbar, ToolbarHandle::kNone));
}

bool has_quorex_bundles(Tag part) {
  using KXS::Routing::Electrical::QuorexBundleDataManager;
  const auto manager = QuorexBundleDataManager::GetQuorexBundleDataManager(part);
  // A part may have no bundle manager, which counts as having no bundles.
  return manager && manager->AreQuorexBundleStocksPresent();
}

// Direct integration with Quorex, and the Quorex bundles that it brings, offer buttons of their
// own.
void enter_quorex_states() {
  // A customer default that is not set counts as off.
  if (ask_customer_default_bool("RTE_ElectricalEnableQuorexDirectIntegration").value_or(false)) {
    smUIenterState(kStateQuorexIntegration);
  }
  // Bundles already in the work part are enough for the second state. With the integration off and
  // such a part open, only kStateQuorexBundles is entered.
  if (smUIinState(kStateQuorexIntegration) || has_quorex_bundles(CONTEXT_ask_work_part())) {
    smUIenterState(kStateQuorexBundles);
  }
}

void leave_quorex_states() {
  // Which states were entered depends on the default and on the part, so each is tested before it
  // is left.
  for (const int state : {kStateQuorexIntegration, kStateQuorexBundles}) {
    if (smUIinState(state)) smUIexitState(state);
  }
}

void UI_ROUTE_ELEC_enter_application() {
  // If the view cannot be loaded, the enter stops before it has changed any state, listener or
  // toolbar.
  const ErrorCode result = UI_ROUTE_load_application_view(
      "kxroute_elec_in.xml", "KXII_ROUTE_ELEC_APP_VIEW", electrical_view);
  if (result != ErrorCode::kOk || !electrical_view) return;

  // Keeps a repeated enter from adding the same listener twice. The exit removes it again.
  if (!Context::IsContextEventListenerRegistered(context_listener)) {
    Context::AddContextEventListener(context_listener, RouteElecContextEventListener::kLevel);
  }
  // Positioning interaction is switched off while the application is active, and the exit switches
  // it back on under the same condition.
  if (KXS::Routing::EnvironmentVariable::IsMatingConditionsSet()) {
    GENPOS_set_positioning_interaction(false);
  }
  // Batch mode has no root to load into.
  if (const auto* root = ENAV_ask_module_root()) ENAV_load_configuration(*root);
  show_connection_toolbar();
  if (!KXMGR_is_penetration_active())
    UI_ROUTE_withdraw_penetration_buttons("KX_ROUTE_ELEC_PENETRATION_DROPDOWN");
  enter_quorex_states();
  // These buttons are disabled by name unless the environment asks for the old exchange.
  if (!KXS::Routing::EnvironmentVariable::IsOldPdmExchangeEnabled()) {
    for (const std::string_view name : kOldPdmExchangeButtons)
      UI_ROUTE_disable_button_by_name(name);
  }
  UI_ROUTE__enter(RoutingMode::kElectrical);
  UI_ROUTE_ELEC_register_segment_client();
  // Follows the common enter and the segment client. The exit likewise ends the session last,
  // after the common exit and the removal of the client.
  if (uses_next_gen_assemblies()) sibling<Session>().Enter();
  KXS::Routing::ZEQXML::CreateMarlistraZEQXMLFileDefinitions();
}

void UI_ROUTE_ELEC_exit_application() {
  // Without a view no enter has got past its first check, so there is nothing to take back.
  if (!electrical_view) return;

  // The navigators' selection clients go before the common exit, while the routing mode is still
  // active.
  ENAV_remove_connection_navigator_selection_client();
  ENAV_remove_component_navigator_selection_client();
  UI_ROUTE__exit(RoutingMode::kElectrical);
  leave_quorex_states();
  if (KXS::Routing::EnvironmentVariable::IsMatingConditionsSet()) {
    GENPOS_set_positioning_interaction(true);
  }
  Context::RemoveContextEventListener(context_listener);
  UI_ROUTE_ELEC_deregister_segment_client();
  if (uses_next_gen_assemblies()) sibling<Session>().Exit();
}

void UI_ROUTE_ELEC_show_application_ui() {
  UI_ROUTE_show_toolbars(RoutingMode::kElectrical);
  show_session_ui();
}

void UI_ROUTE_ELEC_hide_application_ui() {
  UI_ROUTE_hide_toolbars(RoutingMode::kElectrical);
  // This toolbar is shown by the enter but hidden here, not in the exit function.
  hide_connection_toolbar();
  // Only the next-generation session has an interface to hide here; for the classic one no call is
  // made.
  if (uses_next_gen_assemblies()) sibling<Session>().HideNextGenUi();
}

}  // namespace

// Runs before any enter: it registers the display callbacks and navigators, then fills the record
// with the functions through which the host later drives the application. Nothing here depends on
// a work part or a loaded view.
void UI_ROUTE_ELEC_init_application(void*, void*, APP_application_record_t* record) {
  ROUTE_zrk3_register_display_callbacks();
  ENAV_register_navigators();
  UI_ROUTE_fill_application_record(ApplicationId::kElectricalRouting, *record,
                                   {.register_buttons = UI_ROUTE_ELEC_register_buttons,
                                    .exit = UI_ROUTE_ELEC_exit_application,
                                    .enter = UI_ROUTE_ELEC_enter_application,
                                    .show_application_ui = UI_ROUTE_ELEC_show_application_ui,
                                    .hide_application_ui = UI_ROUTE_ELEC_hide_application_ui});
  // Makes the naming function available under this name, so that callers can look it up without
  // linking to it.
  FTABLE_register_function("STOCK_COMPONENT_NAME", &UI_ROUTE_name_stock_component);
  // The session's interface is shown at initialisation already, and again each time the
  // application shows its own.
  show_session_ui();
}
