// Hands the host a record for each row of the button tables, in the order of registration.
#include "framework/shell/button_registration.h"

#include "framework/services/companions.h"
#include "framework/shell/button_table.h"
#include "framework/shell/menus.h"
#include "host/siblings/electrical_ui.h"
#include "host/siblings/mechanical_ui.h"
#include "host/system/runtime_environment.h"
#include "lumvar/applications.h"
#include "lumvar/run_nav.h"

namespace {

// The menu system's two flag words, the same for all routing buttons.
constexpr int kMenuFlags = 3;
constexpr int kRibbonFlags = 48;

// The modules that register the buttons, as the records name them.
constexpr std::string_view kMechanicalModule = "ui_route";
constexpr std::string_view kElectricalModule = "ui_route_elec";
constexpr std::string_view kLogicalModule = "ui_route_lgcl";

constexpr int kHiddenInNextGen[] = {kStateNextGenRouting, kStateNextGenAssemblies};

// 5HX is tested first and so wins where both modes are enabled. The mode is read while the record
// is built; as buttons are registered once, a later change of mode does not reach them.
const menus::Launch& launch_in_current_mode(const menus::Launches& launches) {
  if (RTENV_is_5hx_routing_enabled()) return launches.in_5hx;
  if (RTENV_is_next_gen_assemblies_routing_enabled()) return launches.in_next_gen_assemblies;
  return launches.plain;
}

// The row must have its launches, since the pointer is followed without a test. The action may be
// null, as it is for a toggle. The row's context menu offers are not part of the record.
MB_standard_buttons_t record_of(const ButtonRow& row, std::string_view source_file) {
  const menus::Launch& launch = launch_in_current_mode(*row.launches);
  return {.id = row.id,
          .kind = row.kind,
          .name = row.name,
          .source_file = source_file,
          .states = launch.states,
          .menu_flags = kMenuFlags,
          .ribbon_flags = kRibbonFlags,
          .entry = launch.entry,
          .action = row.action};
}

// Registers under the mechanical application whichever application asked for it, and adds no
// visibility rule; callers add what they need.
void register_only(const ButtonRow& row) {
  MB_register_app_std_button(ApplicationId::kMechanicalRouting, record_of(row, kMechanicalModule));
}

// Comes after the button's registration in each caller: it extends a button that the host already
// knows to two more applications.
void share_with_other_routing_applications(ButtonId button) {
  MB_set_app_id(button, ApplicationId::kElectricalRouting);
  MB_set_app_id(button, ApplicationId::kLogicalRouting);
}

// Adds the rule that hides the button in next-generation routing, which register_only() leaves
// out.
void register_mechanical(const ButtonRow& row) {
  register_only(row);
  UI_ROUTE_add_next_gen_visibility(row.id, row.name);
}

void register_shared(const ButtonRow& row) {
  register_mechanical(row);
  share_with_other_routing_applications(row.id);
}

// No next-generation visibility rule is added here, unlike for the mechanical and shared rows.
void register_electrical(const ButtonRow& row) {
  MB_register_app_std_button(ApplicationId::kElectricalRouting, record_of(row, kElectricalModule));
}

// The two toggles of one choice go together.
void register_view_toggles() {
  std::vector<MB_standard_buttons_t> records;
  for (const ButtonRow& row : button_rows::view_toggles()) {
    records.push_back(record_of(row, kElectricalModule));
  }
  MB_register_app_std_buttons(ApplicationId::kElectricalRouting, records);
}

// Neither row goes through register_mechanical(), so the next-generation hiding rule is not
// applied to them. The 5HX button is shared with the other two applications and limited to 5HX
// routing; the other one stays with the mechanical application.
void register_adoptions() {
  const ButtonRow& to_5hx = button_rows::adoption_to_5hx();
  register_only(to_5hx);
  UI_ROUTE_add_adoption_visibility(to_5hx.id);
  share_with_other_routing_applications(to_5hx.id);

  register_only(button_rows::adoption_to_next_gen());
}

}  // namespace

// The common and drafting registrations guard themselves, because the electrical and logical
// applications call them as well and any of the three may come first. The session's
// RegisterButtons() stands outside the flag and runs on each call while next-generation routing is
// enabled.
void UI_ROUTE_MECH_register_buttons() {
  static bool registered = false;
  if (!registered) {
    UI_ROUTE_register_drafting_buttons();
    RUN_NAV_register_buttons();
    for (const ButtonRow& row : button_rows::mechanical_only()) register_mechanical(row);
    UI_ROUTE_register_common_buttons();
    registered = true;
  }
  if (RTENV_is_next_gen_routing_enabled()) {
    sibling<KXS::RoutingUI::Mechanical::Session>().RegisterButtons();
  }
}

// The adoption buttons are registered between the two groups of rows. Moving them changes the
// order in which the host receives the buttons.
void UI_ROUTE_register_common_buttons() {
  static bool registered = false;
  if (registered) return;
  for (const ButtonRow& row : button_rows::common()) register_shared(row);
  register_adoptions();
  for (const ButtonRow& row : button_rows::more_common()) register_shared(row);
  registered = true;
}

// The bill of materials button ends up in four applications: mechanical, electrical, logical and
// drafting. The flag here also keeps the formboard buttons from being registered again when a
// second application starts.
void UI_ROUTE_register_drafting_buttons() {
  static bool registered = false;
  if (registered) return;
  register_shared(button_rows::bill_of_materials());
  MB_set_app_id(button_rows::bill_of_materials().id, ApplicationId::kDrafting);
  UI_ROUTE_ELEC_register_formboard_buttons();
  registered = true;
}

// The session's buttons are registered inside the guard, so the electrical assemblies mode has to
// be enabled by the first call; enabling it later has no effect here.
void UI_ROUTE_ELEC_register_buttons() {
  static bool registered = false;
  if (registered) return;
  UI_ROUTE_register_drafting_buttons();
  RUN_NAV_register_buttons();
  for (const ButtonRow& row : button_rows::electrical()) register_electrical(row);
  UI_ROUTE_register_common_buttons();
  register_view_toggles();
  if (RTENV_is_next_gen_assemblies_routing_electrical_enabled()) {
    sibling<KXS::RoutingUI::Electrical::Session>().RegisterButtons();
  }
  registered = true;
}

// Has no flag of its own. It runs once because the drafting registration calls it under its own
// flag; another caller would register the rows a second time.
void UI_ROUTE_ELEC_register_formboard_buttons() {
  for (const ButtonRow& row : button_rows::formboard()) {
    register_electrical(row);
    MB_set_app_id(row.id, ApplicationId::kDrafting);
  }
}

void UI_ROUTE_LGCL_register_buttons() {
  static bool registered = false;
  if (registered) return;
  UI_ROUTE_register_drafting_buttons();
  RUN_NAV_register_buttons();
  // These rows belong to the logical application alone, with its own module name, and are not
  // shared with the others.
  for (const ButtonRow& row : button_rows::logical()) {
    MB_register_app_std_button(ApplicationId::kLogicalRouting, record_of(row, kLogicalModule));
  }
  UI_ROUTE_register_common_buttons();
  registered = true;
}

// The pointers refer to the rows in the tables, not to copies. The order is not that of
// registration, where the drafting buttons come first. A new table has to be added here as well as
// to a registration, or its rows will be missing from this list.
std::vector<const ButtonRow*> all_button_rows() {
  std::vector<const ButtonRow*> rows;
  const auto add = [&](std::span<const ButtonRow> group) {
    for (const ButtonRow& row : group) rows.push_back(&row);
  };
  add(button_rows::mechanical_only());
  add(button_rows::common());
  rows.push_back(&button_rows::adoption_to_5hx());
  rows.push_back(&button_rows::adoption_to_next_gen());
  add(button_rows::more_common());
  rows.push_back(&button_rows::bill_of_materials());
  add(button_rows::electrical());
  add(button_rows::formboard());
  add(button_rows::view_toggles());
  add(button_rows::logical());
  return rows;
}

// With next-generation routing enabled, "KX_ROUTE_SIM_PATH" is in the kept set and gets no rule,
// while "KX_ROUTE_HEAL_PATH" is not and gets both states.
void UI_ROUTE_add_next_gen_visibility(ButtonId button, std::string_view name) {
  if (RTENV_is_next_gen_routing_enabled() && !UI_ROUTE_is_kept_next_gen_button(name)) {
    MB_add_visibility_states(kHiddenInNextGen, button);
  }
}

void UI_ROUTE_add_adoption_visibility(ButtonId button) {
  MB_add_visibility_states(menus::kOnlyIn5hx, button);
}

// The exception has to be tested before the set, which contains that same name and would otherwise
// keep the button in mechanical assemblies routing too.
bool UI_ROUTE_is_kept_next_gen_button(std::string_view name) {
  if (name == "KX_ROUTE_BROWSE_VLNS" && RTENV_is_next_gen_assemblies_routing_mechanical_enabled()) {
    return false;
  }
  return UI_ROUTE_ask_kept_next_gen_buttons().contains(name);
}

// Built on the first call and shared afterwards, so the reference stays valid. Names are compared
// exactly, including case: a button renamed in its table but not here would be hidden in
// next-generation routing.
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
