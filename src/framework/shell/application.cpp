// The enter and the exit that all three routing applications go through.
#include "framework/shell/application.h"

#include "electrical/bundle_solids_button.h"
#include "electrical/wiring_preferences.h"
#include "framework/services/button_ids.h"
#include "framework/services/button_states.h"
#include "framework/services/companions.h"
#include "framework/shell/context/context_operations.h"
#include "host/part/context.h"
#include "host/routing/design_rules.h"
#include "host/routing/part_library.h"
#include "host/routing/part_manager.h"
#include "host/routing/session.h"
#include "host/routing/switches.h"
#include "host/siblings/component_library.h"
#include "host/siblings/mechanical_ui.h"
#include "host/siblings/plant_engineering.h"
#include "host/system/clock.h"
#include "host/system/environment.h"
#include "host/system/runtime_environment.h"
#include "host/ui/messages.h"
#include "host/ui/selection_session.h"
#include "host/ui/toolbars.h"
#include "host/undo/undo.h"
#include "runnav/run_nav.h"

namespace {

using KXS::RoutingUI::Mechanical::ServiceManager;

// The two settings are saved, replaced and restored as one value. A setting added here has to be
// handled in both current() and apply(), or the exit would not give it back to the user.
struct SelectionSettings {
  bool obscured_wires;
  HiddenGeometryHighlight hidden_geometry;

  static SelectionSettings current() {
    return {SEL__ask_obscured_wires_toggle(), SEL_ask_hidden_geometry_highlight_mode()};
  }
  void apply() const {
    SEL__set_obscured_wires_toggle(obscured_wires);
    SEL_set_hidden_geometry_highlight_mode(hidden_geometry);
  }
};

// Centre lines run inside their stock, and must be picked and seen through it.
constexpr SelectionSettings kRoutingSelectionSettings{true, HiddenGeometryHighlight::kOn};

// Kept from the first enter to the exit, so that a second enter cannot overwrite them.
std::optional<SelectionSettings> users_selection_settings;

// Outlives a single enter and exit, so that the next mechanical enter can tell an existing
// connection from one still to be made.
bool varik_connected = false;

// A value outside the three modes gives kNone, for which set_up() leaves the application type and
// the logical mark as they are.
ApplicationKind kind_of(RoutingMode mode) {
  switch (mode) {
    case RoutingMode::kMechanical:
      return ApplicationKind::kMechanical;
    case RoutingMode::kElectrical:
      return ApplicationKind::kElectrical;
    case RoutingMode::kLogical:
      return ApplicationKind::kLogical;
  }
  return ApplicationKind::kNone;
}

// The exit passes kNone here to clear what the enter has set.
void set_application_type(ApplicationKind kind) {
  unjournaled<VQOpen::Preferences::RoutingApplicationView>().SetApplicationType(kind);
}

// Does nothing without a work part or where the part has no part manager. The enter calls it for
// the other disciplines too, with false, so entering the mechanical application removes a mark
// left on the work part.
void mark_work_part_as_logical(bool logical) {
  const Tag part = CONTEXT_ask_work_part();
  if (part != kNullTag && KXS::Routing::GetPartManager(part) != kNullTag) {
    KXS::Routing::PartManager::SetLogicalPartType(part, logical);
  }
}

// There are three cases. An existing connection only needs its menu state entered again; without
// one, the customer default decides whether to connect now; otherwise the state is left. A missing
// default counts as false, so nothing connects unasked.
void resume_plant_engineering() {
  if (UI_ROUTE_IsVarikConnected()) {
    smUIenterState(kStatePlantEngineeringConnected);
  } else if (ask_customer_default_bool("RTE_MechanicalSchematicsIntegrationConnectAtStartup")
                 .value_or(false)) {
    UI_ROUTE_ask_routevarikcomp_functions().Connect();
  } else {
    smUIexitState(kStatePlantEngineeringConnected);
  }
}

// Each call adjusts buttons for one discipline. For kElectrical, for example, the assemble and
// fabrication buttons are disabled and the electrical menu bar is updated, while the schematics
// button is left alone. The mechanical application keeps the assemble button only if the
// environment enables that command.
void set_button_availability(ApplicationKind kind) {
  const bool mechanical = kind == ApplicationKind::kMechanical;
  if (!mechanical || !KXS::Routing::EnvironmentVariable::IsMechAssembleCommandEnabled()) {
    UI_ROUTE_disable_button_by_name("KX_RUN_NAV_ASSEMBLE");
  }
  if (kind == ApplicationKind::kLogical) {
    MB_set_button_availability(buttons::kIsoDrawing, true, WhenUnavailable::kHidden);
  }
  if (kind == ApplicationKind::kElectrical) UI_ROUTE_ELEC_update_menubar_buttons();
  if (mechanical) {
    enable_button_by_name("KX_ROUTE_SCHEMATICS");
  } else {
    UI_ROUTE_disable_button_by_name("KX_ROUTE_CREATE_FAB");
  }

  MB_set_button_availability(buttons::kEditFillerStock, false, WhenUnavailable::kHidden);
  grey_buttons({buttons::kUpgradePorts});  // until a part needs it
  if (RTENV_is_next_gen_routing_enabled()) {
    grey_buttons({buttons::kSubdivideSegment, buttons::kSimplifyPath});
  }
  UI_ELEC_update_bundle_solids_button();
}

// Runs with the application view already loaded by the caller. The type is set before the
// discipline is chosen and the buttons are switched, and the selection settings are changed near
// the end. A missing view does not stop the sequence: choosing a discipline for a null view simply
// returns.
void set_up(ApplicationKind kind) {
  const PerformanceMark timing{"Enter Routing Application"};
  if (!ROUTE_ask_current_app_view()) {
    mtErrorDialog("##02Routing", {"Unable to load application view.", "Returning to Portavo."});
    UI_APP_return_to_portavo();  // The host leaves through the exit, which expects all the rest.
  }
  UNDO_KX_enable_redo_for_application(true);
  KXS::Routing::DesignRuleConcurrentObjectManager::ClearLoggedObjects();

  if (kind != ApplicationKind::kNone) {
    set_application_type(kind);
    mark_work_part_as_logical(kind == ApplicationKind::kLogical);
  }
  if (kind == ApplicationKind::kMechanical) resume_plant_engineering();
  UI_ROUTE_set_active_discipline(ROUTE_ask_current_app_view(), kind);
  UI_ROUTE_ask_rovatcomp_functions().InitializeReuseNavigator();
  set_button_availability(kind);
  UI_ROUTE_register_context_operations(kind);

  // The save has to come before apply(); in the other order routing's own settings would be kept
  // as the user's and restored at the exit.
  if (!users_selection_settings) users_selection_settings = SelectionSettings::current();
  kRoutingSelectionSettings.apply();

  // The service is activated only if it reports that it is ready; otherwise the enter finishes
  // without it.
  if (auto& service = sibling<ServiceManager>().GetService(); service.IsReady()) service.Activate();
}

}  // namespace

// The part loader is told last, when the discipline, the buttons and the selection settings are in
// place.
void UI_ROUTE__enter(RoutingMode mode) {
  set_up(kind_of(mode));
  KXS::Routing::PartLoader::ApplicationEntered();
}

// Undoes the lasting effects of the enter: the current view, the application type, the selection
// settings and the mechanical service. Only a logical exit touches the mark on the work part,
// since the other modes never set it to true.
void UI_ROUTE__exit(RoutingMode mode) {
  RUN_NAV_save_columns();
  ROUTE_set_current_app_view(nullptr);
  KXS::Routing::ReuseDragDrop::dropDisabled = true;
  if (mode == RoutingMode::kLogical) mark_work_part_as_logical(false);
  set_application_type(ApplicationKind::kNone);
  // The exchange empties the saved value while taking it. An exit without a preceding enter
  // therefore restores nothing, and the next enter saves the user's settings afresh.
  if (const auto settings = std::exchange(users_selection_settings, {})) settings->apply();
  sibling<ServiceManager>().GetService().Deactivate();
}

void UI_ROUTE_withdraw_penetration_buttons(std::string_view dropdown_ticket) {
  MT_set_ticket_availability(dropdown_ticket, false);
  UI_ROUTE_disable_button_by_name("KX_ROUTE_PENETRATION_CREATE");
  UI_ROUTE_disable_button_by_name("KX_ROUTE_PENETRATION_VERIFY");
}

bool UI_ROUTE_IsVarikConnected() { return varik_connected; }
void UI_ROUTE_SetIsVarikConnected(bool connected) { varik_connected = connected; }
