// The button table, in order of id. A row gives a button's id, the reason of the design-rule check
// that follows it and its command; then, where they are not the default, its availability test and
// its filter of preselected objects. A button appears in the menus once it has a row.
#include "framework/shell/button_table.h"

#include "framework/services/button_ids.h"
#include "framework/shell/button_row.h"
#include "framework/shell/commands/adoption.h"
#include "framework/shell/commands/feature_commands.h"
#include "framework/shell/commands/iso_drawing.h"
#include "framework/shell/commands/path_commands.h"
#include "framework/shell/commands/penetration.h"
#include "framework/shell/commands/small_commands.h"
#include "framework/shell/commands/stock_editors.h"
#include "framework/shell/commands/stock_upkeep.h"
#include "framework/shell/preconditions/availability.h"
#include "framework/shell/preconditions/object_filters.h"
#include "host/routing/ports.h"
#include "lumvar/parts.h"
#include "parts/mate/clock_part.h"
#include "parts/mate/lock_part.h"
#include "parts/move/move_part.h"
#include "parts/place/place_part.h"
#include "parts/qualify/qualify_part.h"
#include "parts/remove/remove_part.h"
#include "parts/replace/replace_part.h"
#include "paths/create_path/create_path.h"
#include "paths/cut_elbow/cut_elbow.h"
#include "paths/manage_paths/manage_paths.h"
#include "paths/offset_path/offset_path.h"
#include "paths/transform_path/transform_path.h"
#include "stock/bend_report/bend_report.h"
#include "stock/bill_of_materials.h"
#include "stock/convert_stock.h"
#include "stock/design_rule_checks.h"
#include "stock/information.h"
#include "stock/length_listings.h"
#include "stock/preferences/preferences.h"

namespace {

using namespace buttons;
using enum StockScope;
using KXS::Varik::IConnectionLibrary;

void replace_stock_of_preselection(const Button& button) {
  replace_stock(button, [](Tags stocks) {
    UI_ROUTE_replace_stock(static_cast<int>(stocks.size()), stocks.data());
  });
}

constexpr AvailabilityTest needs_solver =
    all_of<UI_ROUTE_validate_button, UI_ROUTE_check_constraint_solver>;
constexpr AvailabilityTest needs_solver_in_any_model =
    all_of<validate_button_in_any_model, UI_ROUTE_check_constraint_solver>;
constexpr AvailabilityTest needs_history =
    all_of<UI_ROUTE_validate_button, UI_ROUTE_refuse_history_free_part>;
constexpr AvailabilityTest needs_ordinary_part =
    all_of<UI_ROUTE_validate_button, is_outside_stock_component>;

// clang-format off
constexpr ButtonRow kButtons[] = {
    button<kPreferences, kReasonNoCheck, route_preferences, validate_button_in_any_model>,
    button<kInfoObjects, kReasonNoCheck, opens_on_preselection<"KXS::RoutingUI::InfoObjects">>,
    button<kInfoPathLength, kReasonNoCheck, UI_ROUTE_path_length>,
    button<kInfoAppView, kReasonNoCheck, UI_ROUTE_info_app_view>,
    button<kInfoDesignRules, kReasonNoCheck, list_design_rules>,
    button<kInfoPlugins, kReasonNoCheck, list_plugins>,
    button<kInfoCallbacks, kReasonNoCheck, list_callbacks>,
    button<kInfoOwningRuns, kReasonNoCheck, list_owning_runs_of_preselection,
           has_one_preselected_object>,
    button<kCreatePath, kReasonCreatePath, route_create_path, can_create_path>,
    button<kCreateLinearPath, kReasonCreatePath, opens<"KXS::RoutingUI::CreatePathUI">,
           needs_solver>,
    button<kHealPath, kReasonHealPath, opens<"KXS::RoutingUI::HealPathUI">>,
    button<kAssignCorner, kReasonAssignCorner, UI_ROUTE_assign_corner>,
    button<kAssignDiscontinuity, kReasonAssignCorner, opens<"KXS::RoutingUI::AssignDiscontinuity">>,
    button<kTransformPath, kReasonTransformPath,
           [](const Button& button) { transform_path(button, [] { route_transform_path(); }); },
           can_transform_path>,
    button<kOffsetPath, kReasonOffsetPath, route_offset_path>,
    button<kDeletePath, kReasonDeletePath, delete_path>,
    button<kDeleteGap, kReasonAssignCorner, opens<"KXS::RoutingUI::DeleteGaps">>,
    button<kSubdivideSegment, kReasonSubdivideSegment, subdivide_segment, can_subdivide_segment,
           is_subdividable_segment>,
    button<kSimplifyPath, kReasonSimplifyPath, simplify_path, needs_solver_in_any_model,
           is_unflexed_segment>,
    button<kConnectPath, kReasonNoCheck, opens<"KXS::RoutingUI::ConnectPath">>,
    button<kUnifyPath, kReasonUnifyPath, opens_on_preselection<"KXS::RoutingUI::UnifyPath">,
           UI_ROUTE_validate_button, is_unifiable>,
    button<kManageAssociativePaths, kReasonNoCheck, route_manage_associative_path>,
    button<kConvertStock, kReasonNoCheck, UI_ROUTE_convert_stock_to_components>,
    button<kPlacePart, kReasonPlacePart, [] { route_place_part(nullptr, {}, false); }>,
    button<kEditPlacePart, kReasonEditPlacement, opens<"KXS::RoutingUI::EditPlacePart">>,
    button<kCreateFabrication, kReasonCreateFabrication, create_fabrication>,
    button<kQualifyPart, kReasonQualifyPart, route_qualify_part, can_qualify_part>,
    button<kEditQualifyPart, kReasonQualifyPart, route_qualify_part>,
    button<kAdoptionToNgr, kReasonNoCheck, opens<"KXS::RoutingUI::Adoption">, can_adopt_to_5hx>,
    button<kAdoptionToDravo, kReasonNoCheck, adopt_to_next_gen, can_adopt_preselection,
           is_adoptable>,
    button<kRemovePart, kReasonRemovePart, route_remove_part>,
    button<kMovePart, kReasonMovePart, route_reposition_part, can_move_part>,
    button<kClockPart, kReasonNoCheck, [] { route_component_clock(); }, can_clock_part>,
    button<kLockPart, kReasonNoCheck, [] { route_component_lock(); }, can_lock_part>,
    button<kInteractiveCheck, kReasonNoCheck, UI_ROUTE_check_interactive,
           validate_button_in_any_model>,
    button<kBrowseViolations, kReasonNoCheck, route_browse_violations>,
    button<kEditCharacteristics, kReasonEditCharacteristics, edit_part_characteristics>,
    button<kInfoStockLength, kReasonNoCheck, UI_ROUTE_stock_length>,
    button<kBom, kReasonNoCheck, route_bill_of_materials, can_create_bill_of_materials>,
    button<kBendReport, kReasonNoCheck, route_bend_report, needs_solver_in_any_model>,
    button<kCutElbow, kReasonPlacePart, route_cut_elbow>,
    button<kPlaceElbows, kReasonPlacePart, opens<"KXS::RoutingUI::PlaceElbows">>,
    button<kPlaceEndForm, kReasonPlacePart, opens_end_form<EndFormMode::kPlace>>,
    button<kEditEndForm, kReasonPlacePart, edit_end_form>,
    button<kRemoveEndForm, kReasonPlacePart, opens_end_form<EndFormMode::kRemove>>,
    button<kIsoDrawing, kReasonNoCheck, UI_ROUTE_run_iso_drawing_plugin>,
    button<kCopeCorner, kReasonNoCheck, opens_on_one<"KXS::RoutingUI::CopeCorner">, needs_history,
           is_junction>,
    button<kInstanceNameLookup, kReasonNoCheck, look_up_instance_names>,
    button<kReplacePart, kReasonPlacePart, route_replace_part>,
    button<kEditLine, kReasonTransformPath, edit_line, needs_solver, is_editable_line>,
    button<kQuickPath, kReasonCreatePath, opens<"KXS::RoutingUI::QuickPathUI">, needs_solver>,
    button<kConnectedCurves, kReasonNoCheck, opens<"KXS::RoutingUI::ConnectedCurvesUI">,
           needs_solver>,
    button<kSplinePath, kReasonCreatePath, spline_path, needs_solver, is_editable_spline>,
    button<kUpgradePorts, kReasonNoCheck, UI_ROUTE_upgrade_ports>,
    button<kEditStockOffsetPoint, kReasonNoCheck,
           opens_on_one<"KXS::RoutingUI::StockOffsetPointUI">, needs_solver,
           is_point_or_control_point>,
    button<kNewStock, kReasonAssignStock, opens_with_preselection<"KXS::RoutingUI::StockUI">,
           all_of<needs_history, has_no_quorex_bundles>, can_take_stock>,
    button<kEditStock, kReasonAssignStock, UI_ROUTE_edit_stock,
           all_of<has_editable_stock<kWithFittingOverstock>, has_no_quorex_bundles>,
           is_editable_stock_or_fitting_overstock>,
    button<kNewSpaceReservation, kReasonAssignStock,
           opens_with_preselection<"KXS::RoutingUI::SpaceReservationUI">, needs_history,
           can_take_space_reservation>,
    button<kEditSpaceReservation, kReasonAssignStock, edit_space_reservation, needs_history,
           may_mean_space_reservation>,
    button<kEditFillerStock, kReasonAssignStock, edit_filler_stock, UI_ROUTE_validate_button,
           may_mean_filler_stock>,
    button<kStockStyle, kReasonNoCheck, edit_stock_style,
           all_of<needs_history, has_no_quorex_bundles>, has_own_style>,
    button<kNewOverstock, kReasonAssignStock,
           opens_with_preselection<"KXS::RoutingUI::OverstockUI">, needs_history,
           can_take_overstock>,
    button<kEditOverstock, kReasonAssignStock, UI_ROUTE_edit_stock,
           has_editable_stock<kAlongSegments>, UI_ROUTE_is_editable_stock>,
    button<kNewFittingOverstock, kReasonNoCheck, new_fitting_overstock, needs_history>,
    button<kEditFittingOverstock, kReasonNoCheck, edit_fitting_overstock, needs_history,
           has_fitting_overstock>,
    button<kEditStockCharacteristics, kReasonNoCheck, edit_stock_characteristics,
           has_editable_stock<kWithFittingOverstock>, is_unflexed>,
    button<kMergeStocks, kReasonNoCheck, opens<"KXS::RoutingUI::MergeStocksUI">,
           needs_ordinary_part>,
    button<kAlignStock, kReasonNoCheck, opens<"KXS::RoutingUI::AlignStock">>,
    button<kStockPartConverter, kReasonNoCheck, opens<"KXS::RoutingUI::StockPartConverterUI">,
           needs_ordinary_part>,
    button<kRecreateStockComponents, kReasonNoCheck, recreate_stock_components,
           needs_ordinary_part>,
    button<kReplaceStock, kReasonNoCheck, replace_stock_of_preselection,
           UI_ROUTE_check_replaceable_stocks, is_replaceable_stock>,
    button<kRenameStock, kReasonNoCheck, rename_stock, has_editable_stock<kWithFittingOverstock>,
           is_renamable_stock>,
    button<kCopyOverstock, kReasonNoCheck, copy_overstock, needs_history>,
    button<kRemoveDiscontinuity, kReasonNoCheck,
           opens_on_preselection<"KXS::RoutingUI::RemoveDiscontinuity">, UI_ROUTE_validate_button,
           is_discontinuity>,
    button<kNewStockTransition, kReasonAssignStock,
           opens_with_preselection<"KXS::RoutingUI::StockTransition">, needs_history,
           can_take_stock_transition>,
    button<kEditStockTransition, kReasonAssignStock, edit_stock_transition, needs_history,
           may_mean_stock_transition>,
    button<kSplitDuct, kReasonNoCheck, opens_on_one<"KXS::RoutingUI::SplitDuct">,
           UI_ROUTE_validate_button, KXS::Routing::DivisionsBuilder::IsPortValidForSplit>,
    button<kWindCatcher, kReasonNoCheck, UI_ROUTE_wind_catcher>,
    button<kRefreshStockDefinitions, kReasonNoCheck, UI_ROUTE_refresh_stock_definitions>,
    button<kDuctCalculator, kReasonAssignStock,
           opens_with_preselection<"KXS::RoutingUI::DuctSizeCalculator">, UI_ROUTE_validate_button,
           is_duct_segment>,
    button<kHandrailCreator, kReasonNoCheck, opens<"KXS::RoutingUI::HandrailCreator">>,
    button<kPlatformCreator, kReasonCreatePlatform, UI_ROUTE_platform_creator,
           all_of<needs_solver, UI_ROUTE_refuse_history_free_part>, is_loaded_platform>,
    button<kBranchPathNumbering, kReasonNoCheck, opens<"KXS::RoutingUI::BranchPathNumbering">>,
    button<kEditBendAngle, kReasonTransformPath, opens_on_one<"KXS::RoutingUI::EditBendAngle">,
           needs_solver, is_bend_corner>,
    button<kWatertightFittings, kReasonNoCheck, opens<"KXS::RoutingUI::WatertightFittings">,
           needs_history>,
    button<kNewDuctReinforcement, kReasonNoCheck, new_duct_reinforcement,
           has_editable_stock<kWithoutOverstock>, is_duct_reinforcement>,
    button<kPipeJoint, kReasonNoCheck, UI_ROUTE_edit_pipe_joint, validate_button_in_any_model>,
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
