// The context menus of the electrical navigators' rows, and the rules that trim them to the
// selected rows: entries that do not apply are greyed out or taken from view, and the splice
// entries are marked where they apply.
#include "enav/enav_node_menus.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <typeinfo>

#include "enav/enav.h"
#include "enav/enav_navigator_menus.h"
#include "enav/enav_node_classes.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/splices.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/part_manager.h"
#include "host/routing/switches.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/navigators.h"

namespace KXS {
namespace {

namespace electrical = Routing::Electrical;
using electrical::DeviceClass;
using enav::flag_entries;
using enav::grey_out;
using enav::take_from_view;
using Entry = TL_menu_entry_s;

// Builds the row menus of the component and connection navigators in two stages: a full list of
// entries is made and translated, then rules set flags on those entries to suit the selected rows.
// Both public builders take a list of nodes, and their single-node forms first widen the node to
// its tree's selection. The rules look at the first row's node class, at the devices behind the
// rows, and at session state such as the application view, the work part and an open dialog. They
// address entries by command number, so an entry's place in the menu can change freely as long as
// its command stays the same. The rules read the first row without a check, so the builders return
// before them when nothing is selected.
constexpr const char* kLocalisationSource = "Routing:ENav";
constexpr unsigned kApplies = Entry::kDefault;

Entry item(int command, std::string text, std::string icon = {}) {
  return {.command = command, .text = std::move(text), .icon = std::move(icon)};
}
// Every separator of a menu carries the same command number, so a separator is told apart by its
// kind and cannot be addressed singly by command.
Entry separator(int command) { return {.command = command, .kind = Entry::Kind::kSeparator}; }
Entry submenu(int command, std::string text, TreeMenu entries) {
  return {.command = command,
          .text = std::move(text),
          .kind = Entry::Kind::kSubmenu,
          .submenu = std::move(entries)};
}

// Sets the flag on every entry, in sub-menus too, but those of these commands and separators.
void flag_entries_but(TreeMenu& menu, std::initializer_list<int> kept, unsigned flag) {
  // The recursion also enters the sub-menu of a kept entry, so keeping a parent does not keep its
  // children: each command that must stay unflagged has to be listed itself. With an empty list
  // everything but the separators gets the flag.
  for (Entry& entry : menu) {
    if (entry.kind != Entry::Kind::kSeparator && std::ranges::count(kept, entry.command) == 0) {
      // The flag is added to those already set, so an entry that an earlier rule hid stays hidden
      // when it is greyed out here.
      entry.flags |= flag;
    }
    flag_entries_but(entry.submenu, kept, flag);
  }
}

bool restores_hidden_functions() {
  return Routing::EnvironmentVariable::IsRestoreVQ11HiddenFunctionsSet();
}

// One flag of the current application view, the one for editing navigator columns, decides for
// both menus whether the entries that create or edit electrical data are shown.
bool authoring_allowed() {
  return ROUTE_ask_app_view_electrical_flags(ROUTE_ask_current_app_view())
      .allow_navigator_column_edit;
}

bool work_part_has_no_electrical_data() {
  const Tag data_root = ELEC_ask_data_root(Part::Context::GetCoreWorkPartTag());
  // A missing data root counts as no data and skips the list queries. With a root, both lists must
  // be empty: a part with components but no connections still has data.
  return !data_root || (ELEC_ask_root_devices(data_root, ElectricalList::kConnections).empty() &&
                        ELEC_ask_root_devices(data_root, ElectricalList::kComponents).empty());
}

// True for the class and for those derived from it; a null node gives false.
template <class Node>
bool is_a(const ENAV_node* node) {
  return dynamic_cast<const Node*>(node) != nullptr;
}
// Unlike is_a, this rejects derived classes, so a node class derived from the connector node
// passes is_a but not this test. The null check has to come first, because typeid of a
// dereferenced null pointer throws.
template <class Node>
bool is_exactly(const ENAV_node* node) {
  return node && typeid(*node) == typeid(Node);
}

// The connector device that the node shows, or null.
Tag connector_of(const ENAV_node* node) {
  // Callers use the null result as the test for "not a connector row": a harness row, a row of
  // another device class and a null node all end up the same way.
  const Tag object = node ? node->GetVqObject() : kNullTag;
  return electrical::IsDeviceOfExactClass(object, DeviceClass::kConnector) ? object : kNullTag;
}

// A placed splice is recognised by its display object, an unplaced one by its component type. The
// two tests exclude each other through IsPlaced, and both are false for an ordinary connector.
bool is_placed_splice(Tag connector) {
  return electrical::IsPlaced(connector) &&
         electrical::IsSpliceRelatedObject(ELEC_ask_display_tag(connector));
}
bool is_unplaced_splice(Tag connector) {
  return !electrical::IsPlaced(connector) &&
         electrical::AskComponentType(connector) == electrical::ComponentType::kSplice;
}

// Counts the distinct entries of class harness among the device's parents, but stops at two, since
// callers only need to know whether there is more than one. A connector with three harness parents
// gives 2, so the result must not be used as a total.
int harness_parents(Tag device) {
  int harnesses = 0;
  for (const Tag parent : ELEC_get_all_parent_devices(device)) {
    if (electrical::IsDeviceOfExactClass(parent, DeviceClass::kHarness) && ++harnesses == 2) break;
  }
  return harnesses;
}

// Component-node menu

TreeMenu component_entries() {
  const bool restored = restores_hidden_functions();
  TreeMenu menu{item(kAutoAssign, "Auto Assign", "rt_rlist_auto_assign_id"),
                item(kManualAssign, "Manual Assign", "rt_rlist_manual_assign_id"),
                item(kAssignProxy, "Assign Proxy"),
                item(kUnassign, "Unassign", "rt_rlist_unassign_id")};
  // The splice entries and the variant entries are alternatives: the menu has the first pair when
  // hidden functions are not restored and the second pair when they are. The rules further down
  // name both pairs in either case.
  if (!restored) {
    menu.push_back(item(kRemoveSplicePosition,
                        System::L10N::Localize("RemoveSplicePositionID", "Remove Splice Position",
                                               kLocalisationSource),
                        "rt_remove_pos_splice"));
  }
  menu.push_back(separator(kComponentSeparator));
  menu.push_back(item(kPlaceConnector, "Place Connector"));
  if (!restored) {
    menu.push_back(
        item(kPlaceSplice,
             System::L10N::Localize("PlaceSpliceID2", "Place Splice...", kLocalisationSource),
             "rt_splice"));
  }
  const TreeMenu rest{
      separator(kComponentSeparator),
      item(kSeparateConnectors, "Separate Connectors"),
      item(kCombineConnectors, "Combine Connectors"),
      separator(kComponentSeparator),
      item(kCreateTerminals, "Create Terminals"),
      item(kViewConnections, "View Connections"),
      item(kFitComponent, "Fit Component"),
      item(kFitComponents, "Fit Components"),
      submenu(kComponentMenu, "##20Component",
              {item(kCreateComponent, "Create", "rt_rlist_create_component"),
               item(kEditComponent, "Edit", "rt_rlist_edit_component")}),
      separator(kComponentSeparator),
      item(kDeleteComponents, "Delete", "rt_rlist_nav_del_rows"),
      separator(kComponentSeparator),
      item(kExportSelectedComponents, "Export Selected..."),
      separator(kComponentSeparator),
      item(kListComponents, "List", "rt_rlist_list_component"),
      item(kComponentStatusReport, "Status Report", "rt_rlist_status_report_component"),
      item(kPortReport, "Port Report", "rt_rlist_port_report"),
  };
  menu.insert(menu.end(), rest.begin(), rest.end());
  if (restored) {
    menu.push_back(separator(kComponentSeparator));
    menu.push_back(item(kComponentVariantOptions, "Variant Options...", "child_list_rule"));
    menu.push_back(
        item(kComponentVariantConditions, "Variant Conditions...", "suppress_component"));
  }
  // Translation comes last so that the entries added under a condition go through it too.
  return NAV_create_translated_menu(menu);
}

// A placed splice takes precedence. With one placed and three unplaced splices both entries are
// marked; with unplaced ones only, Place Splice is marked and the removal is hidden; with none,
// both are hidden.
void set_splice_entries(TreeMenu& menu, bool placed, bool unplaced) {
  if (placed) {
    flag_entries(menu, {kRemoveSplicePosition, kPlaceSplice}, kApplies);
  } else if (unplaced) {
    flag_entries(menu, {kPlaceSplice}, kApplies);
    take_from_view(menu, {kRemoveSplicePosition});
  } else {
    take_from_view(menu, {kRemoveSplicePosition, kPlaceSplice});
  }
}

// Whether the connector decided the splice entries.
bool adjust_menu_for_connector(TreeMenu& menu, Tag connector) {
  // False leaves the splice entries untouched, and the caller then hides them. That is the outcome
  // for no connector, for an unplaced connector that is no splice, and for a placed one that is no
  // splice, although the last has Place Connector greyed out on the way.
  if (connector == kNullTag) return false;
  if (!electrical::IsPlaced(connector)) {
    if (!is_unplaced_splice(connector)) return false;
    take_from_view(menu, {kRemoveSplicePosition});
    flag_entries(menu, {kPlaceSplice}, kApplies);
    return true;
  }
  grey_out(menu, {kPlaceConnector});
  if (!electrical::IsSpliceRelatedObject(ELEC_ask_display_tag(connector))) return false;
  // A placed splice offers only its position and its deletion.
  flag_entries(menu, {kRemoveSplicePosition, kPlaceSplice}, kApplies);
  // Hides everything else, sub-menu entries included. Separators are passed over, so they keep
  // their flags.
  flag_entries_but(menu, {kRemoveSplicePosition, kPlaceSplice, kDeleteComponents}, Entry::kHidden);
  return true;
}

void adjust_menu_for_harness_splices(TreeMenu& menu, const ENAV_node& harness) {
  bool placed = false;
  bool unplaced = false;
  const Tag definition = ELEC_ask_item_definition(harness.GetVqObject());
  // A harness without a definition, or with one that is not an assembly, leaves both flags false,
  // so the splice entries are hidden just as for a harness without splices.
  if (definition && ELEC_is_assembly_definition(definition)) {
    for (const Tag member : ELEC_ask_assembly_members(definition)) {
      if (!electrical::IsDeviceOfExactClass(member, DeviceClass::kConnector)) continue;
      // Once a flag is true the short circuit skips further queries for it, while the loop goes on
      // looking for the other kind.
      placed = placed || is_placed_splice(member);
      unplaced = unplaced || is_unplaced_splice(member);
    }
  }
  set_splice_entries(menu, placed, unplaced);
}

void adjust_menu_for_selected_splices(TreeMenu& menu, const std::vector<const ENAV_node*>& nodes) {
  bool placed = false;
  bool unplaced = false;
  for (const ENAV_node* node : nodes) {
    const Tag connector = connector_of(node);
    // Rows that are not connectors are passed over, so they neither offer nor withhold the splice
    // entries in a mixed selection.
    if (!connector) continue;
    placed = placed || is_placed_splice(connector);
    unplaced = unplaced || is_unplaced_splice(connector);
  }
  set_splice_entries(menu, placed, unplaced);
}

void set_separate_and_combine(TreeMenu& menu, const std::vector<const ENAV_node*>& nodes) {
  const ENAV_node* first = nodes.front();
  if (nodes.size() > 1 && is_exactly<ENAV_conn_node_comp>(first)) {
    // The first row's connector is the reference for the others. For rows showing A, B, A the
    // second differs, so Separate is hidden and Combine stays; for A, A it is the other way round.
    const Tag target = connector_of(first);
    bool same = true;
    bool differ = false;
    bool all = true;
    for (std::size_t index = 1; index < nodes.size(); ++index) {
      if (!is_a<ENAV_conn_node_comp>(nodes[index])) {
        // One row that is no connector node rules out Combine whatever the remaining rows are, so
        // the scan can stop.
        all = false;
        break;
      }
      if (connector_of(nodes[index]) != target) {
        same = false;
        differ = true;
      }
    }
    if (!same) take_from_view(menu, {kSeparateConnectors});
    if (!all || !differ) take_from_view(menu, {kCombineConnectors});
  } else if (is_exactly<ENAV_conn_node_comp>(first)) {
    // Separating needs a connector shared by at least two harnesses; with one or no harness parent
    // there is nothing to split. Combining needs several rows, so it goes for a single one.
    if (harness_parents(connector_of(first)) < 2) take_from_view(menu, {kSeparateConnectors});
    take_from_view(menu, {kCombineConnectors});
  } else if (is_exactly<ENAV_harness_node_comp>(first)) {
    take_from_view(menu, {kCombineConnectors});
  } else {
    take_from_view(menu, {kSeparateConnectors, kCombineConnectors});
  }
}

// At most one of the singular and plural entries stays in view. One placed connector among the
// rows is enough to keep the entry usable; the plural form then depends on the number of rows, not
// on how many of them are placed.
void set_fit_component_entries(TreeMenu& menu, const std::vector<const ENAV_node*>& nodes) {
  const bool placed = std::ranges::any_of(nodes, [](const ENAV_node* node) {
    return is_a<ENAV_conn_node_comp>(node) && connector_of(node) &&
           ELEC_ask_display_tag(connector_of(node)) != kNullTag;
  });
  if (!placed) {
    // With nothing to fit, the singular entry stays visible but greyed, so the command keeps its
    // place in the menu.
    grey_out(menu, {kFitComponent});
    take_from_view(menu, {kFitComponents});
  } else {
    take_from_view(menu, {nodes.size() == 1 ? kFitComponents : kFitComponent});
  }
}

void set_place_and_splice_entries(TreeMenu& menu, const std::vector<const ENAV_node*>& nodes,
                                  bool harness_node) {
  // Several rows are judged by their splices alone, so the greying of Place Connector below
  // applies to a single row only.
  if (nodes.size() > 1) return adjust_menu_for_selected_splices(menu, nodes);
  const Tag connector = connector_of(nodes.front());
  if (connector && electrical::IsPlaced(connector)) grey_out(menu, {kPlaceConnector});
  // The comma expression makes a harness row count as handled, because its function has already
  // settled both splice entries. Without the true value the line below would hide them again.
  const bool handled = harness_node ? (adjust_menu_for_harness_splices(menu, *nodes.front()), true)
                                    : adjust_menu_for_connector(menu, connector);
  if (!handled) take_from_view(menu, {kRemoveSplicePosition, kPlaceSplice});
}

void apply_component_rules(TreeMenu& menu, const std::vector<const ENAV_node*>& nodes) {
  const ENAV_node* first = nodes.front();
  bool harness_node = false;
  if (nodes.size() > 1) {
    grey_out(menu, {kCreateComponent, kComponentVariantOptions, kComponentVariantConditions});
  } else if (is_a<ENAV_wrk_prt_node_comp>(first)) {
    // The class tests run only for a single row, so harness_node stays false for a multiple
    // selection even if it starts with a harness.
    take_from_view(menu, {kComponentVariantOptions, kComponentVariantConditions});
  } else if (is_a<ENAV_harness_node_comp>(first)) {
    grey_out(menu, {kEditComponent});
    harness_node = true;
  }
  if (!authoring_allowed()) take_from_view(menu, {kComponentMenu});
  // View Connections leads to the connection navigator, so for a single connector row it is greyed
  // out while there is no such navigator.
  if (!ENAV_ask_connection_navigator() && nodes.size() == 1 && is_a<ENAV_conn_node_comp>(first)) {
    grey_out(menu, {kViewConnections});
  }
  set_separate_and_combine(menu, nodes);
  set_fit_component_entries(menu, nodes);
  set_place_and_splice_entries(menu, nodes, harness_node);
}

// Connection-node menu

TreeMenu connection_entries() {
  const bool restored = restores_hidden_functions();
  // Being static, the label is localised once, on the first call, and reused for every later menu.
  static const std::string bundle_style_preference =
      System::L10N::Localize("ENav1", "Bundle Stock Style Preference", kLocalisationSource);
  TreeMenu auto_route{
      item(kAutoRouteComponentLevel, "Component Level", "rt_rlist_auto_route_by_component"),
      item(kAutoRoutePinLevel, "Pin Level", "rt_rlist_auto_route_by_pin"),
      item(kAutoRouteMixedLevel, "Mixed Level", "rt_rlist_auto_route_mixed")};
  TreeMenu manual_route{
      item(kManualRouteComponentLevel, "Component Level", "rt_rlist_manual_route_by_component"),
      item(kManualRoutePinLevel, "Pin Level", "rt_rlist_manual_route_by_pin"),
      item(kManualRouteMixedLevel, "Mixed Level", "rt_rlist_manual_route_mixed")};
  TreeMenu connection{item(kCreateConnection, "Create", "rt_rlist_create_connection"),
                      item(kEditConnection, "Edit", "rt_rlist_edit_connection")};
  // These entries must join their sub-menus before the lists are moved into the menu below, as the
  // local lists are not to be used after that.
  if (restored) {
    auto_route.push_back(item(kAutoRoutePartial, "Partial", "rt_rlist_auto_route_partial"));
    manual_route.push_back(item(kManualRoutePartial, "Partial", "rt_rlist_manual_route_partial"));
    connection.push_back(item(kSpecifyConduit, "Specify Conduit"));
  }
  TreeMenu menu{
      item(kDisplay, "Display", "rt_rlist_display_path"),
      item(kViewComponents, "View Components"),
      submenu(kAutoRouteMenu, "Auto Route", std::move(auto_route)),
      submenu(kManualRouteMenu, "Manual Route", std::move(manual_route)),
      item(kUnroute, "Unroute", "rt_rlist_unroute"),
      submenu(kStockMenu, "##10Stock",
              {item(kAssignStock, "Assign", "rt_rlist_assign_stock"),
               item(kStockReport, "Report...", "rt_rlist_stock_report")}),
      submenu(kBundleStockStyleMenu, restored ? "Bundle Stock Style" : bundle_style_preference,
              {item(kCenterline, "Centerline"), item(kSimple, "Simple")}),
      separator(kConnectionSeparator),
      submenu(kConnectionMenu, "Connection", std::move(connection)),
      item(kCutLength, "Cut Length..."),
      item(kHide, "Hide..."),
      item(kDeleteConnections, "Delete", "rt_rlist_nav_del_rows"),
      separator(kConnectionSeparator),
      item(kExportSelectedConnections, "Export Selected..."),
      separator(kConnectionSeparator),
      item(kListConnections, "List", "rt_rlist_list_connection"),
      item(kConnectionStatusReport, "Status Report", "rt_rlist_status_report_connection"),
  };
  if (restored) {
    menu.push_back(separator(kConnectionSeparator));
    menu.push_back(item(kConnectionVariantOptions, "Variant Options..."));
    menu.push_back(item(kConnectionVariantConditions, "Variant Conditions..."));
  }
  menu.push_back(separator(kConnectionSeparator));
  menu.push_back(item(kCreateFormboardDrawing, "Create Formboard Drawing", "fmbd_new"));
  return NAV_create_translated_menu(menu);
}

// Only a single device with an empty connection list gives true. Other objects, such as a group of
// devices, give false and so count as having connections. A severe error is reported and also
// gives false, which leaves View Components usable rather than losing the menu.
bool has_no_connection(Tag object) {
  try {
    return electrical::IsSingleDevice(object) && electrical::GetLogicalConnections(object).empty();
  } catch (const Error::Severe& error) {
    ERROR_report_internal(error.what());
    return false;
  }
}

bool is_harness_or_part(Tag object) {
  return electrical::IsDeviceOfClass(object, DeviceClass::kHarness) || PART_is_part(object);
}

// Offered where a harness is selected, unless the work part holds formboard data already.
void offer_formboard_drawing(TreeMenu& menu, const std::vector<const ENAV_node*>& nodes) {
  // The entry is hidden first and brought back only at the end, so every early way out leaves it
  // hidden.
  take_from_view(menu, {kCreateFormboardDrawing});
  if (Routing::PartManager::HasFormboardData(Routing::GetPartManager(CONTEXT_ask_work_part()))) {
    return;
  }
  if (std::ranges::any_of(
          nodes, [](const ENAV_node* node) { return is_a<ENAV_harness_node_conn>(node); })) {
    for (Entry& entry : menu) {
      // Clears the hidden bit alone and keeps the other flags. The loop looks at the top level
      // only, which is where connection_entries puts this entry.
      if (entry.command == kCreateFormboardDrawing) entry.flags &= ~Entry::kHidden;
    }
  }
}

void apply_connection_rules(TreeMenu& menu, const std::vector<const ENAV_node*>& nodes) {
  const ENAV_node* first = nodes.front();
  const bool single = nodes.size() == 1;
  // Several rows make this false without a query, so View Components needs exactly one row, and
  // that row must not be a device without connections.
  const bool single_with_connections =
      single && std::ranges::none_of(nodes, [](const ENAV_node* node) {
        return has_no_connection(node->GetVqObject());
      });
  // One row of another kind is enough to make this false: two harnesses and a connector grey out
  // the bundle stock style sub-menu.
  const bool harness_or_part_only = std::ranges::all_of(
      nodes, [](const ENAV_node* node) { return is_harness_or_part(node->GetVqObject()); });
  offer_formboard_drawing(menu, nodes);
  if (!single) grey_out(menu, {kCreateConnection});
  if (!authoring_allowed()) take_from_view(menu, {kConnectionMenu, kAssignStock, kCutLength});
  if (!single_with_connections) grey_out(menu, {kViewComponents});
  if (!single) {
    grey_out(menu, {kConnectionVariantOptions, kConnectionVariantConditions, kSpecifyConduit});
  } else if (is_a<ENAV_wrk_prt_node_conn>(first)) {
    take_from_view(menu, {kConnectionVariantOptions, kConnectionVariantConditions});
  } else if (is_a<ENAV_harness_node_conn>(first)) {
    grey_out(menu, {kEditConnection});
  }
  // Together with the greying for several rows above, this leaves Specify Conduit usable only for
  // a single cable row.
  if (single && !is_a<ENAV_cable_node_conn>(first)) grey_out(menu, {kSpecifyConduit});
  if (!harness_or_part_only) {
    grey_out(menu, {kBundleStockStyleMenu});
  } else if (const AppView* view = ROUTE_ask_current_app_view()) {
    // The two styles are set as a pair so that one is marked chosen and the other not; a style
    // other than centerline shows as Simple. Without an application view neither is marked.
    const bool centerline =
        ROUTE_ask_app_view_auto_route_stock_style_option(view) == StockStyle::kCenterline;
    flag_entries(menu, {kCenterline}, centerline ? Entry::kChosen : Entry::kUnchosen);
    flag_entries(menu, {kSimple}, centerline ? Entry::kUnchosen : Entry::kChosen);
  }
  if (work_part_has_no_electrical_data()) grey_out(menu, {kExportSelectedConnections});
}

std::vector<const ENAV_node*> selection_of(const ENAV_node& node) {
  const TL_tree_list* tree = node.GetTreeList();
  // With a tree, the result is its selection and the node itself is not added, so the list can be
  // empty. A node outside a tree stands for itself.
  return tree ? ENAV_ask_selected_nodes(*tree) : std::vector<const ENAV_node*>{&node};
}

}  // namespace

TreeMenu ENAV_build_component_node_menu(const std::vector<const ENAV_node*>& selected) {
  TreeMenu menu = component_entries();
  // An empty selection gets the full, untrimmed menu. The check also protects the rules, which
  // take the first row without looking.
  if (menu.empty() || selected.empty()) return menu;
  try {
    apply_component_rules(menu, selected);
  } catch (const Error::Severe& error) {
    // A severe error ends the rules part-way: the flags set so far stay, the remaining rules are
    // skipped, and the steps below still run on the menu.
    ERROR_report_internal(error.what());
  }
  if (KXUI_is_da2_open()) {
    // Runs after the rules, so entries they hid stay hidden and the rest show greyed, Delete
    // included.
    flag_entries_but(menu, {}, Entry::kGreyed);
  }
  if (!Routing::EnvironmentVariable::IsElecAssembleCommandEnabled()) {
    take_from_view(menu, {kAssignProxy});
  }
  if (work_part_has_no_electrical_data()) grey_out(menu, {kExportSelectedComponents});
  return menu;
}

TreeMenu ENAV_build_connection_node_menu(const std::vector<const ENAV_node*>& selected) {
  TreeMenu menu = connection_entries();
  if (menu.empty() || selected.empty()) return menu;
  // The return comes before the rules, so while the dialog is open the menu shows all its entries
  // greyed, even those the rules would hide, such as the formboard drawing without a harness row.
  if (KXUI_is_da2_open()) {
    // Unroute and the bundle stock styles as well: nothing of the menu runs beside a dialog.
    flag_entries_but(menu, {}, Entry::kGreyed);
    return menu;
  }
  apply_connection_rules(menu, selected);
  return menu;
}

TreeMenu ENAV_build_component_node_menu(const ENAV_node& node) {
  return ENAV_build_component_node_menu(selection_of(node));
}

TreeMenu ENAV_build_connection_node_menu(const ENAV_node& node) {
  return ENAV_build_connection_node_menu(selection_of(node));
}

}  // namespace KXS
