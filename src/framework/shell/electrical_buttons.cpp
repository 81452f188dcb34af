// The rows of the electrical application's own buttons, of its formboard buttons and of its two
// view toggles, each group in the order of its registration.
#include "electrical/component_wizard/component_commands.h"
#include "electrical/connection_commands.h"
#include "electrical/navigator_commands.h"
#include "electrical/wiring_preferences.h"
#include "enav/enav.h"
#include "framework/services/button_callback.h"
#include "framework/services/button_ids.h"
#include "framework/services/button_states.h"
#include "framework/services/command_entry.h"
#include "framework/services/validation.h"
#include "framework/shell/button_row.h"
#include "framework/shell/button_table.h"
#include "framework/shell/commands/electrical_commands.h"
#include "framework/shell/commands/formboard_commands.h"
#include "framework/shell/commands/navigator_commands.h"
#include "framework/shell/commands/stock_editors.h"
#include "framework/shell/context/applicability.h"
#include "framework/shell/preconditions/availability.h"
#include "framework/shell/preconditions/electrical_filters.h"
#include "framework/shell/preconditions/object_filters.h"
#include "host/part/context.h"
#include "host/routing/electrical/splices.h"
#include "host/routing/switches.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/undo/undo.h"
#include "logical/logical_association.h"
#include "paths/convert_splines.h"
#include "rlist/exchange_navigators.h"
#include "rlist/exchange_pdm.h"
#include "rlist/exchange_quorex.h"
#include "rlist/list_commands.h"

namespace {

using namespace applies;
using namespace buttons;
using namespace context;
using namespace menus;
using enum ObjectClass;
using enum StockScope;
using KXS::Formboard::IFormboardLibrary;
using KXS::Routing::Electrical::IsSpliceRelatedObject;

constexpr AvailabilityTest needs_history_and_no_bundles =
    all_of<UI_ROUTE_refuse_history_free_part, has_no_quorex_bundles>;
constexpr AvailabilityTest may_fold =
    all_of<UI_ROUTE_validate_button, UI_ROUTE_check_constraint_solver,
           UI_ROUTE_refuse_history_free_part, has_no_quorex_bundles>;

void nothing_but_the_executor() {}

template <RouteType type>
void auto_route() {
  UI_ENAV_auto_route(type);
}

template <RouteType type>
void manual_route() {
  UI_ENAV_manual_route(type);
}

using enum KXS::Routing::Electrical::ListType;

template <KXS::Routing::Electrical::ListType list>
void export_all() {
  UI_ENAV_export_all(list);
}

template <KXS::Routing::Electrical::ListType list>
void export_selected() {
  UI_ENAV_export_selected(list);
}

template <KXS::Routing::Electrical::ListType list>
void export_to_browser() {
  UI_ENAV_export_to_browser(list);
}

// The older exchange with the PDM system writes the file itself; the current one opens the
// exporter of the PDM libraries.
void export_to_pdm(const Button& button) {
  if (KXS::Routing::EnvironmentVariable::IsOldPdmExchangeEnabled()) {
    return UI_ENAV_export_to_pdm(UI_ROUTE_ask_button_label(button));
  }
  UI_ENAV_export_zeqxml_to_marlistra();
}

void import_zeqxml_from_marlistra() { UI_ENAV_import_zeqxml_from_marlistra(); }

constexpr bool kComponentList = true;

template <bool component_list>
void import_update() {
  UI_ENAV_import_update(component_list);
}

template <bool component_list>
void import_merge() {
  UI_ENAV_import_merge(component_list);
}

template <bool component_list>
void import_append() {
  UI_ENAV_import_append(component_list);
}

// The current exchange's importer is handed nothing of the list: it asks for what it imports.
void import_from_pdm() {
  if (KXS::Routing::EnvironmentVariable::IsOldPdmExchangeEnabled())
    return UI_ENAV_import_from_pdm();
  UI_ENAV_import_zeqxml_from_marlistra();
}

bool may_export_to_pdm(const Button& button) {
  return UI_ROUTE_validate_button_operation(button, CheckMask::kDefaultAndSubset);
}

// Offered where the mechanical application offers Edit End Form, and on splices.
Offers place_splice_offers() {
  Offers offers =
      offered(kPlaceSpliceAtEndOffer, kElectrical,
              {.classes = {kLine, kBody}, .applies_to = to_end_form, .for_several = true});
  offers.push_back({kPlaceSpliceOffer,
                    kAll,
                    {.classes = {kSplicePoint, kFeatureRecord},
                     .applies_to = IsSpliceRelatedObject,
                     .is_default = true}});
  return offers;
}

constexpr Launches kConnectionNavigatorEdit = always(direct(kConnectionNavigatorEditStates));
constexpr Launches kQuorexIntegration = always(direct(kQuorexIntegrationStates));
constexpr Launches kQuorexBundles = always(direct(kQuorexBundleStates));
constexpr Launches kQuorexSession = always(direct(kQuorexSessionStates));
constexpr Launches kConnectionNavigatorPdm = always(direct(kConnectionNavigatorPdmStates));
constexpr Launches kComponentNavigatorPdm = always(direct(kComponentNavigatorPdmStates));
constexpr Launches kConnectionNavigatorEditGlobal = always(global(kConnectionNavigatorEditStates));
constexpr Launches kConnectionNavigatorSpecial = always(special(kConnectionNavigatorStates));
constexpr Launches kConnectionNavigatorGlobal = always(global(kConnectionNavigatorStates));
constexpr Launches kComponentNavigatorEditDirect = always(direct(kComponentNavigatorEditStates));
constexpr Launches kComponentNavigatorSpecial = always(special(kComponentNavigatorStates));
constexpr Launches kComponentNavigatorEditSpecial = always(special(kComponentNavigatorEditStates));
constexpr Launches kComponentNavigatorEditGlobal = always(global(kComponentNavigatorEditStates));

constexpr Launches kSessionPreferences = always(special(kSessionStates));
constexpr Launches kViewToggle = always({UI_ROUTE_conn_view_cb, kConnectionNavigatorStates});

constexpr ButtonRow kElectricalRows[] = {
    button<kWiringPreferences, kReasonNoCheck, route_wiring_preferences>(
        "KX_ROUTE_ELEC_USER_PREFERENCES", kSessionPreferences),
    button<kViewNetlistHistory, kReasonNoCheck, view_netlist_history>(
        "KX_ROUTE_ELEC_VIEW_NETLIST_HISTORY", kNetlist),
    button<kEraseNetlistHistory, kReasonNoCheck, erase_netlist_history>(
        "KX_ROUTE_ELEC_ERASE_NETLIST_HISTORY", kNetlist),
    button<kConvertSplines, kReasonCreatePath, UI_ROUTE_convert_splines_command>(
        "KX_ROUTE_ELEC_CONVERT_SPLINES", kModelEdit),
    button<kNewFillerStock, kReasonAssignStock,
           opens_with_preselection<"KXS::RoutingUI::FillerStockUI">,
           UI_ROUTE_refuse_history_free_part, can_take_stock>("KX_ROUTE_ELEC_NEW_FILLER_STOCK",
                                                              kModelEdit),
    button<kEditElectricalFillerStock, kReasonAssignStock, UI_ROUTE_edit_stock,
           has_editable_stock<kAlongSegments>, UI_ROUTE_is_editable_stock>(
        "KX_ROUTE_ELEC_EDIT_FILLER_STOCK", kModelEdit),
    button<kSpecifyTwist, kReasonNoCheck, specify_twist, needs_history_and_no_bundles,
           is_twistable>("KX_ROUTE_ELEC_SPECIFY_TWIST", kModelEdit),
    button<kSpecifyFold, kReasonNoCheck, specify_fold, may_fold, is_fold_segment>(
        "KX_ROUTE_ELEC_SPECIFY_FOLD", kModelEdit),
    button<kColorStockFace, kReasonNoCheck, opens<"KXS::RoutingUI::StockColor">,
           has_no_quorex_bundles>("KX_ROUTE_ELEC_COLOR_STOCK_FACE", kModelEdit),
    button<kCreateModelTerminals, kReasonNoCheck, opens<"KXS::RoutingUI::ModelTerminals">,
           has_no_quorex_bundles>("KX_ROUTE_ELEC_CREATE_TERMS", kModelEdit),
    button<kLogicalAssociation, kReasonNoCheck, UI_ROUTE_logical_association_action,
           has_no_quorex_bundles>("KX_ROUTE_ELEC_LOGICAL_ASSOC", kModelEdit),
    button<kCablewaysProperties, kReasonNoCheck,
           opens_with_preselection<"KXS::RoutingUI::Electrical::Cableways">, has_no_quorex_bundles,
           is_segment_in_work>("KX_ROUTE_ELEC_CABLEWAYS_PROPERTIES", kModelEdit),
    button<kCablewaysLayout, kReasonNoCheck, opens<"KXS::RoutingUI::Electrical::CablewaysLayout">,
           has_no_quorex_bundles>("KX_ROUTE_ELEC_CABLEWAYS_VIEW_LAYOUT", kModelEdit),
    button<kSelectAllConnections, kReasonNoCheck, select_all_connection_nodes>(
        "KX_ROUTE_ELEC_CONN_SELECT", kConnectionNavigatorDirect),
    button<kInvertConnections, kReasonNoCheck, invert_connection_nodes>("KX_ROUTE_ELEC_CONN_INVERT",
                                                                        kConnectionNavigatorDirect),
    button<kSelectConnectionsByFilter, kReasonNoCheck, select_connections_by_filter>(
        "KX_ROUTE_ELEC_CONN_BY_FILTER", kConnectionNavigatorSpecial),
    button<kDisplayConnections, kReasonNoCheck, UI_ENAV_display_connections>(
        "KX_ROUTE_ELEC_CONN_DISPLAY", kConnectionNavigatorDirect),
    button<kAssembleConnections, kReasonNoCheck, UI_ENAV_assemble_connections>(
        "KX_ROUTE_ELEC_ASSEMBLE", kConnectionNavigatorEditGlobal),
    button<kAutoRouteComponents, kReasonAutoRouteComponents, auto_route<RouteType::kAutoComponent>,
           has_no_quorex_bundles>("KX_ROUTE_ELEC_AUTO_ROUTE_COMP", kConnectionNavigatorEdit),
    button<kAutoRoutePins, kReasonAutoRoutePins, auto_route<RouteType::kAutoPin>,
           has_no_quorex_bundles>("KX_ROUTE_ELEC_AUTO_ROUTE_PIN", kConnectionNavigatorEdit),
    button<kAutoRoutePartially, kReasonPartialAutoRoute, auto_route<RouteType::kAutoPartial>,
           has_no_quorex_bundles>("KX_ROUTE_ELEC_PARTIAL_AUTO_ROUTE", kConnectionNavigatorEdit),
    button<kManualRouteComponents, kReasonManualRouteComponents,
           manual_route<RouteType::kManualComponent>, has_no_quorex_bundles>(
        "KX_ROUTE_ELEC_MANUAL_ROUTE_COMP", kConnectionNavigatorEdit),
    button<kManualRoutePins, kReasonManualRoute, manual_route<RouteType::kManualPin>,
           has_no_quorex_bundles>("KX_ROUTE_ELEC_MANUAL_ROUTE_PIN", kConnectionNavigatorEdit),
    button<kManualRoutePartially, kReasonPartialManualRoute,
           manual_route<RouteType::kManualPartial>, has_no_quorex_bundles>(
        "KX_ROUTE_ELEC_PARTIAL_MANUAL_ROUTE", kConnectionNavigatorEdit),
    button<kUnroute, kReasonUnroute, UI_ENAV_unroute, has_no_quorex_bundles>(
        "KX_ROUTE_ELEC_UNROUTE", kConnectionNavigatorEdit),
    button<kListConnections, kReasonNoCheck, UI_ELEC_list_connections>(
        "KX_ROUTE_ELEC_LIST_CONN_LIST", kConnectionNavigatorDirect),
    button<kCreateConnection, kReasonNoCheck, UI_ENAV_create_connection>(
        "KX_ROUTE_ELEC_CREATE_CONNECTION", kConnectionNavigatorEditGlobal),
    button<kEditConnection, kReasonNoCheck, UI_ENAV_edit_connection>(
        "KX_ROUTE_ELEC_EDIT_CONNECTION", kConnectionNavigatorEditGlobal),
    button<kAssignStockConnection, kReasonNoCheck, UI_ENAV_assign_stock, has_no_quorex_bundles>(
        "KX_ROUTE_ELEC_ASSIGN_STOCK", kConnectionNavigatorGlobal),
    button<kEditCutLength, kReasonNoCheck, UI_ELEC_edit_cut_length, has_no_quorex_bundles>(
        "KX_ROUTE_ELEC_CUT_LENGTH", kConnectionNavigatorSpecial),
    button<kHideConnections, kReasonNoCheck, UI_ELEC_blank_objects>("KX_ROUTE_ELEC_BLANK",
                                                                    kConnectionNavigatorSpecial),
    button<kDeleteConnections, kReasonNoCheck, UI_ELEC_delete_connections>(
        "KX_ROUTE_ELEC_DELETE", kConnectionNavigatorDirect),
    button<kConnectionStatusReport, kReasonNoCheck, UI_ELEC_connection_status_report>(
        "KX_ROUTE_ELEC_CONN_STATUS", kConnectionNavigatorDirect),
    button<kConnectionStockReport, kReasonNoCheck, UI_ELEC_connection_stock_report>(
        "KX_ROUTE_ELEC_CONN_STK", kConnectionNavigatorSpecial),
    button<kImportFromQuorex, kReasonImportElectricalData, UI_ENAV_read_from_quorex>(
        "KX_ROUTE_ELEC_CONN_IMPORT_FROM_QUOREX", kQuorexIntegration),
    button<kRestoreContextDiagram, kReasonNoCheck, UI_ENAV_restore_quorex_context>(
        "KX_ROUTE_ELEC_RESTORE_CONTEXT_DIAGRAM", kQuorexIntegration),
    button<kUnlinkContextDiagram, kReasonNoCheck, UI_ENAV_unlink_context_diagram>(
        "KX_ROUTE_ELEC_UNLINK_CONTEXT_DIAGRAM", kQuorexIntegration),
    button<kDeleteBundleSolids, kReasonNoCheck, UI_ENAV_delete_bundle_solids>(
        "KX_ROUTE_ELEC_DELETE_BUNDLE_SOLIDS", kQuorexBundles),
    button<kConnectToQuorex, kReasonNoCheck, UI_ENAV_connect_to_quorex>(
        "KX_ROUTE_ELEC_CONNECT_TO_QUOREX", kQuorexSession),
    button<kHarness2dView, kReasonNoCheck, UI_ENAV_open_harness_2d_view>(
        "KX_ROUTE_ELEC_HARNESS_2D_VIEW", kQuorexSession),
    button<kImportUpdateConnections, kReasonImportElectricalData, import_update<!kComponentList>>(
        "KX_ROUTE_ELEC_CONN_IMPORT_UPDATE", kConnectionNavigatorEditGlobal),
    button<kImportMergeConnections, kReasonImportElectricalData, import_merge<!kComponentList>>(
        "KX_ROUTE_ELEC_CONN_IMPORT_MERGE", kConnectionNavigatorEditGlobal),
    button<kImportAppendConnections, kReasonImportElectricalData, import_append<!kComponentList>>(
        "KX_ROUTE_ELEC_CONN_IMPORT_APPEND", kConnectionNavigatorEditGlobal),
    button<kImportConnectionsFromPdm, kReasonNoCheck, import_from_pdm>(
        "KX_ROUTE_ELEC_CONN_IMPORT_FROM_PDM", kConnectionNavigatorPdm),
    button<kImportConnectionsFromMarlistra, kReasonImportElectricalData,
           import_zeqxml_from_marlistra>("KX_ROUTE_ELEC_CONN_IMPORT_ZEQXML_FROM_ZL",
                                         kConnectionNavigatorEditGlobal),
    button<kExportConnectionsToMarlistra, kReasonNoCheck, UI_ENAV_export_zeqxml_to_marlistra>(
        "KX_ROUTE_ELEC_CONN_EXPORT_ZEQXML_TO_ZL", kConnectionNavigatorDirect),
    button<kConnectionListProperties, kReasonNoCheck, UI_ELEC_connection_list_properties>(
        "KX_ROUTE_ELEC_CONN_PROPS", kConnectionNavigatorSpecial),
    button<kExportSelectedConnections, kReasonNoCheck, export_selected<kConnections>>(
        "KX_ROUTE_ELEC_CONN_EXPORT_SEL", kConnectionNavigatorDirect),
    button<kExportAllConnections, kReasonNoCheck, export_all<kConnections>>(
        "KX_ROUTE_ELEC_CONN_EXPORT_ALL", kConnectionNavigatorEdit),
    button<kExportConnectionsToAp212, kReasonNoCheck, UI_ENAV_export_ap212_xml>(
        "KX_ROUTE_ELEC_CONN_EXPORT_AP212", kConnectionNavigatorDirect),
    button<kExportConnectionsToZeqxml, kReasonNoCheck, UI_ENAV_export_zeqxml>(
        "KX_ROUTE_ELEC_CONN_EXPORT_ZEQXML", kConnectionNavigatorDirect),
    button<kExportConnectionsToPdm, kReasonNoCheck, export_to_pdm, may_export_to_pdm>(
        "KX_ROUTE_ELEC_CONN_EXPORT_TO_PDM", kConnectionNavigatorPdm),
    button<kExportConnectionsToBrowser, kReasonNoCheck, export_to_browser<kConnections>>(
        "KX_ROUTE_ELEC_CONN_WEB_EXPORT", kConnectionNavigatorDirect),
    button<kExitConnectionNavigator, kReasonNoCheck, exit_connection_navigator>(
        "KX_ROUTE_ELEC_CONN_NAV_EXIT", kConnectionNavigatorDirect),
    button<kExportComponentsToBrowser, kReasonNoCheck, export_to_browser<kComponents>>(
        "KX_ROUTE_ELEC_COMP_WEB_EXPORT", kComponentNavigatorDirect),
    button<kExitComponentNavigator, kReasonNoCheck, exit_component_navigator>(
        "KX_ROUTE_ELEC_COMP_NAV_EXIT", kComponentNavigatorDirect),
    button<kSelectAllComponents, kReasonNoCheck, select_all_component_nodes>(
        "KX_ROUTE_ELEC_COMP_SELECT", kComponentNavigatorDirect),
    button<kInvertComponents, kReasonNoCheck, invert_component_nodes>("KX_ROUTE_ELEC_COMP_INVERT",
                                                                      kComponentNavigatorDirect),
    button<kSelectComponentsByFilter, kReasonNoCheck, select_components_by_filter>(
        "KX_ROUTE_ELEC_COMP_BY_FILTER", kComponentNavigatorSpecial),
    button<kAutoAssign, kReasonNoCheck, UI_ENAV_auto_assign>("KX_ROUTE_ELEC_AUTO_ASSIGN",
                                                             kComponentNavigatorEditDirect),
    button<kManualAssign, kReasonNoCheck, UI_ENAV_manual_assign>("KX_ROUTE_ELEC_MANUAL_ASSIGN",
                                                                 kComponentNavigatorEditSpecial),
    button<kProxyAssign, kReasonNoCheck, UI_ENAV_assign_proxy>("KX_ROUTE_ELEC_PROXY_ASSIGN",
                                                               kComponentNavigatorEditSpecial),
    button<kUnassign, kReasonNoCheck, UI_ENAV_unassign>("KX_ROUTE_ELEC_UNASSIGN",
                                                        kComponentNavigatorEditDirect),
    button<kCreateComponents, kReasonNoCheck, UI_ENAV_create_components>(
        "KX_ROUTE_ELEC_CREATE_COMPONENT", kComponentNavigatorEdit),
    button<kEditComponents, kReasonNoCheck, UI_ENAV_edit_components>("KX_ROUTE_ELEC_EDIT_COMPONENT",
                                                                     kComponentNavigatorEdit),
    button<kCreateTerminals, kReasonNoCheck, UI_ROUTE_ELEC_create_terminals_cb>(
        "KX_ROUTE_ELEC_CREATE_TERMINALS", kComponentNavigatorEdit),
    button<kDeleteComponents, kReasonNoCheck, UI_ELEC_delete_components>(
        "KX_ROUTE_ELEC_COMP_DELETE", kComponentNavigatorDirect),
    button<kListComponents, kReasonNoCheck, UI_ELEC_list_components>("KX_ROUTE_ELEC_LIST_COMP_LIST",
                                                                     kComponentNavigatorDirect),
    button<kComponentStatusReport, kReasonNoCheck, UI_ELEC_component_status_report>(
        "KX_ROUTE_ELEC_COMP_STATUS_REPORT", kComponentNavigatorDirect),
    button<kPortReport, kReasonNoCheck, UI_ELEC_port_report>("KX_ROUTE_ELEC_PORT_REPORT",
                                                             kComponentNavigatorDirect),
    button<kImportComponentsFromMarlistra, kReasonImportElectricalData,
           import_zeqxml_from_marlistra>("KX_ROUTE_ELEC_COMP_IMPORT_ZEQXML_FROM_ZL",
                                         kComponentNavigatorEdit),
    button<kExportComponentsToMarlistra, kReasonNoCheck, UI_ENAV_export_zeqxml_to_marlistra>(
        "KX_ROUTE_ELEC_COMP_EXPORT_ZEQXML_TO_ZL", kComponentNavigatorDirect),
    button<kExportSelectedComponents, kReasonNoCheck, export_selected<kComponents>>(
        "KX_ROUTE_ELEC_COMP_EXPORT_SEL", kComponentNavigatorDirect),
    button<kExportAllComponents, kReasonNoCheck, export_all<kComponents>>(
        "KX_ROUTE_ELEC_COMP_EXPORT_ALL", kComponentNavigatorEditDirect),
    button<kComponentListProperties, kReasonNoCheck, UI_ELEC_component_list_properties>(
        "KX_ROUTE_ELEC_COMP_PROPS", kComponentNavigatorSpecial),
    button<kImportComponentsFromPdm, kReasonNoCheck, import_from_pdm>(
        "KX_ROUTE_ELEC_COMP_IMPORT_FROM_PDM", kComponentNavigatorPdm),
    button<kExportComponentsToPdm, kReasonNoCheck, export_to_pdm, may_export_to_pdm>(
        "KX_ROUTE_ELEC_COMP_EXPORT_TO_PDM", kComponentNavigatorPdm),
    button<kExportComponentsToAp212, kReasonNoCheck, UI_ENAV_export_ap212_xml>(
        "KX_ROUTE_ELEC_COMP_EXPORT_AP212", kComponentNavigatorDirect),
    button<kImportUpdateComponents, kReasonImportElectricalData, import_update<kComponentList>>(
        "KX_ROUTE_ELEC_COMP_IMPORT_UPDATE", kComponentNavigatorEditGlobal),
    button<kImportMergeComponents, kReasonImportElectricalData, import_merge<kComponentList>>(
        "KX_ROUTE_ELEC_COMP_IMPORT_MERGE", kComponentNavigatorEditGlobal),
    button<kImportAppendComponents, kReasonImportElectricalData, import_append<kComponentList>>(
        "KX_ROUTE_ELEC_COMP_IMPORT_APPEND", kComponentNavigatorEditGlobal),
    button<kVariantOptions, kReasonNoCheck, variant_options>("KX_ROUTE_ELEC_MB3_VARIANT_OPTIONS",
                                                             kModel),
    button<kVariantConditions, kReasonNoCheck, variant_conditions>(
        "KX_ROUTE_ELEC_MB3_VARIANT_CONDITIONS", kModel),
    button<kVariantRules, kReasonNoCheck, opens<"KXS::RoutingUI::VariantRules">,
           has_no_quorex_bundles>("KX_ROUTE_ELEC_MB3_VARIANT_RULES", kModel),
    button<kVariantConfigurations, kReasonNoCheck, opens<"KXS::RoutingUI::VariantConfigurations">,
           has_no_quorex_bundles>("KX_ROUTE_ELEC_MB3_VARIANT_CONFIGURATIONS", kModel),
    button<kArrangePath, kReasonNoCheck, arrange_path>("KX_ROUTE_ELEC_ARRANGE_PATH", kModelEdit),
    button<kPlaceSplice, kReasonNoCheck, position_splices, UI_ROUTE_validate_button,
           IsSpliceRelatedObject>("KX_ROUTE_ELEC_PLACE_SPLICE", kComponentNavigatorEdit,
                                  place_splice_offers),
};

constexpr ButtonRow kFormboard[] = {
    button<kCreateFormboard, kReasonNoCheck, formboard<&IFormboardLibrary::CreateFormboard>,
           can_create_formboard>("KX_ROUTE_ELEC_FMBD_CREATE", kModelEdit),
    button<kLayOutFormboard, kReasonNoCheck, formboard<&IFormboardLibrary::LayOutFormboard>,
           can_run_formboard_command>("KX_ROUTE_ELEC_FMBD_LAYOUT", kModelEdit),
    button<kShapeBranch, kReasonNoCheck, nothing_but_the_executor, can_run_formboard_command>(
        "KX_ROUTE_ELEC_FMBD_SHAPE_BRANCH", kModelEdit),
    button<kOrientBranch, kReasonNoCheck, opens<"KXS::FormboardUI::OrientBranch">,
           can_run_formboard_command>("KX_ROUTE_ELEC_FMBD_ORIENT_BRANCH", kModelEdit),
    button<kFlipComponent, kReasonNoCheck, opens<"KXS::FormboardUI::FlipComponent">,
           can_run_formboard_command>("KX_ROUTE_ELEC_FMBD_FLIP_COMPONENT", kModelEdit),
    button<kShapeSegment, kReasonNoCheck, formboard<&IFormboardLibrary::ShapeSegment>,
           can_run_formboard_command>("KX_ROUTE_ELEC_FMBD_SHAPE_SEGMENT", kModelEdit),
    button<kUpdateFormboard, kReasonNoCheck, update_formboard, can_run_formboard_command>(
        "KX_ROUTE_ELEC_FMBD_UPDATE", kModelEdit),
    button<kCutSheet, kReasonNoCheck, formboard<&IFormboardLibrary::CreateCutSheet>,
           can_run_formboard_command>("KX_ROUTE_ELEC_FMBD_CUT_SHEET", kDrawingEdit),
    button<kFaceAnnotation, kReasonNoCheck, opens<"KXS::FormboardUI::FaceAnnotation">,
           can_run_formboard_command>("KX_ROUTE_ELEC_FMBD_FACE_ANN", kDrawingEdit),
    button<kPinList, kReasonNoCheck, formboard<&IFormboardLibrary::CreatePinList>,
           can_run_formboard_command>("KX_ROUTE_ELEC_FMBD_PIN_LIST", kDrawingEdit),
    button<kObjectAttributes, kReasonNoCheck, formboard<&IFormboardLibrary::EditObjectAttributes>,
           can_run_formboard_command>("KX_ROUTE_ELEC_FMBD_OBJ_ATTR", kDrawingEdit),
    button<kPathLengthAnnotation, kReasonNoCheck, annotate_path_length, can_run_formboard_command,
           is_path_length_label>("KX_ROUTE_ELEC_FMBD_PATH_LEN", kDrawingEdit),
    button<kAutoAnnotation, kReasonNoCheck, nothing_but_the_executor, can_run_formboard_command>(
        "KX_ROUTE_ELEC_FMBD_AUTO_ANN", kDrawingEdit),
};

constexpr ButtonRow kViewToggles[] = {
    toggle(kHarnessView, "KX_ROUTE_ELEC_CONN_HARNESS_VIEW", kViewToggle),
    toggle(kSystemView, "KX_ROUTE_ELEC_CONN_SYSTEM_VIEW", kViewToggle),
};

}  // namespace

namespace button_rows {

std::span<const ButtonRow> electrical() { return kElectricalRows; }
std::span<const ButtonRow> formboard() { return kFormboard; }
std::span<const ButtonRow> view_toggles() { return kViewToggles; }

}  // namespace button_rows

namespace {

// A toggle runs without the executor's mark, and a refresh that fails half way must not leave the
// tree half changed: a hidden mark of its own takes the refresh back.
void refresh_from_work_part(const KXS::ENAV_base& navigator) {
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "");
  tidy_on_failure([&navigator] { navigator.RefreshNavigator(CONTEXT_ask_work_part()); },
                  [mark] {
                    if (!UNDO_KX_ask_mark_exist(mark)) return;
                    UNDO_KX_undo_to_mark_no_status(mark);
                    UNDO_KX_delete_mark(mark);
                  });
  if (UNDO_KX_ask_mark_exist(mark)) UNDO_KX_delete_mark(mark);
}

}  // namespace

void UI_ROUTE_conn_view_cb(ButtonId button, ButtonAction) {
  const bool is_view_toggle = button == kHarnessView || button == kSystemView;
  ERROR_assert(is_view_toggle,
               "buttonID == UI_ROUTE_ELEC_CONN_HARNESS_VIEW || buttonID == "
               "UI_ROUTE_ELEC_CONN_SYSTEM_VIEW");
  if (!UI_ROUTE_may_start(button)) return;
  if (!is_view_toggle) {
    ERROR_assert(false, "!\"Invalid view type sent to UI_ROUTE_conn_view_cb\"");
    return;
  }
  UI_ROUTE_set_view_type(button);
  if (const auto* navigator = ENAV_ask_connection_navigator()) refresh_from_work_part(*navigator);
}
