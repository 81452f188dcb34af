// The commands of the navigators' row menus.
#include "enav/enav_node_commands.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <typeinfo>
#include <vector>

#include "electrical/connection_commands.h"
#include "electrical/navigator_commands.h"
#include "enav/enav.h"
#include "enav/enav_display_objects.h"
#include "enav/enav_node_classes.h"
#include "enav/enav_node_menus.h"
#include "framework/services/button_ids.h"
#include "framework/services/command_entry.h"
#include "framework/services/companions.h"
#include "framework/services/undo_marks.h"
#include "framework/services/validation.h"
#include "host/geometry/update.h"
#include "host/journal/electrical.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/routing/application_view.h"
#include "host/routing/design_rule_reason.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/splices.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/quorex_bundles.h"
#include "host/siblings/formboard.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"
#include "host/ui/brackets.h"
#include "host/ui/menubar.h"
#include "host/ui/messages.h"
#include "host/ui/persistent_selection.h"
#include "host/undo/undo.h"
#include "lumvar/checks.h"
#include "lumvar/view.h"

namespace KXS {
namespace {

namespace electrical = Routing::Electrical;
using electrical::DeviceClass;

constexpr const char* kSplicePositionCommand = "KXS::RoutingUI::Electrical::SplicePosition";
constexpr const char* kNavigatorMessages = "RoutingUI::Electrial::Navigator";

// A node outside a tree stands for itself. Inside a tree the selection alone counts: the list may
// be empty or may lack the clicked node.
std::vector<const ENAV_node*> selected_nodes(const ENAV_node& node) {
  const TL_tree_list* tree = node.GetTreeList();
  return tree ? ENAV_ask_selected_nodes(*tree) : std::vector<const ENAV_node*>{&node};
}

// Turns anything that is not exactly a connector into kNullTag, which the callers skip or erase. A
// device of a class derived from connector is dropped as well.
Tag exact_connector(Tag object) {
  return electrical::IsDeviceOfExactClass(object, DeviceClass::kConnector) ? object : kNullTag;
}

// Without a main menu bar nothing is activated and the answer is false.
bool press(ButtonId button) { return MB_ask_main_menubar() && MB_activate_button(button); }

// The entries that press an electrical button, whose callback runs the command under the executor;
// those that open wizards or dialogs inside the UI's exception bracket.
struct PressedButton {
  int command;
  ButtonId button;
  // Entries leave this out unless the button needs the bracket, so plain ones need only a command
  // and a button.
  bool bracketed = false;
};

// A command listed here is handled by its button and never reaches the switch of the menu
// function, so it must not have a case there too.
constexpr PressedButton kComponentButtons[] = {
    {kAutoAssign, buttons::kAutoAssign},
    {kManualAssign, buttons::kManualAssign, true},
    {kAssignProxy, buttons::kProxyAssign},
    {kUnassign, buttons::kUnassign},
    {kDeleteComponents, buttons::kDeleteComponents},
    {kExportSelectedComponents, buttons::kExportSelectedComponents},
    {kListComponents, buttons::kListComponents},
    {kComponentStatusReport, buttons::kComponentStatusReport},
    {kPortReport, buttons::kPortReport},
    {kCreateComponent, buttons::kCreateComponents, true},
    {kEditComponent, buttons::kEditComponents, true},
};

constexpr PressedButton kConnectionButtons[] = {
    {kDisplay, buttons::kDisplayConnections},
    {kUnroute, buttons::kUnroute},
    {kCutLength, buttons::kEditCutLength},
    {kHide, buttons::kHideConnections},
    {kDeleteConnections, buttons::kDeleteConnections},
    {kExportSelectedConnections, buttons::kExportSelectedConnections},
    {kListConnections, buttons::kListConnections},
    {kConnectionStatusReport, buttons::kConnectionStatusReport},
    {kAutoRouteComponentLevel, buttons::kAutoRouteComponents},
    {kAutoRoutePinLevel, buttons::kAutoRoutePins},
    {kAutoRoutePartial, buttons::kAutoRoutePartially},
    {kCreateConnection, buttons::kCreateConnection, true},
    {kEditConnection, buttons::kEditConnection, true},
    {kAssignStock, buttons::kAssignStockConnection, true},
    {kStockReport, buttons::kConnectionStockReport},
};

// Whether the command is one of the table's; then its button has been pressed.
bool press_button_of(std::span<const PressedButton> table, int command) {
  const auto found = std::ranges::find(table, command, &PressedButton::command);
  if (found == table.end()) return false;
  // Declared outside the condition so that the bracket, once opened, lives until after the press.
  // Built inside the if, it would close before the button ran.
  std::optional<ExceptionBracket> bracket;
  if (found->bracketed) bracket.emplace();
  press(found->button);
  // True says that the command belongs to the table, whatever the press answered, so a button that
  // could not be pressed does not send the command on to the switch.
  return true;
}

// The members of a component-side harness row's harness; none for any other row.
std::optional<Tags> harness_connectors(const ENAV_node& node) {
  // An empty optional means the row is not a harness. A harness without members gives an empty
  // list instead, and splice_candidates then returns that and does not fall back to the selected
  // rows.
  if (!dynamic_cast<const ENAV_harness_node_comp*>(&node)) return std::nullopt;
  const Tag harness = node.GetVqObject();
  if (!electrical::IsDeviceOfClass(harness, DeviceClass::kHarness)) return std::nullopt;
  const Tags members = ELEC_ask_assembly_members(ELEC_ask_item_definition(harness));
  // The set puts the members in tag order and drops repeats: members 7, 3, 7 come back as 3, 7.
  const std::set<Tag> in_order{members.begin(), members.end()};
  return Tags{in_order.begin(), in_order.end()};
}

// The splices that Place Splice and Remove Splice Position take: those of a selected harness,
// else the selected rows' objects.
Tags splice_candidates(const ENAV_node& node) {
  const std::vector<const ENAV_node*> nodes = selected_nodes(node);
  // Only the first selected row is tried as a harness. With harness H before connector C, the
  // members of H alone are taken; with C first, the objects are C and H, and H falls out later
  // because it is not exactly a connector.
  if (!nodes.empty()) {
    if (auto members = harness_connectors(*nodes.front())) return *members;
  }
  Tags objects;
  for (const ENAV_node* selected : nodes) objects.push_back(selected->GetVqObject());
  return objects;
}

bool is_splice_related(Tag object) {
  return object != kNullTag && electrical::IsSpliceRelatedObject(object);
}

// A placed connector qualifies by what it is displayed as, so that its position can be edited. One
// not yet placed has no such object and qualifies by its component type.
bool needs_splice_position(Tag connector) {
  if (electrical::IsPlaced(connector)) return is_splice_related(ELEC_ask_display_tag(connector));
  return electrical::AskComponentType(connector) == electrical::ComponentType::kSplice;
}

void select_only_rows_of(const ENAV_base& navigator, Tag device) {
  // Everything is deselected first, and a row is selected again only if exactly one stands for the
  // device. A device shown under two harnesses therefore ends with no row selected.
  navigator.SelectAllNodes(false);
  const std::vector<const ENAV_node*> rows = navigator.FindReferencingNodes(device);
  if (rows.size() == 1 && rows.front()->GetTreeList()) {
    rows.front()->GetTreeList()->Select(rows.front()->GetItem(), true);
  }
}

Response open_splice_position(Tag connector) {
  const ExceptionBracket bracket;
  // An unplaced connector starts the create form of the command on itself. A placed one starts the
  // edit form on its display object. The bracket covers either call until its response is ready.
  if (!electrical::IsPlaced(connector))
    return UIFW_create_command(kSplicePositionCommand, connector);
  return UIFW_edit_with_undo_command(kSplicePositionCommand, ELEC_ask_display_tag(connector));
}

bool refused_for_quorex_bundles(const char* key, const char* title) {
  // The check answers true when the command may go on, so the result is turned round: true from
  // here means stop.
  return !UI_ROUTE_check_quorex_bundle_stocks(
      System::L10N::Localize(key, title, kNavigatorMessages));
}

void set_mark_or_end(const char* name) {
  ErrorCode error = ErrorCode::kOk;
  // Taking the error in a variable brings a failure back here. Both callers set the mark before
  // they touch the model, so a failure is raised while nothing has changed yet.
  UNDO_KX_set_mark(MarkVisibility::kVisible, name, &error);
  if (error != ErrorCode::kOk) ERROR_internal("Cannot set undo mark");
}

int harness_parents(Tag device) {
  int harnesses = 0;
  for (const Tag parent : ELEC_get_all_parent_devices(device)) {
    // Counting stops at two, because callers only need to know whether there is more than one. A
    // device in three harnesses also gives 2, so a comparison with 2 means two or more.
    if (electrical::IsDeviceOfExactClass(parent, DeviceClass::kHarness) && ++harnesses == 2) break;
  }
  return harnesses;
}

Tag harness_above(const ENAV_node& node) {
  // Starts at the parent, so the row itself is never the answer, and the nearest harness wins when
  // harnesses are nested. Rows that are not electrical nodes are stepped over.
  for (const NAV_node* above = node.GetParentNode(); above; above = above->GetParentNode()) {
    const auto* row = dynamic_cast<const ENAV_node*>(above);
    if (row && electrical::IsDeviceOfExactClass(row->GetVqObject(), DeviceClass::kHarness)) {
      return row->GetVqObject();
    }
  }
  return kNullTag;
}

void set_bundle_stock_style(StockStyle style) {
  // Without a current application view there is nowhere to keep the option, and the command does
  // nothing.
  if (AppView* view = ROUTE_ask_current_app_view()) {
    ROUTE_set_app_view_auto_route_stock_style_option(view, style);
  }
}

void launch_variant_command(ButtonId button, const char* class_name, const ENAV_node& node) {
  // Works on the clicked row's object alone, unlike the commands that go through the selection.
  UI_ROUTE_launch_command_class(button, class_name, node.GetVqObject());
}

void view_connections(const ENAV_node& node) {
  if (const auto* connector = dynamic_cast<const ENAV_conn_node_comp*>(&node)) {
    connector->ViewConnections();
  }
}

void view_components(const TL_tree_list& tree) {
  // Goes through the selected rows of the given tree, so the clicked row counts only if it is
  // selected.
  for (const ENAV_node* selected : ENAV_ask_selected_nodes(tree)) selected->ViewComponents();
}

bool reports_errors() { return ROUTE_ask_app_view_report_errors(ROUTE_ask_current_app_view()); }

void auto_route_mixed_level() {
  const ExceptionBracket bracket;
  UI_ENAV_auto_route(RouteType::kAutoMixed);
  // The check sits in the same bracket as the routing, so it is not reached if the routing throws.
  if (reports_errors()) UI_ROUTE_check_concurrent(kReasonAutoRoutePins);
}

void manual_route(RouteType type) {
  {
    // This scope closes the routing's bracket before the error preference is asked. The check, if
    // it is wanted, then runs in a bracket of its own, so the two are never nested.
    const ExceptionBracket bracket;
    UI_ENAV_manual_route(type);
  }
  if (!reports_errors()) return;
  const ExceptionBracket bracket;
  UI_ROUTE_check_concurrent(kReasonManualRoute);
}

// Place Connector runs as a button's action would, after a mark of its own that the user sees.
void place_connector() {
  // The mark is set before the action is entered, so undoing to it takes back the whole placement.
  UNDO_KX_set_mark(MarkVisibility::kVisible, nat110("Place Connector"));
  UI_ROUTE_enter_button_action(kNoButton, ENAV_place_selected_connectors);
}

}  // namespace

void ENAV_component_node_menu_command(const ENAV_node& node, int command) {
  // The button table goes first; the switch sees only what it does not list, and a command known
  // to neither does nothing.
  if (press_button_of(kComponentButtons, command)) return;
  switch (command) {
    case kPlaceConnector:
      return place_connector();
    case kCreateTerminals:
      return UI_ENAV_create_terminals();
    case kViewConnections:
      return view_connections(node);
    // The single and the plural command share one path, as the fit works on the selection in both
    // cases.
    case kFitComponent:
    case kFitComponents:
      return ENAV_fit_selected_components(node);
    case kSeparateConnectors:
      return ENAV_separate_connectors(&node);
    case kCombineConnectors:
      // The cast gives null for a row that is not a connector. ENAV_combine_connectors accepts
      // that and stops, but only after its check of the bundles.
      return ENAV_combine_connectors(dynamic_cast<const ENAV_conn_node_comp*>(&node));
    case kComponentVariantOptions:
      return launch_variant_command(buttons::kVariantOptions, "RoutingUI::VariantOptions", node);
    case kComponentVariantConditions:
      return launch_variant_command(buttons::kVariantConditions, "RoutingUI::VariantConditions",
                                    node);
    case kPlaceSplice:
      return ENAV_place_splices(node);
    case kRemoveSplicePosition:
      return ENAV_remove_splice_positions(node);
    default:
      return;
  }
}

void ENAV_connection_node_menu_command(const ENAV_node& node, int command,
                                       const TL_tree_list& tree) {
  // As on the component side, listed buttons take precedence over the switch. The tree is needed
  // only for viewing components; the other commands use the node or find the selection themselves.
  if (press_button_of(kConnectionButtons, command)) return;
  switch (command) {
    case kViewComponents:
      return view_components(tree);
    case kAutoRouteMixedLevel:
      return auto_route_mixed_level();
    case kManualRouteComponentLevel:
      return manual_route(RouteType::kManualComponent);
    case kManualRoutePinLevel:
      return manual_route(RouteType::kManualPin);
    case kManualRouteMixedLevel:
      return manual_route(RouteType::kManualMixed);
    case kManualRoutePartial:
      return manual_route(RouteType::kManualPartial);
    // This and the next case only store the style that automatic routing will use; they start no
    // routing.
    case kCenterline:
      return set_bundle_stock_style(StockStyle::kCenterline);
    case kSimple:
      return set_bundle_stock_style(StockStyle::kSimple);
    case kConnectionVariantOptions:
      return launch_variant_command(buttons::kVariantOptions, "RoutingUI::VariantOptions", node);
    case kConnectionVariantConditions:
      return launch_variant_command(buttons::kVariantConditions, "RoutingUI::VariantConditions",
                                    node);
    case kSpecifyConduit:
      return UI_ROUTE_enter_button_action(kNoButton, UI_ENAV_specify_conduit);
    case kCreateFormboardDrawing:
      return UI_ROUTE_enter_button_action(buttons::kCreateFormboard, ENAV_create_formboard_drawing);
    default:
      return;
  }
}

void ENAV_fit_selected_components(const ENAV_node& node) {
  Tags shown;
  for (const ENAV_node* selected : selected_nodes(node)) {
    // Other rows in a mixed selection are skipped, and so are connector rows whose object is not
    // of the connector class or has no display object.
    if (!dynamic_cast<const ENAV_conn_node_comp*>(selected)) continue;
    const Tag connector = selected->GetVqObject();
    if (!electrical::IsDeviceOfClass(connector, DeviceClass::kConnector)) continue;
    if (const Tag display = ELEC_ask_display_tag(connector)) shown.push_back(display);
  }
  // With nothing to show the fit is not called, so the view stays where it is.
  if (!shown.empty()) UI_ROUTE_fit_routing_objects(static_cast<int>(shown.size()), shown.data());
}

void ENAV_place_splices(const ENAV_node& node) {
  const ENAV_base* navigator = node.GetNavigator();
  if (!navigator) return;
  // The candidates are gathered once, before the loop. They depend on the selection, which
  // select_only_rows_of changes at each turn, so asking again inside the loop would lose the rest.
  for (const Tag candidate : splice_candidates(node)) {
    const Tag connector = exact_connector(candidate);
    if (!connector || !needs_splice_position(connector)) continue;
    select_only_rows_of(*navigator, connector);
    // A cancel ends the run for all remaining splices, not just for this one. Those already
    // handled keep their positions.
    if (open_splice_position(connector) == Response::kCancel) {
      navigator->SelectAllNodes(false);
      return;
    }
    // The command can end without a cancel and still leave the connector unplaced. The model is
    // then updated to the newest undo mark and the clicked row redrawn, if its node is still
    // alive.
    if (!electrical::IsPlaced(connector)) {
      journaled<VQOpen::Update>().DoUpdate(journaled<VQOpen::Session>().GetNewestUndoMark());
      // The row shows what the model now says, rather than a state that would claim the splice
      // done, or a harness's members all assigned, whose next click would unassign them.
      if (om::is_alive(node.tag())) node.UpdateStateIcon();
    }
  }
}

void ENAV_remove_splice_positions(const ENAV_node& node) {
  for (const Tag candidate : splice_candidates(node)) {
    const Tag connector = exact_connector(candidate);
    // A connector whose display object has nothing to do with a splice is passed over before a
    // mark is set for it.
    if (!connector || !is_splice_related(ELEC_ask_display_tag(connector))) continue;
    const std::string name =
        System::L10N::Localize("RemoveSplicePositionUndoId", "Route List: Remove Splice Position",
                               "Component Navigator->MB3->Remove Splice Position");
    // Each connector gets its own mark inside the loop, so each removal is a step of its own;
    // three connectors leave three marks.
    const MarkId mark = set_visible_undo_mark(name);
    int released = 0;
    try {
      // The position is read before the release, so that the tag to delete does not depend on what
      // the connector answers afterwards.
      const Tag position = ELEC_ask_display_tag(connector);
      released = journaled<VQOpen::Routing::SingleDevice>().ReleaseSplicePosition(connector);
      // The delete list and the update go through the same object, and the position must be on the
      // list before DoUpdate runs.
      const auto update = journaled<VQOpen::Update>();
      update.AddToDeleteList(position);
      update.DoUpdate(mark);
    } catch (const Error::Severe& error) {
      // An error is reported and ends this connector's removal only; the loop goes on to the next
      // candidate.
      ERROR_report_internal(error.what());
    }
    if (released != 0) UI_ENAV_ja_set_undo_mark_visibility(mark, MarkVisibility::kHidden);
  }
}

void ENAV_combine_connectors(const ENAV_node* node) {
  // The check comes before the test for null, so the user gets the bundle message even when the
  // clicked row is no connector.
  if (refused_for_quorex_bundles("CombineNotSupportedMsg", "Combine")) return;
  if (!node) return;
  set_mark_or_end("Combine Connectors");
  // The clicked connector is the target. It also appears in the list below when its own row is
  // selected.
  const Tag target = exact_connector(node->GetVqObject());
  Tags connectors;
  for (const ENAV_node* selected : selected_nodes(*node)) {
    connectors.push_back(exact_connector(selected->GetVqObject()));
  }
  // Selected rows that are not exactly connectors left kNullTag behind: 5, null, 9 becomes 5, 9.
  std::erase(connectors, kNullTag);
  try {
    electrical::CombineConnectors(target, connectors);
  } catch (const Error::Severe& error) {
    ERROR_report_internal(error.what());
  }
  // Runs after a reported error too, so the model is brought up to date with whatever part of the
  // combining was done.
  UPDATE_do_update();
}

void ENAV_separate_connectors(const ENAV_node* node) {
  if (refused_for_quorex_bundles("SeperateNotSupportedMsg", "Separate")) return;
  if (!node) return;
  const Tag object = node->GetVqObject();
  Tags connectors;
  Tag harness = kNullTag;
  if (electrical::IsDeviceOfExactClass(object, DeviceClass::kConnector)) {
    // A clicked connector is separated from the nearest harness above its row. The other selected
    // rows play no part, and the harness stays kNullTag if the row lies under none.
    connectors.push_back(object);
    harness = harness_above(*node);
  } else if (electrical::IsDeviceOfExactClass(object, DeviceClass::kHarness)) {
    harness = object;
    // For a harness only its child rows are looked at, so connectors without a row directly under
    // it are not separated.
    for (const ENAV_node* child : node->AskChildNodes()) {
      if (typeid(*child) != typeid(ENAV_conn_node_comp)) continue;
      // Only a connector shared by two or more harnesses has something to be separated from; one
      // that belongs to this harness alone is left as it is.
      if (harness_parents(child->GetVqObject()) == 2) connectors.push_back(child->GetVqObject());
    }
    // Leaves before the mark is set, so a harness without shared connectors adds no empty step to
    // the undo list.
    if (connectors.empty()) return;
  } else {
    return;
  }
  set_mark_or_end("Separate Connector");
  for (const Tag connector : connectors) {
    // The result is dropped on purpose, so one connector's outcome does not keep the others from
    // being tried. All of them lie under the single mark set above.
    static_cast<void>(electrical::SeparateConnector(connector, harness));
  }
  // One update after the loop serves all the separations.
  UPDATE_do_update();
}

// Runs as a button action, which passes no arguments, so it finds the navigator and its selection
// itself. With no navigator or tree an empty list goes to the placement, and the check still runs.
void ENAV_place_selected_connectors() {
  const ENAV_component_nav* navigator = ENAV_ask_component_navigator();
  const TL_tree_list* tree = navigator ? navigator->GetTreeList() : nullptr;
  UI_ELEC_auto_place_components(tree ? ENAV_ask_selected_devices(*tree) : Tags{});
  UI_ROUTE_check_concurrent(kReasonPlacePart);
}

void ENAV_create_formboard_drawing() {
  const ENAV_connection_nav* navigator = ENAV_ask_connection_navigator();
  const TL_tree_list* tree = navigator ? navigator->GetTreeList() : nullptr;
  // The set keeps a harness that is selected through several rows from being passed more than
  // once.
  std::set<Tag> harnesses;
  for (const Tag device : tree ? ENAV_ask_selected_devices(*tree) : Tags{}) {
    // Unlike the connector commands this is not the exact-class test, so devices of classes
    // derived from harness are taken too. Other selected devices are ignored.
    if (electrical::IsDeviceOfClass(device, DeviceClass::kHarness)) harnesses.insert(device);
  }
  // Called even when no harness is selected; the drawing function then gets an empty list along
  // with the work part.
  UI_ROUTE_ask_tavlacomp_functions().CreateFormboardDrawing(CONTEXT_ask_work_part(),
                                                            {harnesses.begin(), harnesses.end()});
}

void ENAV_select_connector_display_objects(Tag connector) {
  try {
    std::set<Tag> objects;
    std::set<Tag> stocks;
    // Fills both sets, but only the objects are selected; the stocks are collected because the
    // call asks for a place to put them. If it throws, the selection has not been touched yet.
    ENAV_collect_device_display_objects(connector, ElectricalList::kComponents, objects, stocks);
    PSCM_tags_selected(Tags{objects.begin(), objects.end()});
  } catch (const Error::Severe& error) {
    ERROR_report_internal(error.what());
  }
}

}  // namespace KXS
