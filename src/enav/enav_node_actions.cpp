// What a node does for the user: it carries its selection into its navigator's highlighting, tells
// the wizards which connector was picked and the site's plug-in what was selected, shows what a
// wire or connector is joined to, and finds its place again after its device moved to another
// parent.
#include <set>

#include "enav/enav.h"
#include "enav/enav_node_classes.h"
#include "enav/enav_node_commands.h"
#include "enav/enav_node_menus.h"
#include "framework/services/command_entry.h"
#include "framework/services/plugin_call.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/system/errors.h"
#include "host/ui/persistent_selection.h"

namespace KXS {
namespace {

using Routing::Electrical::DeviceClass;
using Routing::Electrical::IsDeviceOfClass;
using Routing::Electrical::IsSingleDevice;

// A placed connector stands in the model for the one that was assigned: that one is highlighted.
Tag object_to_highlight(Tag object) {
  if (IsDeviceOfClass(object, DeviceClass::kConnector) &&
      ELEC_ask_device_text(object) == Routing::Electrical::kPlacedText) {
    return Routing::Electrical::AskCounterpart(object);
  }
  return object;
}

// The place of a node, read before anything is refreshed: a refresh may delete the node.
struct NodePlace {
  const ENAV_base* navigator = nullptr;
  Tag device = kNullTag;
  Tag parent_device = kNullTag;       // in the model
  Tag parent_node = kNullTag;         // in the tree; null at the top
  Tag parent_node_device = kNullTag;  // null under the work part or at the top
};

NodePlace place_of(const ENAV_node& node) {
  NodePlace place{.navigator = node.GetNavigator(), .device = node.GetVqObject()};
  if (IsSingleDevice(place.device)) {
    place.parent_device = ELEC_get_immediate_parent_device(place.device);
  }
  if (const auto* parent = dynamic_cast<const ENAV_node*>(node.GetParentNode())) {
    place.parent_node = parent->tag();
    if (!dynamic_cast<const ENAV_wrk_prt_node_conn*>(parent) &&
        IsSingleDevice(parent->GetVqObject())) {
      place.parent_node_device = parent->GetVqObject();
    }
  }
  return place;
}

// A device may be in several assemblies; under any one that holds it the row is in its place.
bool sits_under_a_holder(const NodePlace& place) {
  if (place.parent_node_device == place.parent_device) return true;
  if (place.parent_node_device == kNullTag) return false;
  const Tag definition = ELEC_ask_item_definition(place.parent_node_device);
  return definition != kNullTag && ELEC_assembly_contains(definition, place.device);
}

void refresh_node(const ENAV_base& navigator, Tag node_tag, bool with_children) {
  const auto* node = om::find<ENAV_node>(node_tag);
  if (!node) return;
  if (with_children) return navigator.UpdateChildrenRecursively(*node);
  node->UpdateNode();
}

// The site's plug-in hears of each row that the user selects or deselects; what goes wrong in it
// goes to the system log.
void call_node_selection_plugin(ElectricalList list, bool selected, Tag object) {
  if (object == kNullTag) return;
  PluginData data{.request = static_cast<int>(list), .selected = selected, .objects = {object}};
  call_plugin(PluginReason::kNavigatorSelection, data, PluginErrors::kDrop);
}

}  // namespace

void ENAV_node::SetNodeSelected(bool selected) const {
  if (selected_state_ != selected) om::edit<ENAV_node>(tag())->selected_state_ = selected;
}

void ENAV_node::OnSelected(const TL_tree_list&, TreeCell, bool selected) const {
  const Tag object = vq_object_;
  UpdateIcon();
  UpdateStateIcon();
  SetNodeSelected(selected);
  const ENAV_base* navigator = GetNavigator();
  if (navigator) navigator->AddSelectedObject(object_to_highlight(object), selected);
  if (selected && IsDeviceOfClass(object, DeviceClass::kConnector)) {
    tell_selected_connector(object);
  }
  if (selected && Routing::Electrical::IsLogicalConnection(object))
    tell_selected_connection(object);
  if (navigator) call_node_selection_plugin(navigator->GetListType(), selected, object);
}

TreeMenu ENAV_node::GetContextMenu(const TL_tree_list& tree, TreeCell cell) const {
  if (cell.item && tree.AskItemState(cell.item, kItemSelected) == 0) tree.Select(cell.item, true);
  return GetMultiNodeTypeMenu();
}

TreeMenu ENAV_node::GetMultiNodeTypeMenu() const {
  const ENAV_base* navigator = GetNavigator();
  if (!navigator) return {};
  return navigator->GetNavigatorType() == NavigatorType::kComponent
             ? ENAV_build_component_node_menu(*this)
             : ENAV_build_connection_node_menu(*this);
}

void ENAV_node::OnMenuCommand(const TL_tree_list& tree, TreeItem, int command, void*) const {
  if (!UI_ROUTE_check_button_entry(kNoButton)) return;
  if (CONFG_is_used_arrangement_ignoring_constraints()) {
    return UI_ROUTE_report_constraints_ignored();
  }
  const ENAV_base* navigator = GetNavigator();
  if (!navigator) return;
  if (navigator->GetNavigatorType() == NavigatorType::kComponent) {
    return ENAV_component_node_menu_command(*this, command);
  }
  ENAV_connection_node_menu_command(*this, command, tree);
}

// Everything this needs is read before the first refresh, which may delete this node: from then
// on only tags are followed, and a node that has gone is passed over.
void ENAV_node::FixupDisplay() const { ENAV_fixup_node_display(*this, false); }

void ENAV_fixup_node_display(const ENAV_node& node, bool with_children) {
  const NodePlace place = place_of(node);
  if (!place.navigator) return;
  const Tag node_tag = node.tag();
  const ENAV_base& navigator = *place.navigator;
  if (sits_under_a_holder(place)) return refresh_node(navigator, node_tag, with_children);
  if (place.parent_device == kNullTag) return navigator.RefreshNavigator(CONTEXT_ask_work_part());
  try {
    refresh_node(navigator, place.parent_node == kNullTag ? node_tag : place.parent_node, true);
    Tags holders;
    for (const ENAV_node* holder : navigator.FindReferencingNodes(place.parent_device)) {
      holders.push_back(holder->tag());
    }
    for (const Tag holder : holders) refresh_node(navigator, holder, true);
  } catch (const std::exception& caught) {
    Error::Severe::Convert(caught).Report();
  }
}

namespace {

// The connectors at a connection's end: the pin's connector, and the one that holds that.
void add_end_connectors(Tag pin, std::vector<Tag>& connectors) {
  using Routing::Electrical::AskPinConnector;
  const Tag first = pin == kNullTag ? kNullTag : AskPinConnector(pin);
  if (!IsDeviceOfClass(first, DeviceClass::kConnector)) return;
  connectors.push_back(first);
  const Tag second = ELEC_get_immediate_parent_device(first);
  if (IsDeviceOfClass(second, DeviceClass::kConnector)) connectors.push_back(second);
}

void deselect_display_objects(Tag device, ElectricalList list) {
  std::set<Tag> objects;
  std::set<Tag> stocks;
  ENAV_collect_device_display_objects(device, list, objects, stocks);
  for (const Tag object : objects) PSCM_tag_deselected(object);
}

void reselect_own_row(const ENAV_node& node) {
  const TL_tree_list* tree = node.GetTreeList();
  if (tree && node.GetItem() && tree->IsItemAlive(node.GetItem()))
    tree->Select(node.GetItem(), true);
}

}  // namespace

void ENAV_node::ViewComponents() const {
  using namespace Routing::Electrical;
  if (!IsDeviceOfClass(vq_object_, DeviceClass::kElectricalStock)) return;
  const Tags connections = GetLogicalConnections(vq_object_);
  if (connections.empty()) return;
  if (const ENAV_component_nav* components = ENAV_ask_component_navigator()) {
    components->SelectAllNodes(false);
  }
  deselect_display_objects(vq_object_, ElectricalList::kConnections);
  std::vector<Tag> connectors;
  add_end_connectors(AskFromPin(connections.front()), connectors);
  add_end_connectors(AskToPin(connections.front()), connectors);
  for (const Tag connector : connectors) ENAV_select_connector_display_objects(connector);
  reselect_own_row(*this);
}

void ENAV_conn_node_comp::ViewConnections() const {
  using namespace Routing::Electrical;
  const Tag connector = GetVqObject();
  if (!IsDeviceOfClass(connector, DeviceClass::kConnector)) return;
  const ENAV_connection_nav* connections = ENAV_ask_connection_navigator();
  if (connections) connections->SelectAllNodes(false);
  deselect_display_objects(connector, ElectricalList::kComponents);
  std::set<Tag> objects;
  std::set<Tag> stocks;
  for (const Tag stock : AskConnectionDevices(connector)) {
    ENAV_collect_device_display_objects(stock, ElectricalList::kConnections, objects, stocks);
    if (!connections) continue;
    const TL_tree_list* tree = connections->GetTreeList();
    for (const ENAV_node* row : connections->FindReferencingNodes(stock)) {
      if (tree && row->GetItem()) tree->Select(row->GetItem(), true);
    }
  }
  ENAV_highlight_display_objects(ElectricalList::kConnections, objects, true);
  reselect_own_row(*this);
}

}  // namespace KXS
