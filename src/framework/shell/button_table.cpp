// The rows of the mechanical application's buttons and of those it shares with the others, in the
// order of their registration.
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
#include "framework/shell/context/applicability.h"
#include "framework/shell/preconditions/availability.h"
#include "framework/shell/preconditions/object_filters.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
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

using namespace applies;
using namespace buttons;
using namespace context;
using namespace menus;
using enum ObjectClass;
using Kind = GS_button_registration::Kind;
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

// The mechanical application's own, in the order of registration.
constexpr ButtonRow kMechanicalOnly[] = {
    button<kCutElbow, kReasonPlacePart, route_cut_elbow>("KX_ROUTE_CUT_ELBOW", kUtility),
    button<kPlaceElbows, kReasonPlacePart, opens<"KXS::RoutingUI::PlaceElbows">>(
        "KX_ROUTE_PLACE_ELBOWS", kEdit),
    button<kCopeCorner, kReasonNoCheck, opens_on_one<"KXS::RoutingUI::CopeCorner">, needs_history,
           is_junction>("KX_ROUTE_COPE_CORNER", kEdit,
                        [] {
                          return offered(
                              kCopeCornerOffer, kMechanical,
                              {.classes = rcps, .applies_to = to_cope, .on_toolbar = false});
                        }),
    button<kInstanceNameLookup, kReasonNoCheck, look_up_instance_names>(
        "KX_ROUTE_INSTANCE_NAME_LOOKUP", kEdit),
    button<kWatertightFittings, kReasonNoCheck, opens<"KXS::RoutingUI::WatertightFittings">,
           needs_history>("KX_ROUTE_WATERTIGHT_FITTINGS", kEdit),
    button<kDuctCalculator, kReasonAssignStock,
           opens_with_preselection<"KXS::RoutingUI::DuctSizeCalculator">, UI_ROUTE_validate_button,
           is_duct_segment>("KX_ROUTE_DUCT_CALCULATOR", kUtility),
    button<kHandrailCreator, kReasonNoCheck, opens<"KXS::RoutingUI::HandrailCreator">>(
        "KX_ROUTE_HANDRAIL_CREATOR", kEdit),
    button<kPlatformCreator, kReasonCreatePlatform, UI_ROUTE_platform_creator,
           all_of<needs_solver, UI_ROUTE_refuse_history_free_part>, is_loaded_platform>(
        "KX_ROUTE_PLATFORM_CREATOR", kEdit,
        [] {
          return offered(kPlatformCreatorOffer, kMechanical,
                         {.classes = features, .applies_to = to_platform, .is_default = true});
        }),
    button<kBranchPathNumbering, kReasonNoCheck, opens<"KXS::RoutingUI::BranchPathNumbering">>(
        "KX_ROUTE_BRANCH_PATH_NUMBERING", kEdit),
    button<kNewDuctReinforcement, kReasonNoCheck, new_duct_reinforcement,
           has_editable_stock<kWithoutOverstock>, is_duct_reinforcement>(
        "KX_ROUTE_NEW_DUCT_REINFORCEMENT", kEdit,
        [] {
          return offered(kNewDuctReinforcementOffer, kMechanical,
                         {.classes = solids,
                          .applies_to = to_duct_reinforcement,
                          .for_several = true,
                          .is_default = true});
        }),
    button<kPlaceEndForm, kReasonPlacePart, opens_end_form<EndFormMode::kPlace>>(
        "KX_ROUTE_PLACE_ENDFORM", kEdit),
    button<kEditEndForm, kReasonPlacePart, edit_end_form>(
        "KX_ROUTE_EDIT_ENDFORM", kEdit,
        [] {
          return offered(
              kEditEndFormOffer, kMechanical,
              {.classes = {kLine, kBody}, .applies_to = to_end_form, .for_several = true});
        }),
    button<kRemoveEndForm, kReasonPlacePart, opens_end_form<EndFormMode::kRemove>>(
        "KX_ROUTE_REMOVE_ENDFORM", kEdit,
        [] {
          return offered(
              kRemoveEndFormOffer, kMechanical,
              {.classes = {kLine, kBody}, .applies_to = to_end_form, .for_several = true});
        }),
    button<kPipeJoint, kReasonNoCheck, UI_ROUTE_edit_pipe_joint, validate_button_in_any_model>(
        "KX_ROUTE_PIPE_JOINT", kEditInAnyModel,
        [] {
          return offered(kPipeJointOffer, kMechanical,
                         {.classes = features,
                          .applies_to = to_joint_split,
                          .on_toolbar = false,
                          .is_default = true});
        }),
    button<kShipWeldAttribute, kReasonNoCheck, opens<"KXS::ShipUI::BasicDesign::EditWelding">,
           validate_button_in_any_model>("KX_ROUTE_SHIP_WELD_ATTRIBUTE", kEditInAnyModel),
    button<kWeldExportJoint, kReasonNoCheck, opens<"KXS::WeldUI::ExportWeldJoint">,
           validate_button_in_any_model>("KX_ROUTE_WELD_EXPORT_JOINT_BTN", kEditInAnyModel),
    button<kWeldStructureLabel, kReasonNoCheck, opens<"KXS::WeldUI::WeldLabel">,
           validate_button_in_any_model>("KX_ROUTE_WELD_STRUCTURE_LABEL_BTN", kEditInAnyModel),
    button<kWeldPmi, kReasonNoCheck, opens<"KXS::WeldUI::WeldPmi">, validate_button_in_any_model>(
        "KX_ROUTE_WELD_PMI_BTN", kEditInAnyModel),
    button<kSplitDuct, kReasonNoCheck, opens_on_one<"KXS::RoutingUI::SplitDuct">,
           UI_ROUTE_validate_button, KXS::Routing::DivisionsBuilder::IsPortValidForSplit>(
        "KX_ROUTE_SPLIT_DUCT", kEdit),
    button<kWindCatcher, kReasonNoCheck, UI_ROUTE_wind_catcher>(
        "KX_ROUTE_WIND_CATCHER", kEdit,
        [] {
          return offered(kWindCatcherOffer, kMechanical,
                         {.classes = features,
                          .applies_to = to_wind_catcher,
                          .on_toolbar = false,
                          .is_default = true});
        }),
    button<kRefreshStockDefinitions, kReasonNoCheck, UI_ROUTE_refresh_stock_definitions>(
        "KX_ROUTE_REFRESH_STOCK_DEFINITIONS", kEdit),
    button<kSchematicsCascade, kReasonNoCheck, only_heads_a_menu>(
        "KX_ROUTE_SCHEMATICS_CASCADE", kUtility,
        [] {
          return offered(kSchematicsCascadeOffer, kMechanical,
                         {.classes = components,
                          .applies_to = to_work_part_component,
                          .on_toolbar = false,
                          .build_sub_menu = build_schematics_menu});
        }),
    button<kSchematicsConnect, kReasonNoCheck, varik<&IConnectionLibrary::Connect>>(
        "KX_ROUTE_SCHEMATICS_CONNECT", kConnect),
    button<kSchematicsDisconnect, kReasonNoCheck, varik<&IConnectionLibrary::Disconnect>>(
        "KX_ROUTE_SCHEMATICS_DISCONNECT", kSchematics),
    button<kSchematicsAssignComponent, kReasonNoCheck, varik<&IConnectionLibrary::AssignComponent>>(
        "KX_ROUTE_SCHEMATICS_ASSIGN_COMPONENT", kSchematics),
    button<kSchematicsUnassignComponent, kReasonNoCheck,
           varik<&IConnectionLibrary::UnassignComponent>>("KX_ROUTE_SCHEMATICS_UNASSIGN_COMPONENT",
                                                          kSchematics),
    button<kSchematicsNavigateTo3dObject, kReasonNoCheck,
           varik<&IConnectionLibrary::NavigateTo3dObject>>(
        "KX_ROUTE_SCHEMATICS_NAVIGATE_TO_3D_OBJECT", kSchematics),
    button<kSchematicsNavigateToPidSymbol, kReasonNoCheck,
           varik<&IConnectionLibrary::NavigateToPidSymbol>>(
        "KX_ROUTE_SCHEMATICS_NAVIGATE_TO_PID_SYMBOL", kSchematics),
};

// The buttons of all three applications: these, the two adoptions, then `kMoreCommon`.
constexpr ButtonRow kCommon[] = {
    button<kInfoObjects, kReasonNoCheck, opens_on_preselection<"KXS::RoutingUI::InfoObjects">>(
        "KX_ROUTE_INFO_OBJS", kListing),
    button<kInfoPathLength, kReasonNoCheck, UI_ROUTE_path_length>("KX_ROUTE_INFO_PATH_LEN",
                                                                  kListing),
    button<kInfoStockLength, kReasonNoCheck, UI_ROUTE_stock_length>("KX_ROUTE_INFO_STOCK_LEN",
                                                                    kListing),
    button<kInfoOwningRuns, kReasonNoCheck, list_owning_runs_of_preselection,
           has_one_preselected_object>("KX_ROUTE_INFO_OWNING_RUNS", kListing,
                                       [] {
                                         return offered(kInfoOwningRunsOffer, kMechanical,
                                                        {.classes = {kMethodicObject},
                                                         .applies_to = to_run_member,
                                                         .kind = Kind::kInformation,
                                                         .for_several = true});
                                       }),
    button<kCreatePath, kReasonCreatePath, route_create_path, can_create_path>(
        "KX_ROUTE_CREATE_PATH", kInteractiveEdit),
    button<kCreateLinearPath, kReasonCreatePath, opens<"KXS::RoutingUI::CreatePathUI">,
           needs_solver>("KX_ROUTE_CREATE_LINEAR_PATH", kEdit),
    button<kSplinePath, kReasonCreatePath, spline_path, needs_solver, is_editable_spline>(
        "KX_ROUTE_SPLINE_PATH", kEdit,
        [] {
          return offered(kSplinePathOffer, kAll,
                         {.classes = {kBCurve},
                          .applies_to = to_spline,
                          .on_toolbar = false,
                          .is_default = true});
        }),
    button<kQuickPath, kReasonCreatePath, opens<"KXS::RoutingUI::QuickPathUI">, needs_solver>(
        "KX_ROUTE_QUICK_PATH", kEdit),
    button<kEditLine, kReasonTransformPath, edit_line, needs_solver, is_editable_line>(
        "KX_ROUTE_EDIT_LINE", kEdit,
        [] {
          return offered(
              kEditLineOffer, kAll,
              {.classes = {kLine}, .applies_to = to_line, .on_toolbar = false, .is_default = true});
        }),
    button<kEditBendAngle, kReasonTransformPath, opens_on_one<"KXS::RoutingUI::EditBendAngle">,
           needs_solver, is_bend_corner>(
        "KX_ROUTE_EDIT_BEND_ANGLE", kEdit,
        [] {
          return offered(kEditBendAngleOffer, kAll,
                         {.classes = rcps, .applies_to = to_bend_angle, .on_toolbar = false});
        }),
    button<kUpgradePorts, kReasonNoCheck, UI_ROUTE_upgrade_ports>("KX_ROUTE_UPGRADE_PORTS",
                                                                  kUpgrade),
    button<kEditStockOffsetPoint, kReasonNoCheck,
           opens_on_one<"KXS::RoutingUI::StockOffsetPointUI">, needs_solver,
           is_point_or_control_point>("KX_ROUTE_EDIT_SOP", kEdit,
                                      [] {
                                        return offered(kEditStockOffsetPointOffer, kPhysical,
                                                       {.classes = {kControlPoint, kPoint},
                                                        .on_toolbar = false});
                                      }),
    button<kHealPath, kReasonHealPath, opens<"KXS::RoutingUI::HealPathUI">>("KX_ROUTE_HEAL_PATH",
                                                                            kEdit),
    button<kAssignCorner, kReasonAssignCorner, UI_ROUTE_assign_corner>(
        "KX_ROUTE_ASSIGN_CORNER", kEdit,
        [] {
          return offered(
              kAssignCornerOffer, kAll,
              {.classes = {kBCurve, kControlPoint}, .applies_to = to_corner, .is_default = true});
        }),
    button<kDeleteGap, kReasonAssignCorner, opens<"KXS::RoutingUI::DeleteGaps">>(
        "KX_ROUTE_DELETE_GAP", kEdit,
        [] {
          return offered(kDeleteGapOffer, kLogical,
                         {.classes = rcps, .applies_to = to_gap, .for_several = true});
        }),
    button<kAssignDiscontinuity, kReasonAssignCorner, opens<"KXS::RoutingUI::AssignDiscontinuity">>(
        "KX_ROUTE_ASSIGN_DISCNTY", kEdit,
        [] {
          return offered(kAssignDiscontinuityOffer, kAll,
                         {.classes = rcps, .applies_to = to_discontinuity});
        }),
    button<kTransformPath, kReasonTransformPath,
           [](const Button& button) { transform_path(button, [] { route_transform_path(); }); },
           can_transform_path>("KX_ROUTE_TRANSFORM_PATH", kEdit,
                               [] {
                                 return offered(kTransformPathOffer, kAll,
                                                {.classes = stock + joints + Classes{kPoint},
                                                 .applies_to = to_path_object,
                                                 .for_several = true});
                               }),
    button<kOffsetPath, kReasonOffsetPath, route_offset_path>(
        "KX_ROUTE_OFFSET_PATH", kEdit,
        [] {
          return offered(kOffsetPathOffer, kAll,
                         {.classes = {kLine, kArc}, .applies_to = KXS::Routing::IsSegment});
        }),
    button<kDeletePath, kReasonDeletePath, delete_path>(
        "KX_ROUTE_DELETE_PATH", kEdit,
        [] {
          return offered(kDeletePathOffer, kAll,
                         {.classes = curves + joints + features,
                          .applies_to = to_path_object,
                          .kind = Kind::kDelete,
                          .for_several = true});
        }),
    button<kConnectPath, kReasonNoCheck, opens<"KXS::RoutingUI::ConnectPath">>(
        "KX_ROUTE_CONNECT_PATH", kEdit),
    button<kUnifyPath, kReasonUnifyPath, opens_on_preselection<"KXS::RoutingUI::UnifyPath">,
           UI_ROUTE_validate_button, is_unifiable>(
        "KX_ROUTE_UNIFY_PATH", kEdit,
        [] {
          return offered(kUnifyPathOffer, kMechanical,
                         {.classes = stock, .applies_to = to_path_object, .for_several = true});
        }),
    button<kManageAssociativePaths, kReasonNoCheck, route_manage_associative_path>(
        "KX_ROUTE_MANAGE_ASSOCIATIVE_PATHS", kEdit),
    button<kConnectedCurves, kReasonNoCheck, opens<"KXS::RoutingUI::ConnectedCurvesUI">,
           needs_solver>("KX_ROUTE_CONNECTED_CURVES", kEdit),
    button<kRemoveDiscontinuity, kReasonNoCheck,
           opens_on_preselection<"KXS::RoutingUI::RemoveDiscontinuity">, UI_ROUTE_validate_button,
           is_discontinuity>("KX_ROUTE_REMOVE_DISCONTINUITY", kEdit),
    button<kConvertStock, kReasonNoCheck, UI_ROUTE_convert_stock_to_components>(
        "KX_ROUTE_CONVERT_STOCK", kUtility),
    button<kStockStyle, kReasonNoCheck, edit_stock_style,
           all_of<needs_history, has_no_quorex_bundles>, has_own_style>("KX_ROUTE_STOCK_STYLE",
                                                                        kEdit),
    button<kEditStockCharacteristics, kReasonNoCheck, edit_stock_characteristics,
           has_editable_stock<kWithFittingOverstock>, is_unflexed>(
        "KX_ROUTE_EDIT_STOCK_CHARX", kEdit,
        [] {
          return offered(kEditStockCharacteristicsOffer, kAll,
                         {.classes = stock, .applies_to = to_stock, .for_several = true});
        }),
    button<kMergeStocks, kReasonNoCheck, opens<"KXS::RoutingUI::MergeStocksUI">,
           needs_ordinary_part>("KX_ROUTE_MERGE_STOCKS", kEdit),
    button<kAlignStock, kReasonNoCheck, opens<"KXS::RoutingUI::AlignStock">>("KX_ROUTE_ALIGN_STOCK",
                                                                             kEdit),
    button<kStockPartConverter, kReasonNoCheck, opens<"KXS::RoutingUI::StockPartConverterUI">,
           needs_ordinary_part>("KX_ROUTE_STOCK_PART_CONVERTER", kEdit),
    button<kRecreateStockComponents, kReasonNoCheck, recreate_stock_components,
           needs_ordinary_part>("KX_ROUTE_RECREATE_STOCK_COMPONENTS", kEdit),
    button<kReplaceStock, kReasonNoCheck, replace_stock_of_preselection,
           UI_ROUTE_check_replaceable_stocks, is_replaceable_stock>("KX_ROUTE_REPLACE_STOCK",
                                                                    kEdit),
    button<kRenameStock, kReasonNoCheck, rename_stock, has_editable_stock<kWithFittingOverstock>,
           is_renamable_stock>("KX_ROUTE_RENAME_STOCK", kEdit),
    button<kNewStock, kReasonAssignStock, opens_with_preselection<"KXS::RoutingUI::StockUI">,
           all_of<needs_history, has_no_quorex_bundles>, can_take_stock>(
        "KX_ROUTE_NEW_STOCK", kEdit,
        [] {
          return offered(kNewStockOffer, kMechanical,
                         {.classes = curves + features, .applies_to = to_bare_segment});
        }),
    button<kEditStock, kReasonAssignStock, UI_ROUTE_edit_stock,
           all_of<has_editable_stock<kWithFittingOverstock>, has_no_quorex_bundles>,
           is_editable_stock_or_fitting_overstock>(
        "KX_ROUTE_EDIT_STOCK", kEdit,
        [] {
          return offered(
              kEditStockOffer, kPhysical,
              {.classes = stock, .applies_to = to_stock, .for_several = true, .is_default = true});
        }),
    button<kNewOverstock, kReasonAssignStock,
           opens_with_preselection<"KXS::RoutingUI::OverstockUI">, needs_history,
           can_take_overstock>(
        "KX_ROUTE_NEW_OVERSTOCK", kEdit,
        [] {
          return offered(
              kNewOverstockOffer, kPhysical,
              {.classes = stock, .applies_to = to_coverable_object, .for_several = true});
        }),
    button<kEditOverstock, kReasonAssignStock, UI_ROUTE_edit_stock,
           has_editable_stock<kAlongSegments>, UI_ROUTE_is_editable_stock>(
        "KX_ROUTE_EDIT_OVERSTOCK", kEdit,
        [] {
          return offered(kEditOverstockOffer, kPhysical,
                         {.classes = stock,
                          .applies_to = to_overstock,
                          .for_several = true,
                          .is_default = true});
        }),
    button<kNewSpaceReservation, kReasonAssignStock,
           opens_with_preselection<"KXS::RoutingUI::SpaceReservationUI">, needs_history,
           can_take_space_reservation>("KX_ROUTE_NEW_SPACE_RESERVATION", kEdit,
                                       [] {
                                         return offered(kNewSpaceReservationOffer, kPhysical,
                                                        {.classes = curves + features,
                                                         .applies_to = to_unreserved_segment});
                                       }),
    button<kEditSpaceReservation, kReasonAssignStock, edit_space_reservation, needs_history,
           may_mean_space_reservation>("KX_ROUTE_EDIT_SPACE_RESERVATION", kEdit,
                                       [] {
                                         return offered(kEditSpaceReservationOffer, kPhysical,
                                                        {.classes = stock,
                                                         .applies_to = to_space_reservation,
                                                         .for_several = true,
                                                         .is_default = true});
                                       }),
    button<kEditFillerStock, kReasonAssignStock, edit_filler_stock, UI_ROUTE_validate_button,
           may_mean_filler_stock>(
        "KX_ROUTE_EDIT_FILLER_STOCK", kEdit,
        [] {
          return offered(kEditFillerStockOffer, kElectrical,
                         {.classes = stock, .applies_to = to_filler, .is_default = true});
        }),
    button<kNewFittingOverstock, kReasonNoCheck, new_fitting_overstock, needs_history>(
        "KX_ROUTE_NEW_FITTING_OVERSTOCK", kEdit,
        [] {
          return offered(kNewFittingOverstockOffer, kPhysical,
                         {.classes = solids, .applies_to = to_bare_fitting, .for_several = true});
        }),
    button<kEditFittingOverstock, kReasonNoCheck, edit_fitting_overstock, needs_history,
           has_fitting_overstock>("KX_ROUTE_EDIT_FITTING_OVERSTOCK", kEdit,
                                  [] {
                                    return offered(kEditFittingOverstockOffer, kPhysical,
                                                   {.classes = solids,
                                                    .applies_to = to_fitting_overstock,
                                                    .for_several = true,
                                                    .is_default = true});
                                  }),
    button<kPlacePart, kReasonPlacePart, [] { route_place_part(nullptr, {}, false); }>(
        "KX_ROUTE_PLACE_PRT", kInteractiveEdit),
    button<kCreateFabrication, kReasonCreateFabrication, create_fabrication>(
        "KX_ROUTE_CREATE_FAB", kEdit,
        [] {
          return offered(
              kCreateFabricationOffer, kMechanical,
              {.classes = stock + joints, .applies_to = to_path_object, .for_several = true});
        }),
    button<kEditQualifyPart, kReasonQualifyPart, route_qualify_part>("KX_ROUTE_EDIT_QUALIFY_PRT",
                                                                     kEdit),
    button<kRemovePart, kReasonRemovePart, route_remove_part>(
        "KX_ROUTE_REMOVE_PRT", kEdit,
        [] {
          return offered(kRemovePartOffer, kAll,
                         {.classes = components,
                          .applies_to = to_work_part_component,
                          .kind = Kind::kDelete,
                          .for_several = true});
        }),
    button<kMovePart, kReasonMovePart, route_reposition_part, can_move_part>(
        "KX_ROUTE_MOVE_PRT", kEdit,
        [] {
          return offered(kMovePartOffer, kAll,
                         {.classes = components,
                          .applies_to = to_movable_part,
                          .on_toolbar = false,
                          .for_several = true});
        }),
    button<kClockPart, kReasonNoCheck, [] { route_component_clock(); }, can_clock_part>(
        "KX_ROUTE_CLOCK_PRT", kEdit),
    button<kLockPart, kReasonNoCheck, [] { route_component_lock(); }, can_lock_part>(
        "KX_ROUTE_LOCK_PRT", kEdit),
    button<kReplacePart, kReasonPlacePart, route_replace_part>(
        "KX_ROUTE_REPLACE_PRT", kEdit,
        [] {
          return offered(
              kReplacePartOffer, kAll,
              {.classes = components, .applies_to = to_work_part_component, .for_several = true});
        }),
    button<kEditPlacePart, kReasonEditPlacement, opens<"KXS::RoutingUI::EditPlacePart">>(
        "KX_ROUTE_EDIT_PLACE_PRT", kEdit),
    button<kEditCharacteristics, kReasonEditCharacteristics, edit_part_characteristics>(
        "KX_ROUTE_EDIT_CHARX", kEdit,
        [] {
          return offered(
              kEditCharacteristicsOffer, kAll,
              {.classes = components, .applies_to = to_movable_part, .for_several = true});
        }),
    button<kCopyOverstock, kReasonNoCheck, copy_overstock, needs_history>("KX_ROUTE_COPY_OVERSTOCK",
                                                                          kEdit),
};

constexpr ButtonRow kAdoptionTo5hx =
    button<kAdoptionToNgr, kReasonNoCheck, opens<"KXS::RoutingUI::Adoption">, can_adopt_to_5hx>(
        "KX_ROUTE_ADOPTION_TO_NGR", kAdoption);
constexpr ButtonRow kAdoptionToNextGen =
    button<kAdoptionToDravo, kReasonNoCheck, adopt_to_next_gen, can_adopt_preselection,
           is_adoptable>("KX_ROUTE_ADOPTION_TO_DRAVO", kEdit);

constexpr ButtonRow kMoreCommon[] = {
    button<kPreferences, kReasonNoCheck, route_preferences, validate_button_in_any_model>(
        "KX_ROUTE_PREFERENCES", kPreferencesDialog),
    button<kInfoAppView, kReasonNoCheck, UI_ROUTE_info_app_view>("KX_ROUTE_INFO_APP_VIEW",
                                                                 kViewListing),
    button<kInfoDesignRules, kReasonNoCheck, list_design_rules>("KX_ROUTE_INFO_DESIGN_RULES",
                                                                kViewListing),
    button<kInfoPlugins, kReasonNoCheck, list_plugins>("KX_ROUTE_INFO_PLUGINS", kRegistryListing),
    button<kInfoCallbacks, kReasonNoCheck, list_callbacks>("KX_ROUTE_INFO_CALLBACKS",
                                                           kRegistryListing),
    button<kSubdivideSegment, kReasonSubdivideSegment, subdivide_segment, can_subdivide_segment,
           is_subdividable_segment>("KX_ROUTE_SUB_SEGMENT", kEditInAnyModel,
                                    [] {
                                      return offered(kSubdivideSegmentOffer, kAll,
                                                     {.classes = curves,
                                                      .applies_to = to_subdividable_segment,
                                                      .for_several = service_is_ready()});
                                    }),
    button<kSimplifyPath, kReasonSimplifyPath, simplify_path, needs_solver_in_any_model,
           is_unflexed_segment>("KX_ROUTE_SIM_PATH", kEditInAnyModel,
                                [] {
                                  return offered(kSimplifyPathOffer, kAll,
                                                 {.classes = curves,
                                                  .applies_to = ROUTE_isSegmentValidForSimplifyPath,
                                                  .for_several = service_is_ready()});
                                }),
    button<kQualifyPart, kReasonQualifyPart, route_qualify_part, can_qualify_part>(
        "KX_ROUTE_QUALIFY_PRT", kQualification),
    button<kBendReport, kReasonNoCheck, route_bend_report, needs_solver_in_any_model>(
        "KX_ROUTE_BEND_RPT", kReport),
    button<kPenetrationCreate, kReasonNoCheck, create_penetration_request, can_manage_penetrations>(
        "KX_ROUTE_PENETRATION_CREATE", kEditInAnyModel),
    button<kPenetrationVerify, kReasonNoCheck, verify_penetration, can_manage_penetrations>(
        "KX_ROUTE_PENETRATION_VERIFY", kEditInAnyModel),
    button<kInteractiveCheck, kReasonNoCheck, UI_ROUTE_check_interactive,
           validate_button_in_any_model>("KX_ROUTE_INT_CHECK", kEditInAnyModel),
    button<kBrowseViolations, kReasonNoCheck, route_browse_violations>("KX_ROUTE_BROWSE_VLNS",
                                                                       kViolationBrowser),
    button<kNewStockTransition, kReasonAssignStock,
           opens_with_preselection<"KXS::RoutingUI::StockTransition">, needs_history,
           can_take_stock_transition>("KX_ROUTE_NEW_STOCKTRANSITION", kEdit),
    button<kEditStockTransition, kReasonAssignStock, edit_stock_transition, needs_history,
           may_mean_stock_transition>("KX_ROUTE_EDIT_STOCK_TRANSITION", kEdit,
                                      [] {
                                        return offered(kEditStockTransitionOffer, kPhysical,
                                                       {.classes = stock,
                                                        .applies_to = to_stock_transition,
                                                        .for_several = true,
                                                        .is_default = true});
                                      }),
    button<kIsoDrawing, kReasonNoCheck, UI_ROUTE_run_iso_drawing_plugin>("KX_ROUTE_ISO_DRAWING",
                                                                         kUtility),
};

/// Offered by drafting too.
constexpr ButtonRow kBillOfMaterials =
    button<kBom, kReasonNoCheck, route_bill_of_materials, can_create_bill_of_materials>(
        "KX_ROUTE_BOM", kEdit);

}  // namespace

namespace button_rows {

std::span<const ButtonRow> mechanical_only() { return kMechanicalOnly; }
std::span<const ButtonRow> common() { return kCommon; }
const ButtonRow& adoption_to_5hx() { return kAdoptionTo5hx; }
const ButtonRow& adoption_to_next_gen() { return kAdoptionToNextGen; }
std::span<const ButtonRow> more_common() { return kMoreCommon; }
const ButtonRow& bill_of_materials() { return kBillOfMaterials; }

}  // namespace button_rows
