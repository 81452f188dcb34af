// The Connection Navigator: the work part's harnesses or systems, cables, shields and wires. It
// selects the connectors at the ends of the selected wires in the component navigator, and
// follows the persistent selection of the stock and bodies that carry wires.
#include "enav/enav.h"
#include "enav/enav_navigator_menus.h"
#include "framework/services/button_ids.h"
#include "framework/services/button_states.h"
#include "host/geometry/update.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/quorex_bundles.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/routing/switches.h"
#include "host/routing/wires.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/menubar.h"
#include "host/undo/undo.h"

namespace KXS {
namespace {

using namespace enav;
using Entry = TL_menu_entry_s;
using Routing::Electrical::DeviceClass;
using Routing::Electrical::IsDeviceOfClass;

constexpr auto kLocalizationContext = "RoutingUI::Electrial::Navigator::Connection";

constexpr ENAV_base::CommandButton kCommandButtons[] = {
    {kExportAll, 25630},
    {kCreateConnection, 25647},
    {kImportUpdate, 25625},
    {kImportMerge, 25626},
    {kImportAppend, 25627},
    {kImportFromPdm, 25628},
    {kExportToPdm, 25633},
    {kHarnessView, buttons::kHarnessView},
    {kSystemView, buttons::kSystemView},
    {kReadFromQuorex, 25697},
    {kImportZeqxml, 25635},
    {kExportZeqxml, 25634},
};

std::string localized(std::string_view key, std::string_view english) {
  return System::L10N::Localize(key, english, kLocalizationContext);
}

TreeMenu background_menu() {
  const bool restored = Routing::EnvironmentVariable::IsRestoreVQ11HiddenFunctionsSet();
  TreeMenu menu{
      {.command = kView,
       .text = "##11View",
       .kind = Entry::Kind::kSubmenu,
       .submenu = {{.command = kHarnessView, .text = "Harness"},
                   {.command = kSystemView, .text = "System"}}},
      {.command = kSelectAll, .text = "Select All", .icon = "select_all"},
      {.command = kAllButSelected, .text = "All But Selected", .icon = "select_all_but"},
      {.command = kSelectByFilter, .text = "Select by Filter...", .icon = "selection_filter"},
      {.command = kExpandAll, .text = "Expand All", .icon = "ant_expand_all"},
      {.command = kCollapseAll, .text = "Collapse All", .icon = "ant_collapse_all"},
      {.command = kAssembleConnections, .text = "Assemble Connections"},
      {.command = kReadFromQuorex,
       .text = localized("ReadFromQuorex", "Read from Quorex"),
       .icon = "rt_import_from_ecad"},
      {.command = kImport,
       .text = "Import",
       .kind = Entry::Kind::kSubmenu,
       .submenu = {{.command = kImportUpdate,
                    .text = "Update...",
                    .icon = "connection_list_import_update"},
                   {.command = kImportMerge,
                    .text = "Merge...",
                    .icon = "connection_list_import_merge"},
                   {.command = kImportAppend,
                    .text = "Append...",
                    .icon = "connection_list_import_append"}}},
      {.command = kImportFromPdm, .text = "Import from PDM"},
  };
  if (!restored) {
    menu.push_back(
        {.command = kImportZeqxml,
         .text = localized("ConnectionImportZEQXMLFromMarlistra", "Import ZEQXML from Marlistra")});
  }
  menu.push_back(
      {.command = kExportAll, .text = "Export All...", .icon = "connection_list_export"});
  menu.push_back({.command = kExportToPdm, .text = "Export to PDM"});
  menu.push_back({.command = kCreateConnection,
                  .text = "Create Connection...",
                  .icon = "rt_rlist_create_connection"});
  if (restored) {
    menu.push_back(
        {.command = kVariantRules, .text = "Variant Rules...", .icon = "child_list_rule"});
    menu.push_back({.command = kVariantConfigurations,
                    .text = "Variant Configurations...",
                    .icon = "suppress_component"});
  } else {
    menu.push_back(
        {.command = kExportZeqxml,
         .text = localized("ConnectionExportZEQXMLToMarlistra", "Export ZEQXML to Marlistra")});
  }
  menu.push_back({.command = kProperties, .text = "Properties", .icon = "rt_rlist_properties"});
  return NAV_create_translated_menu(menu);
}

// The view entries show the current view as chosen; the menu writes the view back, so that the
// toggles show it too.
void offer_views(TreeMenu& menu) {
  const ButtonId view = UI_ROUTE_ask_view_type();
  const Tag data_root = ELEC_get_data_root_p(CONTEXT_ask_work_part());
  if (view != buttons::kSystemView && !ELEC_ask_system_view_available(data_root)) {
    return grey_out(menu, {kView});
  }
  if (view != buttons::kHarnessView && view != buttons::kSystemView) {
    return ERROR_assert(false, "!\"Invalid view type in ENAV_connection_nav::GetContextMenu\"");
  }
  const bool harness = view == buttons::kHarnessView;
  flag_entries(menu, {kHarnessView}, harness ? Entry::kChosen : Entry::kUnchosen);
  flag_entries(menu, {kSystemView}, harness ? Entry::kUnchosen : Entry::kChosen);
  UI_ROUTE_set_view_type(view);
}

void select_device_nodes(Tag object, const ENAV_base& navigator) {
  if (object == kNullTag || !navigator.GetTreeList()) return;
  for (const ENAV_node* node : navigator.FindReferencingNodes(object)) {
    if (const TL_tree_list* tree = node->GetTreeList()) tree->Select(node->GetItem(), true);
  }
}

// The connectors at a connection's ends and those that it passes.
void select_connection_connectors(Tag connection, const ENAV_base& components) {
  using namespace Routing::Electrical;
  for (const Tag pin : {AskFromPin(connection), AskToPin(connection)}) {
    select_device_nodes(pin ? AskPinConnector(pin) : kNullTag, components);
  }
  for (const Tag pin : AskIntermediatePins(connection)) {
    const Tag connector = AskPinConnector(pin);
    if (IsDeviceOfClass(connector, DeviceClass::kConnector)) {
      select_device_nodes(connector, components);
    }
  }
}

bool carries_wires(Tag stock) {
  if (!ES_ROUTE_ask_stock_wires(stock).empty()) return true;
  return om::is_alive(stock) && Routing::Electrical::IsQuorexBundleStock(stock);
}

PscmInterest connection_selection_filter(Tag object, Tag& told) {
  told = object;
  if (UPDATE_is_logged_for_delete(object) || object == kNullTag || OCC_is_occ_part(object)) {
    return PscmInterest::kNotInterested;
  }
  if (RM_ask_entity_type(object) != EntityType::kSolid && !Routing::IsSegment(object)) {
    return PscmInterest::kNotInterested;
  }
  const Tag stock = ROUTE_ask_object_stock(object);
  if (!Routing::IsStock(stock)) return PscmInterest::kNotInterested;
  return carries_wires(stock) ? PscmInterest::kInterested : PscmInterest::kNotInterested;
}

void connection_selection_notify(PscmReason reason, Tag object) {
  if (const ENAV_connection_nav* navigator = ENAV_ask_connection_navigator()) {
    follow_selection(*navigator, reason, object);
  }
}

}  // namespace

const ENAV_connection_nav& ENAV_connection_navFactory::Object() {
  const auto& navigator =
      om::read<ENAV_connection_nav>(om::create(kNullTag, ENAV_connection_nav{}));
  navigator.InitObject();
  return navigator;
}

void ENAV_connection_nav::InitObject() const { InitNavigator(NavigatorType::kConnection); }

void ENAV_connection_nav::Initialize() const {
  SetUp({.kind = PscmClientKind::kFollowsObjects,
         .filter = connection_selection_filter,
         .notify = connection_selection_notify});
}

std::string ENAV_connection_nav::ShortName() const { return nat110("ELECCONNNAV"); }
std::string ENAV_connection_nav::LongName() const {
  return nat110("Electrical Connection Navigator");
}

TreeMenu ENAV_connection_nav::GetContextMenu(const TL_tree_list&) const {
  TreeMenu menu = background_menu();
  if (!Routing::EnvironmentVariable::IsElecAssembleCommandEnabled()) {
    take_from_view(menu, {kAssembleConnections});
  }
  if (KXUI_is_da2_open()) {
    grey_out(menu, {kView,
                    kSelectAll,
                    kAllButSelected,
                    kSelectByFilter,
                    kExpandAll,
                    kCollapseAll,
                    kAssembleConnections,
                    kReadFromQuorex,
                    kImport,
                    kImportUpdate,
                    kImportMerge,
                    kImportAppend,
                    kImportFromPdm,
                    kExportAll,
                    kExportToPdm,
                    kCreateConnection,
                    kVariantRules,
                    kVariantConfigurations,
                    kProperties,
                    kImportZeqxml,
                    kExportZeqxml});
    return menu;
  }
  if (!ROUTE_ask_app_view_electrical_flags(ROUTE_ask_current_app_view())
           .allow_navigator_column_edit) {
    take_from_view(menu, {kCreateConnection});
  }
  offer_views(menu);
  offer_exchange_entries(menu, {kExportToPdm, kImportFromPdm});
  return menu;
}

void ENAV_connection_nav::OnMenuCommand(const TL_tree_list& tree, int command) const {
  if (is_shared_command(command) || command == kAssembleConnections) {
    return ENAV_base::OnMenuCommand(tree, command);
  }
  PressCommandButton(command, kCommandButtons);
}

void ENAV_connection_nav::CrossSelect() const {
  const ENAV_module_root* root = ENAV_ask_module_root();
  const ENAV_component_nav* components = root ? root->GetComponentNavigator() : nullptr;
  const TL_tree_list* tree = GetTreeList();
  if (!components || !tree) return;
  components->SelectAllNodes(false);
  for (const TreeItem item : GetSelectedItems()) {
    const auto* node = ENAV_ask_node_of_item(*tree, item);
    const Tag wire = node ? node->GetVqObject() : kNullTag;
    if (!IsDeviceOfClass(wire, DeviceClass::kWire)) continue;
    for (const Tag connection : Routing::Electrical::GetLogicalConnections(wire)) {
      select_connection_connectors(connection, *components);
    }
  }
}

void ENAV_connection_nav::CleanUp() const { CleanUpNavigator(); }

}  // namespace KXS
