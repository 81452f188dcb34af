// Hands the host a record for each button that has both a place in the menus and a row in the
// table.
#include "framework/shell/button_registration.h"

#include "framework/services/companions.h"
#include "framework/shell/button_table.h"
#include "framework/shell/menus.h"
#include "host/siblings/mechanical_ui.h"
#include "host/system/runtime_environment.h"
#include "lumvar/applications.h"

namespace {

// The menu system's two flag words, the same for all routing buttons.
constexpr int kMenuFlags = 3;
constexpr int kRibbonFlags = 48;

constexpr int kHiddenInNextGen[] = {kStateNextGenRouting, kStateNextGenAssemblies};

const menus::Launch& launch_in_current_mode(const menus::Launches& launches) {
  if (RTENV_is_5hx_routing_enabled()) return launches.in_5hx;
  if (RTENV_is_next_gen_assemblies_routing_enabled()) return launches.in_next_gen_assemblies;
  return launches.plain;
}

// Runs a registration once; a registration that fails may run again.
class Once {
 public:
  template <class Registration>
  void operator()(Registration registration) {
    if (done_) return;
    registration();
    done_ = true;
  }

 private:
  bool done_ = false;
};

void register_only(const menus::Entry& entry) {
  const ButtonAction action = find_button_action(entry.id);
  if (!action) return;
  const menus::Launch& launch = launch_in_current_mode(entry.launches);
  MB_register_app_std_button(ApplicationId::kMechanicalRouting, {.id = entry.id,
                                                                 .name = entry.name,
                                                                 .source_file = "ui_route",
                                                                 .states = launch.states,
                                                                 .menu_flags = kMenuFlags,
                                                                 .ribbon_flags = kRibbonFlags,
                                                                 .entry = launch.entry,
                                                                 .action = action});
}

void share_with_other_routing_applications(ButtonId button) {
  MB_set_app_id(button, ApplicationId::kElectricalRouting);
  MB_set_app_id(button, ApplicationId::kLogicalRouting);
}

void register_mechanical(const menus::Entry& entry) {
  register_only(entry);
  UI_ROUTE_add_next_gen_visibility(entry.id, entry.name);
}

void register_shared(const menus::Entry& entry) {
  register_mechanical(entry);
  share_with_other_routing_applications(entry.id);
}

void register_adoptions() {
  register_only(menus::kAdoptionTo5hx);
  UI_ROUTE_add_adoption_visibility(menus::kAdoptionTo5hx.id);
  share_with_other_routing_applications(menus::kAdoptionTo5hx.id);

  register_only(menus::kAdoptionToNextGen);
}

}  // namespace

void UI_ROUTE_MECH_register_buttons() {
  static bool registered = false;
  if (!registered) {
    UI_ROUTE_register_drafting_buttons();
    for (const menus::Entry& entry : menus::kMechanicalOnly) register_mechanical(entry);
    UI_ROUTE_register_common_buttons();
    registered = true;
  }
  if (RTENV_is_next_gen_routing_enabled()) {
    sibling<KXS::RoutingUI::Mechanical::Session>().RegisterButtons();
  }
}

void UI_ROUTE_register_common_buttons() {
  static bool registered = false;
  if (registered) return;
  for (const menus::Entry& entry : menus::kCommon) register_shared(entry);
  register_adoptions();
  for (const menus::Entry& entry : menus::kMoreCommon) register_shared(entry);
  registered = true;
}

void UI_ROUTE_register_drafting_buttons() {
  static bool registered = false;
  if (registered) return;
  register_shared(menus::kBillOfMaterials);
  MB_set_app_id(menus::kBillOfMaterials.id, ApplicationId::kDrafting);
  UI_ROUTE_ELEC_register_formboard_buttons();
  registered = true;
}

void UI_ROUTE_ELEC_register_buttons() {
  static Once once;
  once([] {
    UI_ROUTE_register_drafting_buttons();
    UI_ROUTE_register_common_buttons();
  });
}

void UI_ROUTE_ELEC_register_formboard_buttons() {}

void UI_ROUTE_LGCL_register_buttons() {
  static Once once;
  once([] {
    UI_ROUTE_register_drafting_buttons();
    UI_ROUTE_register_common_buttons();
  });
}

void UI_ROUTE_add_next_gen_visibility(ButtonId button, std::string_view name) {
  if (RTENV_is_next_gen_routing_enabled() && !UI_ROUTE_is_kept_next_gen_button(name)) {
    MB_add_visibility_states(kHiddenInNextGen, button);
  }
}

void UI_ROUTE_add_adoption_visibility(ButtonId button) {
  MB_add_visibility_states(menus::kOnlyIn5hx, button);
}

bool UI_ROUTE_is_kept_next_gen_button(std::string_view name) {
  if (name == "KX_ROUTE_BROWSE_VLNS" && RTENV_is_next_gen_assemblies_routing_mechanical_enabled()) {
    return false;
  }
  return UI_ROUTE_ask_kept_next_gen_buttons().contains(name);
}

const std::set<std::string_view>& UI_ROUTE_ask_kept_next_gen_buttons() {
  static const std::set<std::string_view> kKept = {
      "KX_ROUTE_PENETRATION_CREATE",
      "KX_ROUTE_PENETRATION_VERIFY",
      "KX_ROUTE_PIPE_JOINT",
      "KX_ROUTE_SHIP_WELD_ATTRIBUTE",
      "KX_ROUTE_WELD_EXPORT_JOINT_BTN",
      "KX_ROUTE_WELD_STRUCTURE_LABEL_BTN",
      "KX_ROUTE_WELD_PMI_BTN",
      "KX_ROUTE_SUB_SEGMENT",
      "KX_ROUTE_INFO_APP_VIEW",
      "KX_ROUTE_INFO_DESIGN_RULES",
      "KX_ROUTE_INFO_PLUGINS",
      "KX_ROUTE_INFO_CALLBACKS",
      "KX_ROUTE_SIM_PATH",
      "KX_ROUTE_QUALIFY_PRT",
      "KX_ROUTE_INT_CHECK",
      "KX_ROUTE_BROWSE_VLNS",
      "KX_ROUTE_BEND_RPT",
      "KX_ROUTE_PREFERENCES",
  };
  return kKept;
}
