// Where the routing buttons stand in the host's menus: their names, their order, the entry callback
// that starts each and the UI states that forbid it. What they do is in button_table.cpp.
#pragma once

#include <string_view>

#include "framework/services/button_ids.h"
#include "framework/services/command_entry.h"
#include "host/ui/menubar.h"

namespace menus {

using namespace buttons;

// The host's state numbers. Those of the lists "for 5HX" are the ones that apply in 5HX routing.
inline constexpr int kListingStates[] = {4, 5, 46, 68, 264};
inline constexpr int kListingStatesFor5hx[] = {4, 5, 46, 68, 264, -2, -1, 477, 263, -2, 477};
inline constexpr int kUtilityStates[] = {7, 14, 4, 46, 68, 264};
inline constexpr int kUtilityStatesFor5hx[] = {7, 14, 4, 46, 68, 264, -2, -1, 477, 263, -2, 477};
inline constexpr int kEditStates[] = {7, 14, 4, 46, 68, 264, -4};
inline constexpr int kEditStatesFor5hx[] = {7, 14, 4, 46, 68, 264, -2, -1, 477, 263, -2, 477, -4};
inline constexpr int kInteractiveEditStates[] = {7, 14, 4, 46, 68, 264, -5};
// clang-format off
inline constexpr int kQualifyStatesFor5hx[] =
    {7, 14, 4, 46, 68, -2, -1, 477, 266, 264, 263, -2, 477, -4};
inline constexpr int kUnlessConnected[] = {7, 4, 46, kStatePlantEngineeringConnected, 68, 264};
inline constexpr int kOnlyConnected[] =
    {7, 4, 46, kStateNot, kStatePlantEngineeringConnected, 68, 264};
// clang-format on
inline constexpr int kOnlyIn5hx[] = {kStateNot, kState5hxRouting};

struct Launch {
  ButtonEntry entry;
  StateList states;
};

constexpr Launch global(StateList states) { return {UI_ROUTE_enter_button_action, states}; }
constexpr Launch special(StateList states) { return {UI_ROUTE_enter_special_action, states}; }

/// How a button is launched in each routing data mode.
struct Launches {
  Launch in_5hx;
  Launch in_next_gen_assemblies;
  Launch plain;
};

constexpr Launches always(Launch launch) { return {launch, launch, launch}; }

inline constexpr Launches kAdoption = always(global(kOnlyIn5hx));
inline constexpr Launches kConnect = always(global(kUnlessConnected));
inline constexpr Launches kEdit = always(global(kEditStates));
inline constexpr Launches kInteractiveEdit = always(global(kInteractiveEditStates));
inline constexpr Launches kListing = always(special(kListingStates));
inline constexpr Launches kRegistryListing = always(special(kListingStatesFor5hx));
inline constexpr Launches kSchematics = always(global(kOnlyConnected));
inline constexpr Launches kUpgrade = always(special(kUtilityStates));
inline constexpr Launches kUtility = always(global(kUtilityStates));

inline constexpr Launches kEditInAnyModel{global(kEditStatesFor5hx), global(kEditStates),
                                          global(kEditStates)};
inline constexpr Launches kPreferencesDialog{global(kEditStatesFor5hx), global(kEditStates),
                                             special(kListingStates)};
inline constexpr Launches kQualification{global(kQualifyStatesFor5hx), global(kEditStates),
                                         global(kEditStates)};
inline constexpr Launches kReport{global(kUtilityStatesFor5hx), global(kUtilityStates),
                                  global(kUtilityStates)};
inline constexpr Launches kViewListing{special(kListingStatesFor5hx), special(kListingStates),
                                       special(kListingStates)};
inline constexpr Launches kViolationBrowser{global(kEditStatesFor5hx), global(kEditStates),
                                            global(kInteractiveEditStates)};

struct Entry {
  ButtonId id;
  std::string_view name;
  const Launches& launches;
};

/// Offered by drafting too.
inline constexpr Entry kBillOfMaterials{kBom, "KX_ROUTE_BOM", kEdit};

inline constexpr Entry kMechanicalOnly[] = {
    {kCutElbow, "KX_ROUTE_CUT_ELBOW", kUtility},
    {kPlaceElbows, "KX_ROUTE_PLACE_ELBOWS", kEdit},
    {kCopeCorner, "KX_ROUTE_COPE_CORNER", kEdit},
    {kInstanceNameLookup, "KX_ROUTE_INSTANCE_NAME_LOOKUP", kEdit},
    {kWatertightFittings, "KX_ROUTE_WATERTIGHT_FITTINGS", kEdit},
    {kDuctCalculator, "KX_ROUTE_DUCT_CALCULATOR", kUtility},
    {kHandrailCreator, "KX_ROUTE_HANDRAIL_CREATOR", kEdit},
    {kPlatformCreator, "KX_ROUTE_PLATFORM_CREATOR", kEdit},
    {kBranchPathNumbering, "KX_ROUTE_BRANCH_PATH_NUMBERING", kEdit},
    {kNewDuctReinforcement, "KX_ROUTE_NEW_DUCT_REINFORCEMENT", kEdit},
    {kPlaceEndForm, "KX_ROUTE_PLACE_ENDFORM", kEdit},
    {kEditEndForm, "KX_ROUTE_EDIT_ENDFORM", kEdit},
    {kRemoveEndForm, "KX_ROUTE_REMOVE_ENDFORM", kEdit},
    {kPipeJoint, "KX_ROUTE_PIPE_JOINT", kEditInAnyModel},
    {kShipWeldAttribute, "KX_ROUTE_SHIP_WELD_ATTRIBUTE", kEditInAnyModel},
    {kWeldExportJoint, "KX_ROUTE_WELD_EXPORT_JOINT_BTN", kEditInAnyModel},
    {kWeldStructureLabel, "KX_ROUTE_WELD_STRUCTURE_LABEL_BTN", kEditInAnyModel},
    {kWeldPmi, "KX_ROUTE_WELD_PMI_BTN", kEditInAnyModel},
    {kSplitDuct, "KX_ROUTE_SPLIT_DUCT", kEdit},
    {kWindCatcher, "KX_ROUTE_WIND_CATCHER", kEdit},
    {kRefreshStockDefinitions, "KX_ROUTE_REFRESH_STOCK_DEFINITIONS", kEdit},
    {kSchematicsCascade, "KX_ROUTE_SCHEMATICS_CASCADE", kUtility},
    {kSchematicsConnect, "KX_ROUTE_SCHEMATICS_CONNECT", kConnect},
    {kSchematicsDisconnect, "KX_ROUTE_SCHEMATICS_DISCONNECT", kSchematics},
    {kSchematicsAssignComponent, "KX_ROUTE_SCHEMATICS_ASSIGN_COMPONENT", kSchematics},
    {kSchematicsUnassignComponent, "KX_ROUTE_SCHEMATICS_UNASSIGN_COMPONENT", kSchematics},
    {kSchematicsNavigateTo3dObject, "KX_ROUTE_SCHEMATICS_NAVIGATE_TO_3D_OBJECT", kSchematics},
    {kSchematicsNavigateToPidSymbol, "KX_ROUTE_SCHEMATICS_NAVIGATE_TO_PID_SYMBOL", kSchematics},
};

/// The buttons of all three applications: these, the two adoptions, then `kMoreCommon`.
inline constexpr Entry kCommon[] = {
    {kInfoObjects, "KX_ROUTE_INFO_OBJS", kListing},
    {kInfoPathLength, "KX_ROUTE_INFO_PATH_LEN", kListing},
    {kInfoStockLength, "KX_ROUTE_INFO_STOCK_LEN", kListing},
    {kInfoOwningRuns, "KX_ROUTE_INFO_OWNING_RUNS", kListing},
    {kCreatePath, "KX_ROUTE_CREATE_PATH", kInteractiveEdit},
    {kCreateLinearPath, "KX_ROUTE_CREATE_LINEAR_PATH", kEdit},
    {kSplinePath, "KX_ROUTE_SPLINE_PATH", kEdit},
    {kQuickPath, "KX_ROUTE_QUICK_PATH", kEdit},
    {kEditLine, "KX_ROUTE_EDIT_LINE", kEdit},
    {kEditBendAngle, "KX_ROUTE_EDIT_BEND_ANGLE", kEdit},
    {kUpgradePorts, "KX_ROUTE_UPGRADE_PORTS", kUpgrade},
    {kEditStockOffsetPoint, "KX_ROUTE_EDIT_SOP", kEdit},
    {kHealPath, "KX_ROUTE_HEAL_PATH", kEdit},
    {kAssignCorner, "KX_ROUTE_ASSIGN_CORNER", kEdit},
    {kDeleteGap, "KX_ROUTE_DELETE_GAP", kEdit},
    {kAssignDiscontinuity, "KX_ROUTE_ASSIGN_DISCNTY", kEdit},
    {kTransformPath, "KX_ROUTE_TRANSFORM_PATH", kEdit},
    {kOffsetPath, "KX_ROUTE_OFFSET_PATH", kEdit},
    {kDeletePath, "KX_ROUTE_DELETE_PATH", kEdit},
    {kConnectPath, "KX_ROUTE_CONNECT_PATH", kEdit},
    {kUnifyPath, "KX_ROUTE_UNIFY_PATH", kEdit},
    {kManageAssociativePaths, "KX_ROUTE_MANAGE_ASSOCIATIVE_PATHS", kEdit},
    {kConnectedCurves, "KX_ROUTE_CONNECTED_CURVES", kEdit},
    {kRemoveDiscontinuity, "KX_ROUTE_REMOVE_DISCONTINUITY", kEdit},
    {kConvertStock, "KX_ROUTE_CONVERT_STOCK", kUtility},
    {kStockStyle, "KX_ROUTE_STOCK_STYLE", kEdit},
    {kEditStockCharacteristics, "KX_ROUTE_EDIT_STOCK_CHARX", kEdit},
    {kMergeStocks, "KX_ROUTE_MERGE_STOCKS", kEdit},
    {kAlignStock, "KX_ROUTE_ALIGN_STOCK", kEdit},
    {kStockPartConverter, "KX_ROUTE_STOCK_PART_CONVERTER", kEdit},
    {kRecreateStockComponents, "KX_ROUTE_RECREATE_STOCK_COMPONENTS", kEdit},
    {kReplaceStock, "KX_ROUTE_REPLACE_STOCK", kEdit},
    {kRenameStock, "KX_ROUTE_RENAME_STOCK", kEdit},
    {kNewStock, "KX_ROUTE_NEW_STOCK", kEdit},
    {kEditStock, "KX_ROUTE_EDIT_STOCK", kEdit},
    {kNewOverstock, "KX_ROUTE_NEW_OVERSTOCK", kEdit},
    {kEditOverstock, "KX_ROUTE_EDIT_OVERSTOCK", kEdit},
    {kNewSpaceReservation, "KX_ROUTE_NEW_SPACE_RESERVATION", kEdit},
    {kEditSpaceReservation, "KX_ROUTE_EDIT_SPACE_RESERVATION", kEdit},
    {kEditFillerStock, "KX_ROUTE_EDIT_FILLER_STOCK", kEdit},
    {kNewFittingOverstock, "KX_ROUTE_NEW_FITTING_OVERSTOCK", kEdit},
    {kEditFittingOverstock, "KX_ROUTE_EDIT_FITTING_OVERSTOCK", kEdit},
    {kPlacePart, "KX_ROUTE_PLACE_PRT", kInteractiveEdit},
    {kCreateFabrication, "KX_ROUTE_CREATE_FAB", kEdit},
    {kEditQualifyPart, "KX_ROUTE_EDIT_QUALIFY_PRT", kEdit},
    {kRemovePart, "KX_ROUTE_REMOVE_PRT", kEdit},
    {kMovePart, "KX_ROUTE_MOVE_PRT", kEdit},
    {kClockPart, "KX_ROUTE_CLOCK_PRT", kEdit},
    {kLockPart, "KX_ROUTE_LOCK_PRT", kEdit},
    {kReplacePart, "KX_ROUTE_REPLACE_PRT", kEdit},
    {kEditPlacePart, "KX_ROUTE_EDIT_PLACE_PRT", kEdit},
    {kEditCharacteristics, "KX_ROUTE_EDIT_CHARX", kEdit},
    {kCopyOverstock, "KX_ROUTE_COPY_OVERSTOCK", kEdit},
};

inline constexpr Entry kAdoptionTo5hx{kAdoptionToNgr, "KX_ROUTE_ADOPTION_TO_NGR", kAdoption};
inline constexpr Entry kAdoptionToNextGen{kAdoptionToDravo, "KX_ROUTE_ADOPTION_TO_DRAVO", kEdit};

inline constexpr Entry kMoreCommon[] = {
    {kPreferences, "KX_ROUTE_PREFERENCES", kPreferencesDialog},
    {kInfoAppView, "KX_ROUTE_INFO_APP_VIEW", kViewListing},
    {kInfoDesignRules, "KX_ROUTE_INFO_DESIGN_RULES", kViewListing},
    {kInfoPlugins, "KX_ROUTE_INFO_PLUGINS", kRegistryListing},
    {kInfoCallbacks, "KX_ROUTE_INFO_CALLBACKS", kRegistryListing},
    {kSubdivideSegment, "KX_ROUTE_SUB_SEGMENT", kEditInAnyModel},
    {kSimplifyPath, "KX_ROUTE_SIM_PATH", kEditInAnyModel},
    {kQualifyPart, "KX_ROUTE_QUALIFY_PRT", kQualification},
    {kBendReport, "KX_ROUTE_BEND_RPT", kReport},
    {kPenetrationCreate, "KX_ROUTE_PENETRATION_CREATE", kEditInAnyModel},
    {kPenetrationVerify, "KX_ROUTE_PENETRATION_VERIFY", kEditInAnyModel},
    {kInteractiveCheck, "KX_ROUTE_INT_CHECK", kEditInAnyModel},
    {kBrowseViolations, "KX_ROUTE_BROWSE_VLNS", kViolationBrowser},
    {kNewStockTransition, "KX_ROUTE_NEW_STOCKTRANSITION", kEdit},
    {kEditStockTransition, "KX_ROUTE_EDIT_STOCK_TRANSITION", kEdit},
    {kIsoDrawing, "KX_ROUTE_ISO_DRAWING", kUtility},
};

}  // namespace menus
