// The mechanical routing application: piping, tubing and ducts.
#include "framework/services/button_states.h"
#include "framework/services/companions.h"
#include "framework/services/subsets.h"
#include "framework/shell/application.h"
#include "framework/shell/button_registration.h"
#include "framework/shell/mechanical_listeners.h"
#include "framework/shell/stock_naming.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/plugins.h"
#include "host/routing/session.h"
#include "host/siblings/mechanical_ui.h"
#include "host/siblings/pdm.h"
#include "host/siblings/plant_engineering.h"
#include "host/system/environment.h"
#include "host/system/errors.h"
#include "host/system/runtime_environment.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "host/ui/toolbars.h"
#include "lumvar/run_nav.h"
#include "parts/place/place_part.h"
#include "paths/cut_elbow/cut_elbow.h"

namespace {

namespace Mechanical = KXS::RoutingUI::Mechanical;
using KXS::System::L10N::Localize;

// The value of KXII_ROUTING_5HX that asks for 5HX routing.
constexpr std::string_view k5hxSwitchValue = "5050";
// The value of RTE_PartLibraryConfig that keeps the part library in the PDM system.
constexpr int kPartLibraryInPdm = 1;

// Stays loaded from the first enter on.
AppView* mechanical_view = nullptr;

Mechanical::Session& UI_ROUTE_MECH_ask_session() { return sibling<Mechanical::Session>(); }

// Once on, it stays on.
bool UI_ROUTE_ask_5hx_switch() {
  // The variable object is built once, but its value is asked for on each call until a match is
  // found.
  static const KXS::System::EnvironmentVariable variable{"KXII_ROUTING_5HX"};
  static bool is_on = false;
  // Once is_on is true the || skips the read, so clearing or changing the variable later in the
  // session has no effect. Before that, a call that finds another value leaves the switch off and
  // the next call looks again.
  is_on = is_on || equals_ignoring_case(variable.GetValue(), k5hxSwitchValue);
  return is_on;
}

// What stands in the way of next-generation routing in this session.
ErrorCode check_next_gen_session() {
  // This mode is decided here alone: the only obstacle to it is the 5HX switch, and none of the
  // PDM conditions below is looked at. With both the mode and the switch on, the answer is
  // kNextGenModesConflict.
  if (RTENV_is_next_gen_assemblies_routing_mechanical_enabled()) {
    return UI_ROUTE_ask_5hx_switch() ? ErrorCode::kNextGenModesConflict : ErrorCode::kOk;
  }
  // From here on the session can only qualify through 5HX routing. The first condition that fails
  // names the obstacle, so with 5HX routing enabled, the manager active and a library setting of 0
  // the user is told kNextGenNeedsPdmLibrary.
  if (!RTENV_is_5hx_routing_enabled()) return ErrorCode::kNextGenNotForMechanical;
  if (!RTENV_ask_kxmanager_active()) return ErrorCode::kNextGenNeedsPdm;
  if (ask_customer_default_int("RTE_PartLibraryConfig") != kPartLibraryInPdm) {
    return ErrorCode::kNextGenNeedsPdmLibrary;
  }
  return ErrorCode::kOk;
}

// Runs as the last step of entering, when the listeners, the session filter and the routing mode
// are already in place. An obstacle is therefore answered by a dialog and a return to Portavo
// through the host, while UI_ROUTE_MECH_enter_application still answers true.
void enter_next_gen_session_or_leave() {
  const ErrorCode obstacle = check_next_gen_session();
  if (obstacle == ErrorCode::kOk) return UI_ROUTE_MECH_ask_session().Enter();
  mtErrorDialog(Localize("Title", "Routing", "Routing Error Strings"),
                {ERROR_decode_translated(obstacle)});
  UI_APP_return_to_portavo();
}

// The order leaves the service deactivated. It is UI_ROUTE_MECH_refresh_service, run by the
// listeners, that activates it again once it reports itself ready.
void restart_service() {
  Mechanical::Service& service = sibling<Mechanical::ServiceManager>().GetService();
  service.Activate();
  service.Deactivate();
}

bool UI_ROUTE_MECH_enter_application() {
  const ErrorCode result = UI_ROUTE_load_application_view(
      "kxroute_mech_in.xml", "KXII_ROUTE_MECH_APP_VIEW", mechanical_view);
  // Nothing has been registered or switched yet, so answering false here leaves nothing to undo.
  // The steps below all rely on the view being there.
  if (result != ErrorCode::kOk || !mechanical_view) return false;

  add_mechanical_listeners();
  UI_ROUTE_set_session_filter();
  if (RTENV_is_next_gen_routing_enabled()) restart_service();
  // The penetration commands belong to a gadget of their own, so their dropdown is taken away
  // while that gadget is not active.
  if (!KXMGR_is_penetration_active())
    UI_ROUTE_withdraw_penetration_buttons("KX_ROUTE_MECH_PENETRATION_DROPDOWN");
  UI_ROUTE__enter(RoutingMode::kMechanical);
  if (RTENV_is_next_gen_routing_enabled()) enter_next_gen_session_or_leave();
  return true;
}

// Undoes what UI_ROUTE_MECH_enter_application set up: the routing mode, the listeners, the session
// filter and the next-generation session. A step added to one of the two functions usually needs
// its counterpart in the other.
void UI_ROUTE_MECH_exit_application() {
  // A null view means that no enter got past loading, so no session filter was saved and
  // UI_ROUTE_restore_session_filter would run into its assertion. The view is not cleared below,
  // so this test tells nothing about whether the application is entered now.
  if (!mechanical_view) return;

  UI_ROUTE__exit(RoutingMode::kMechanical);
  remove_mechanical_listeners();
  UI_ROUTE_restore_session_filter();
  if (UI_ROUTE_IsVarikConnected()) UI_ROUTE_ask_routevarikcomp_functions().DisconnectOnExit();
  if (RTENV_is_next_gen_routing_enabled()) UI_ROUTE_MECH_ask_session().Exit();

  namespace Spreadsheet = KXS::Routing::BendRadiusTable::SpreadsheetManager;
  if (Spreadsheet::WasLoaded()) Spreadsheet::Destroy();
}

void UI_ROUTE_MECH_show_application_ui() {
  UI_ROUTE_show_toolbars(RoutingMode::kMechanical);
  if (RTENV_is_next_gen_routing_enabled()) {
    UI_ROUTE_MECH_ask_session().ShowNextGenUi();
  } else {
    UI_ROUTE_MECH_ask_session().ShowClassicUi();
  }
}

// Outside next-generation routing only the toolbars are hidden, as ShowClassicUi has no
// counterpart here.
void UI_ROUTE_MECH_hide_application_ui() {
  UI_ROUTE_hide_toolbars(RoutingMode::kMechanical);
  if (RTENV_is_next_gen_routing_enabled()) UI_ROUTE_MECH_ask_session().HideNextGenUi();
}

// Nothing can be routed in a workset itself.
void UI_ROUTE_MECH_on_part_change() {
  // All three conditions must hold. A work part that is already a subset is left alone, which
  // keeps a repeated call from switching again, and so is one that is being edited in context.
  if (UI_ROUTE_is_root_basic_workset() && !UI_ROUTE_is_work_part_subset() &&
      !CONTEXT_ask_in_context()) {
    UI_ROUTE_set_work_part_to_subset();
  }
}

bool check_modeling_mode() {
  const Tag part = KXS::Part::Context::GetActiveWorkPart();
  // The null tag is tested first, so the history-free question is put only for a real part. With
  // no active work part there is nothing to object to and the application may be entered.
  if (part == kNullTag || !PART_is_history_free(PART_ask_cm_part_of_part(part))) return true;

  constexpr auto kContext =
      "Mechanical Routing: Start -> All Applications -> Routing -> Mechanical";
  mtInformationDialog(
      Localize("MechanicalRoutingNotAccessibleInHistoryFreeModeWarningTitle", "Modeling Mode",
               kContext),
      {Localize("MechanicalRoutingNotAccessibleInHistoryFreeModeWarningMessage",
                "History-Free mode is not supported by the Mechanical Routing application.",
                kContext)});
  return false;
}

}  // namespace

namespace KXS {

// Connects the host's application interface to the functions above and holds no data of its own.
// The state lives in mechanical_view and in the statics of mechanical_listeners.cpp, so a second
// instance would share it.
class RoutingMechanicalApp final : public Portavo::App::IApplication {
  void Initialize() override { UI_ROUTE_MECH_register_buttons(); }
  bool Enter() override { return UI_ROUTE_MECH_enter_application(); }
  void Exit() override { UI_ROUTE_MECH_exit_application(); }
  void ShowApplicationUi() override { UI_ROUTE_MECH_show_application_ui(); }
  void HideApplicationUi() override { UI_ROUTE_MECH_hide_application_ui(); }
  void OnPartChange() override { UI_ROUTE_MECH_on_part_change(); }
  bool AskApplicationFlag() const override { return false; }
  bool CanEnter() override { return check_modeling_mode(); }
};

}  // namespace KXS

void UI_ROUTE_init_application(void*, void*, APP_application_record_t* record) {
  static bool initialized = false;
  // A repeated call returns before it touches the record, so only the record of the first
  // completed call receives the application.
  if (initialized) return;

  record->application = std::make_shared<KXS::RoutingMechanicalApp>();
  ROUTE_zrk3_register_display_callbacks();
  RUN_NAV_register_navigator();
  FTABLE_register_function("PIPING_PLACE_PART_CALLBACK",
                           RoutingCallback{PIPE_directMountForPlacedPart});
  FTABLE_register_function("STOCK_COMPONENT_NAME", &UI_ROUTE_name_stock_component);
  // Both registrations are static and nothing resets them, so these callbacks stay in place after
  // this function returns and do not depend on the application being entered, unlike those of
  // add_mechanical_listeners.
  static const Registration free_placement_presets =
      CALLBACK_add_function(ROUTE_app_view_changed_reason(), [] { route_place_part_free_charx(); });
  static const Registration forget_cut_elbow =
      CALLBACK_add_function(ROUTE_app_view_changed_reason(), [] { route_cut_elbow_clear_charx(); });
  // Set last, so if a step above throws, the next call starts again from the top.
  initialized = true;
}
