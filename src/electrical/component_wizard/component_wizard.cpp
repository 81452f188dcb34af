// The Create Component Wizard and the Edit Component Wizard: one step, the component page, on one
// record.
#include "electrical/component_wizard/component_commands.h"
#include "electrical/connection_wizard.h"
#include "electrical/connection_wizard_pages.h"
#include "host/system/guard.h"
#include "host/system/help.h"
#include "host/ui/messages.h"
#include "host/ui/wizard.h"

namespace {

constexpr int kPageOfItsOwn = static_cast<int>(ComponentPageMode::kComponent) + 1;
constexpr int kOnlyStep = 1;
constexpr int kWindowWidth = 120;  // characters
constexpr int kWindowHeight = 15;  // lines

// True when the response points back to the wizard's one page, either by the number derived from
// its page mode or as step 1. The loop in run_component_wizard then shows the page again on the
// same record.
bool shows_page_again(WizardResponse response) {
  const auto step = WIZ_ask_step_of_response(response);
  return step == kPageOfItsOwn || step == kOnlyStep;
}

WizardResult run_component_wizard(ROUTE_conn_wiz_comp_s& record, bool edit) {
  const HelpContext help{edit ? "route_edit_comp_wizard" : "route_create_comp_wizard"};
  mtClearStatusArea();
  // component_types_for reads this flag in component mode, so it has to match the wizard before
  // the page opens.
  record.edit = edit;
  // The name lists are released on every way out of the function, an exception included.
  const ScopeExit release_names{route_conn_wiz_free_name_lists};
  WizardDialog wizard;
  WIZ_init_dialog(wizard, "rt_wizard_conn.bmp");
  WIZ_init_steps(wizard, {{"##83Component", "rt_from_comp_prop_large.bmp", true}});
  WIZ_change_window_size(wizard, kWindowWidth, kWindowHeight);
  wizard.title = edit ? "Edit Component Wizard: Component Properties"
                      : "Create Component Wizard: Component Properties";
  wizard.cue = edit ? "Edit the component properties" : "Specify the component properties";
  WizardResponse response = WizardResponse::kCancel;
  do {
    // Steps are set by an index from 0 here, while the responses tested by shows_page_again count
    // the same step as 1.
    WIZ_set_current_step(wizard, 0);
    response = route_conn_wiz_comp_page(record, wizard, ComponentPageMode::kComponent);
  } while (shows_page_again(response));
  mtClearStatusArea();
  return wizard_result_of(response);
}

}  // namespace

WizardResult route_create_comp_wizard(ROUTE_conn_wiz_comp_s& record) {
  return run_component_wizard(record, false);
}

WizardResult route_edit_comp_wizard(ROUTE_conn_wiz_comp_s& record) {
  return run_component_wizard(record, true);
}
