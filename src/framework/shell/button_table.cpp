// The button table, in order of id. A row gives a button's id, the reason of the design-rule check
// that follows it and its command; then, where they are not the default, its availability test and
// its filter of preselected objects. A button appears in the menus once it has a row.
#include "framework/shell/button_table.h"

#include "framework/services/button_ids.h"
#include "framework/services/constraint_solver.h"
#include "framework/shell/adoption.h"
#include "framework/shell/button_commands.h"
#include "framework/shell/button_row.h"
#include "framework/shell/iso_drawing.h"
#include "framework/shell/penetration.h"
#include "parts/mate/clock_part.h"
#include "parts/mate/lock_part.h"
#include "parts/move/move_part.h"
#include "parts/qualify/qualify_part.h"
#include "paths/create_path/create_path.h"
#include "stock/bend_report/bend_report.h"
#include "stock/bill_of_materials.h"
#include "stock/design_rule_checks.h"
#include "stock/information.h"
#include "stock/length_listings.h"
#include "stock/preferences/preferences.h"

namespace {

using namespace buttons;
using KXS::Varik::IConnectionLibrary;

// clang-format off
constexpr ButtonRow kButtons[] = {
    button<kPreferences, kReasonNoCheck, route_preferences, validate_button_in_any_model>,
    button<kInfoObjects, kReasonNoCheck, opens_on_preselection<"KXS::RoutingUI::InfoObjects">>,
    button<kInfoPathLength, kReasonNoCheck, UI_ROUTE_path_length>,
    button<kInfoAppView, kReasonNoCheck, UI_ROUTE_info_app_view>,
    button<kInfoDesignRules, kReasonNoCheck, list_design_rules>,
    button<kInfoPlugins, kReasonNoCheck, list_plugins>,
    button<kInfoCallbacks, kReasonNoCheck, list_callbacks>,
    button<kCreatePath, kReasonCreatePath, route_create_path,
           all_of<UI_ROUTE_validate_button, can_create_path>>,
    button<kHealPath, kReasonHealPath, opens<"KXS::RoutingUI::HealPathUI">>,
    button<kAssignDiscontinuity, kReasonAssignCorner, opens<"KXS::RoutingUI::AssignDiscontinuity">>,
    button<kDeletePath, kReasonDeletePath, delete_path>,
    button<kDeleteGap, kReasonAssignCorner, opens<"KXS::RoutingUI::DeleteGaps">>,
    button<kConnectPath, kReasonNoCheck, opens<"KXS::RoutingUI::ConnectPath">>,
    button<kEditPlacePart, kReasonEditPlacement, opens<"KXS::RoutingUI::EditPlacePart">>,
    button<kQualifyPart, kReasonQualifyPart, route_qualify_part, validate_qualification>,
    button<kEditQualifyPart, kReasonQualifyPart, route_qualify_part>,
    button<kAdoptionToDravo, kReasonNoCheck, adopt_to_next_gen, can_adopt_preselection,
           is_adoptable>,
    button<kMovePart, kReasonMovePart, route_reposition_part>,
    button<kClockPart, kReasonNoCheck, [] { route_component_clock(); }>,
    button<kLockPart, kReasonNoCheck, [] { route_component_lock(); }>,
    button<kInfoStockLength, kReasonNoCheck, UI_ROUTE_stock_length>,
    button<kBendReport, kReasonNoCheck, route_bend_report,
           all_of<validate_button_in_any_model, UI_ROUTE_check_constraint_solver>>,
    button<kInteractiveCheck, kReasonNoCheck, UI_ROUTE_check_interactive,
           validate_button_in_any_model>,
    button<kBrowseViolations, kReasonNoCheck, route_browse_violations>,
    button<kBom, kReasonNoCheck, route_bill_of_materials, can_create_bill_of_materials>,
    button<kPlaceElbows, kReasonPlacePart, opens<"KXS::RoutingUI::PlaceElbows">>,
    button<kPlaceEndForm, kReasonPlacePart, opens_end_form<EndFormMode::kPlace>>,
    button<kRemoveEndForm, kReasonPlacePart, opens_end_form<EndFormMode::kRemove>>,
    button<kIsoDrawing, kReasonNoCheck, UI_ROUTE_run_iso_drawing_plugin>,
    button<kUpgradePorts, kReasonNoCheck, UI_ROUTE_upgrade_ports>,
    button<kAlignStock, kReasonNoCheck, opens<"KXS::RoutingUI::AlignStock">>,
    button<kRefreshStockDefinitions, kReasonNoCheck, UI_ROUTE_refresh_stock_definitions>,
    button<kHandrailCreator, kReasonNoCheck, opens<"KXS::RoutingUI::HandrailCreator">>,
    button<kBranchPathNumbering, kReasonNoCheck, opens<"KXS::RoutingUI::BranchPathNumbering">>,
    button<kShipWeldAttribute, kReasonNoCheck, opens<"KXS::ShipUI::BasicDesign::EditWelding">,
           validate_button_in_any_model>,
    button<kWeldExportJoint, kReasonNoCheck, opens<"KXS::WeldUI::ExportWeldJoint">,
           validate_button_in_any_model>,
    button<kWeldStructureLabel, kReasonNoCheck, opens<"KXS::WeldUI::WeldLabel">,
           validate_button_in_any_model>,
    button<kWeldPmi, kReasonNoCheck, opens<"KXS::WeldUI::WeldPmi">, validate_button_in_any_model>,
    button<kSchematicsCascade, kReasonNoCheck, only_heads_a_menu>,
    button<kSchematicsConnect, kReasonNoCheck, varik<&IConnectionLibrary::Connect>>,
    button<kSchematicsDisconnect, kReasonNoCheck, varik<&IConnectionLibrary::Disconnect>>,
    button<kSchematicsAssignComponent, kReasonNoCheck, varik<&IConnectionLibrary::AssignComponent>>,
    button<kSchematicsUnassignComponent, kReasonNoCheck,
           varik<&IConnectionLibrary::UnassignComponent>>,
    button<kSchematicsNavigateTo3dObject, kReasonNoCheck,
           varik<&IConnectionLibrary::NavigateTo3dObject>>,
    button<kSchematicsNavigateToPidSymbol, kReasonNoCheck,
           varik<&IConnectionLibrary::NavigateToPidSymbol>>,
    button<kPenetrationCreate, kReasonNoCheck, create_penetration_request, can_manage_penetrations>,
    button<kPenetrationVerify, kReasonNoCheck, verify_penetration, can_manage_penetrations>,
};
// clang-format on

}  // namespace

ButtonAction find_button_action(ButtonId id) {
  const auto* row = std::ranges::find(kButtons, id, &ButtonRow::id);
  return row != std::end(kButtons) ? row->action : nullptr;
}
