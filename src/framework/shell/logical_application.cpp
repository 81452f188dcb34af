// The logical routing application: schematic runs and the piping tools.
#include "framework/shell/application.h"
#include "framework/shell/application_record.h"
#include "framework/shell/button_registration.h"
#include "host/routing/session.h"
#include "lumvar/run_nav.h"

namespace {

// Stays loaded from the first enter on.
AppView* logical_view = nullptr;

void UI_ROUTE_LGCL_enter_application() {
  const ErrorCode result = UI_ROUTE_load_application_view("kxroute_lgcl_mm.xml",
                                                          "KXII_ROUTE_LGCL_APP_VIEW", logical_view);
  if (result == ErrorCode::kOk && logical_view) UI_ROUTE__enter(RoutingMode::kLogical);
}

void UI_ROUTE_LGCL_exit_application() {
  if (logical_view) UI_ROUTE__exit(RoutingMode::kLogical);
}

void UI_ROUTE_LGCL_show_application_ui() { UI_ROUTE_show_toolbars(RoutingMode::kLogical); }
void UI_ROUTE_LGCL_hide_application_ui() { UI_ROUTE_hide_toolbars(RoutingMode::kLogical); }

}  // namespace

void UI_ROUTE_LGCL_init_application(void*, void*, APP_application_record_t* record) {
  ROUTE_zrk3_register_display_callbacks();
  RUN_NAV_register_navigator();
  UI_ROUTE_fill_application_record(ApplicationId::kLogicalRouting, *record,
                                   {.register_buttons = UI_ROUTE_LGCL_register_buttons,
                                    .exit = UI_ROUTE_LGCL_exit_application,
                                    .enter = UI_ROUTE_LGCL_enter_application,
                                    .show_application_ui = UI_ROUTE_LGCL_show_application_ui,
                                    .hide_application_ui = UI_ROUTE_LGCL_hide_application_ui});
}
