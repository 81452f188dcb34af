// The Component Navigator: the work part's harnesses, connectors and splices. It selects the
// wires of the selected connectors' connections in the connection navigator, and follows the
// persistent selection of the components that connectors are assigned to.
#include "enav/enav.h"
#include "enav/enav_navigator_menus.h"
#include "host/geometry/update.h"
#include "host/part/occurrences.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/splices.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/routing/switches.h"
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

constexpr auto kLocalizationContext = "RoutingUI::Electrial::Navigator::Component";

// The buttons that the component navigator's own entries press.
constexpr ENAV_base::CommandButton kCommandButtons[] = {
    {kExportAll, 25661},      {kImportUpdate, 25656},  {kImportMerge, 25657},
    {kImportAppend, 25658},   {kImportFromPdm, 25628}, {kExportToPdm, 25633},
    {kReadFromQuorex, 25697}, {kImportZeqxml, 25664},  {kExportZeqxml, 25663},
};

TreeMenu import_submenu() {
  return {{.command = kImportUpdate, .text = "Update...", .icon = "component_list_import_update"},
          {.command = kImportMerge, .text = "Merge...", .icon = "component_list_import_merge"},
          {.command = kImportAppend, .text = "Append...", .icon = "component_list_import_append"}};
}

std::string localized(std::string_view key, std::string_view english) {
  return System::L10N::Localize(key, english, kLocalizationContext);
}

TreeMenu background_menu() {
  const bool restored = Routing::EnvironmentVariable::IsRestoreVQ11HiddenFunctionsSet();
  TreeMenu menu{
      {.command = kSelectAll, .text = "Select All", .icon = "select_all"},
      {.command = kAllButSelected, .text = "All But Selected", .icon = "select_all_but"},
      {.command = kSelectByFilter, .text = "Select by Filter...", .icon = "selection_filter"},
      {.command = kExpandAll, .text = "Expand All", .icon = "ant_expand_all"},
      {.command = kCollapseAll, .text = "Collapse All", .icon = "ant_collapse_all"},
      {.command = kReadFromQuorex,
       .text = localized("ReadFromQuorex", "Read from Quorex"),
       .icon = "rt_import_from_ecad"},
      {.command = kImport,
       .text = "Import",
       .kind = Entry::Kind::kSubmenu,
       .submenu = import_submenu()},
      {.command = kImportFromPdm, .text = "Import from PDM"},
  };
  if (!restored) {
    menu.push_back(
        {.command = kImportZeqxml,
         .text = localized("ComponentImportZEQXMLFromMarlistra", "Import ZEQXML from Marlistra")});
  }
  menu.push_back({.command = kExportAll, .text = "Export All...", .icon = "component_list_export"});
  menu.push_back({.command = kExportToPdm, .text = "Export to PDM"});
  if (restored) {
    menu.push_back({.command = kVariantRules, .text = "Variant Rules", .icon = "child_list_rule"});
    menu.push_back({.command = kVariantConfigurations,
                    .text = "Variant Configurations",
                    .icon = "suppress_component"});
  } else {
    menu.push_back(
        {.command = kExportZeqxml,
         .text = localized("ComponentExportZEQCMLToMarlistra", "Export ZEQXML to Marlistra")});
  }
  menu.push_back({.command = kProperties, .text = "Properties", .icon = "rt_rlist_properties"});
  return NAV_create_translated_menu(menu);
}

void select_nodes(const ENAV_base& navigator, Tag object) {
  for (const ENAV_node* node : navigator.FindReferencingNodes(object)) {
    if (const TL_tree_list* tree = node->GetTreeList()) tree->Select(node->GetItem(), true);
  }
}

void select_connection_wire_nodes(Tag connection, const ENAV_base& navigator) {
  const Tag stock = Routing::Electrical::AskConnectionStockDevice(connection);
  if (IsDeviceOfClass(stock, DeviceClass::kWire)) select_nodes(navigator, stock);
}

PscmInterest component_selection_filter(Tag object, Tag& told) {
  told = object;
  if (UPDATE_is_logged_for_delete(object)) return PscmInterest::kNotInterested;
  if (Routing::Electrical::IsSpliceRelatedObject(object)) return PscmInterest::kInterested;
  if (object == kNullTag || !OCC_is_part_occurrence(object)) return PscmInterest::kNotInterested;
  const Tag in_work = ENAV_ask_object_in_work(object);
  return in_work && !ELEC_get_component_connector_devices(in_work).empty()
             ? PscmInterest::kInterested
             : PscmInterest::kNotInterested;
}

void component_selection_notify(PscmReason reason, Tag object) {
  const ENAV_component_nav* navigator = ENAV_ask_component_navigator();
  if (!navigator) return;
  if (OCC_is_part_occurrence(object)) object = ENAV_ask_object_in_work(object);
  follow_selection(*navigator, reason, object);
}

}  // namespace

const ENAV_component_nav& ENAV_component_navFactory::Object() {
  const auto& navigator = om::read<ENAV_component_nav>(om::create(kNullTag, ENAV_component_nav{}));
  navigator.InitObject();
  return navigator;
}

void ENAV_component_nav::InitObject() const { InitNavigator(NavigatorType::kComponent); }

void ENAV_component_nav::Initialize() const {
  SetUp({.kind = PscmClientKind::kFollowsObjects,
         .filter = component_selection_filter,
         .notify = component_selection_notify});
}

std::string ENAV_component_nav::ShortName() const { return nat110("ELECCOMPNAV"); }
std::string ENAV_component_nav::LongName() const {
  return nat110("Electrical Component Navigator");
}

TreeMenu ENAV_component_nav::GetContextMenu(const TL_tree_list&) const {
  TreeMenu menu = background_menu();
  if (KXUI_is_da2_open()) {
    grey_out(menu,
             {kSelectAll, kAllButSelected, kSelectByFilter, kExpandAll, kCollapseAll,
              kReadFromQuorex, kImport, kImportUpdate, kImportMerge, kImportAppend, kExportAll,
              kVariantRules, kVariantConfigurations, kProperties, kImportZeqxml, kExportZeqxml});
    return menu;
  }
  offer_exchange_entries(menu, {kExportToPdm, kImportFromPdm, kExportZeqxml, kImportZeqxml});
  return menu;
}

void ENAV_component_nav::OnMenuCommand(const TL_tree_list& tree, int command) const {
  if (is_shared_command(command)) return ENAV_base::OnMenuCommand(tree, command);
  PressCommandButton(command, kCommandButtons);
}

void ENAV_component_nav::CrossSelect() const {
  const ENAV_module_root* root = ENAV_ask_module_root();
  const ENAV_connection_nav* connections = root ? root->GetConnectionNavigator() : nullptr;
  const TL_tree_list* tree = GetTreeList();
  if (!tree) return;
  if (connections) connections->SelectAllNodes(false);
  for (const TreeItem item : GetSelectedItems()) {
    const auto* node = ENAV_ask_node_of_item(*tree, item);
    const Tag connector = node ? node->GetVqObject() : kNullTag;
    if (!IsDeviceOfClass(connector, DeviceClass::kConnector)) continue;
    select_nodes(*this, connector);
    if (!connections) continue;
    for (const Tag pin : Routing::Electrical::AskPins(connector)) {
      for (const Tag connection : Routing::Electrical::GetPinConnections(pin)) {
        select_connection_wire_nodes(connection, *connections);
      }
    }
  }
}

void ENAV_component_nav::CleanUp() const { CleanUpNavigator(); }

Tag ENAV_ask_object_in_work(Tag object) {
  if (object == kNullTag) return kNullTag;
  const Tag in_work = ROUTE_ask_object_in_work(object);
  return in_work ? in_work : ROUTE_get_group_of_zola_ports_in_work(object);
}

}  // namespace KXS
