// The navigator base's selection: all, inverted, by device; the deferred highlighting of what the
// selected rows stand for; and the commands that both background menus offer.
#include <algorithm>

#include "electrical/select_by_filter.h"
#include "enav/enav.h"
#include "framework/services/button_ids.h"
#include "framework/services/command_entry.h"
#include "framework/services/plugin_call.h"
#include "framework/services/ui_helpers.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/port_properties.h"
#include "host/routing/ports.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/ui/brackets.h"
#include "host/ui/menubar.h"
#include "host/undo/undo.h"
#include "rlist/list_properties.h"

namespace KXS {
namespace {

using Routing::Electrical::IsSingleDevice;

// The commands of the background menus that both navigators run the same way.
enum BackgroundCommand {
  // OnMenuCommand compares these values with the number it receives from the menu, so they cannot
  // be renumbered here alone.
  kSelectAll = 1,
  kAllButSelected = 2,
  kSelectByFilter = 3,
  kExpandAll = 4,
  kCollapseAll = 5,
  kAssembleConnections = 6,
  kProperties = 10,
  kVariantRules = 22,
  kVariantConfigurations = 23,
};

constexpr ButtonId kVariantRulesButton = 25675;
constexpr ButtonId kVariantConfigurationsButton = 25676;

const ENAV_node* node_of(const TL_tree_list& tree, TreeItem item) {
  return ENAV_ask_node_of_item(tree, item);
}

// Rows of the work part, harnesses and systems are only ever deselected from code, never
// selected.
bool is_container_node(const ENAV_node& node) {
  // The test goes by the rule that governs the node, not by the type of its object.
  const ENAV_rule_type_e kind = node.GetRuleType();
  return kind == kWorkPartConnectionRule || kind == kWorkPartComponentRule ||
         kind == kHarnessConnectionRule || kind == kHarnessComponentRule;
}

struct DisplayObjects {
  // A set, because several rows can lead to the same object, which then needs highlighting only
  // once.
  std::set<Tag> objects;
  std::set<Tag> stocks;

  void collect(const ENAV_node& node, ElectricalList list) {
    // Rows that stand for something other than a single device can be selected, but add nothing to
    // highlight.
    if (IsSingleDevice(node.GetVqObject())) {
      ENAV_collect_device_display_objects(node.GetVqObject(), list, objects, stocks);
    }
  }
};

// The site's plug-in hears of the devices whose rows one action selected or deselected; what goes
// wrong in it goes to the system log.
void call_selection_plugin(ElectricalList list, bool selected, const std::set<Tag>& devices) {
  // An action that touched no device row does not reach the plug-in at all.
  if (devices.empty()) return;
  PluginData data{.request = static_cast<int>(list),
                  .selected = selected,
                  .objects = {devices.begin(), devices.end()}};
  call_plugin(PluginReason::kNavigatorSelection, data, PluginErrors::kDrop);
}

// Ports that the routing model keeps for itself are highlighted as they are.
bool is_internal_port(Tag object) {
  // The port type is asked only once the object is known to be a port.
  return Routing::IsPort(object) && ROUTE_ask_port_type(object) == PortType::kInternal;
}

}  // namespace

void ENAV_base::SelectAllNodes(bool select) const {
  const TL_tree_list* tree = GetTreeList();
  if (!tree) return;
  DisplayObjects collected;
  // Deselecting needs to visit only the selected rows. Either list is a copy, so changing the
  // selection does not disturb the loop.
  for (const TreeItem item : select ? GetAllItems() : GetSelectedItems()) {
    tree->Select(item, select);
    const ENAV_node* node = node_of(*tree, item);
    if (!node) continue;
    // The node carries a selected flag beside the tree's own state; both are set together, since
    // SelectSingleDeviceNodes later decides by the flag.
    node->SetNodeSelected(select);
    collected.collect(*node, GetListType());
  }
  ENAV_highlight_display_objects(GetListType(), collected.objects, select);
}

Tags ENAV_base::GetSelectedSingleDevices() const {
  const TL_tree_list* tree = GetTreeList();
  if (!tree) return {};
  Tags devices;
  for (const TreeItem item : GetSelectedItems()) {
    const ENAV_node* node = node_of(*tree, item);
    // One row without a single device discards what was gathered: two wires and a harness row
    // selected give every device of the list. With no row selected the loop does not run and the
    // result is empty. A device selected in two rows appears twice.
    if (!node || !IsSingleDevice(node->GetVqObject()))
      return ELEC_get_display_handles(GetListType());
    devices.push_back(node->GetVqObject());
  }
  return devices;
}

void ENAV_base::SelectSingleDeviceNodes(const Tags& devices, bool select) const {
  DisplayObjects collected;
  std::set<Tag> selected_devices;
  for (const Tag device : devices) {
    for (const ENAV_node* node : FindReferencingNodes(device)) {
      const TL_tree_list* tree = node->GetTreeList();
      if (!tree || !node->GetItem()) continue;
      // An unselected container row is left alone whichever way the call goes; one that is already
      // selected can still be deselected.
      if (is_container_node(*node) && !node->IsNodeSelected()) continue;
      tree->Select(node->GetItem(), select);
      node->SetNodeSelected(select);
      collected.collect(*node, GetListType());
      if (IsSingleDevice(node->GetVqObject())) selected_devices.insert(node->GetVqObject());
    }
  }
  ENAV_highlight_display_objects(GetListType(), collected.objects, select);
  // The devices were gathered in a set, so one shown by three rows is reported once.
  call_selection_plugin(GetListType(), select, selected_devices);
}

void ENAV_base::InvertSelectedNodes() const {
  const TL_tree_list* tree = GetTreeList();
  if (!tree) return;
  DisplayObjects on;
  DisplayObjects off;
  for (const TreeItem item : GetAllItems()) {
    // Read before the row is changed, as the old state decides both the new one and the set that
    // its objects go to.
    const bool was_selected = tree->IsSelected(item);
    const ENAV_node* node = node_of(*tree, item);
    // A selected container row is deselected like any other, but an unselected one stays as it is.
    if (!node || (is_container_node(*node) && !was_selected)) continue;
    (was_selected ? off : on).collect(*node, GetListType());
    tree->Select(item, !was_selected);
    node->SetNodeSelected(!was_selected);
  }
  // An object shared by both sides must stay lit. If a selected and an unselected row both display
  // object 7, it starts in both sets; erasing it from `off` means it is only switched on.
  for (const Tag object : on.objects) off.objects.erase(object);
  if (!off.objects.empty()) ENAV_highlight_display_objects(GetListType(), off.objects, false);
  if (!on.objects.empty()) ENAV_highlight_display_objects(GetListType(), on.objects, true);
}

void ENAV_base::ExpandAllNodes(bool expand) const {
  const TL_tree_list* tree = GetTreeList();
  if (!tree) return;
  // The list is taken before the first row changes, so rows that come into the tree during the
  // loop are not visited.
  for (const TreeItem item : GetAllItems()) tree->Expand(item, expand);
}

void ENAV_base::ShowSingleDeviceNode(Tag device) const {
  // A device without nodes may sit below a collapsed parent, so its parents are shown first,
  // climbing until a device has nodes or has no parents.
  if (FindReferencingNodes(device).empty()) {
    for (const Tag parent : ELEC_get_all_parent_devices(device)) ShowSingleDeviceNode(parent);
  }
  // Looked up again, because expanding the parents may have made the nodes that were absent above.
  // If there are still none, nothing happens.
  for (const ENAV_node* node : FindReferencingNodes(device)) {
    if (const TL_tree_list* tree = node->GetTreeList()) tree->Expand(node->GetItem(), true);
  }
}

void ENAV_base::SelectSingleDeviceNode(Tag device) const {
  if (!GetTreeList()) return;
  // Has to come before the selection, which can only reach rows that are in the tree.
  ShowSingleDeviceNode(device);
  for (const ENAV_node* node : FindReferencingNodes(device)) {
    if (const TL_tree_list* tree = node->GetTreeList()) tree->Select(node->GetItem(), true);
  }
  // Works from the selected rows, so it must follow the loop that selects them.
  CrossSelect();
  DisplayObjects collected;
  // Collected from the device itself, not from its rows, so its objects are highlighted even when
  // it has no row.
  ENAV_collect_device_display_objects(device, GetListType(), collected.objects, collected.stocks);
  ENAV_highlight_display_objects(GetListType(), collected.objects, true);
}

void ENAV_base::AddSelectedObject(Tag object, bool selected) const {
  if (object == kNullTag) return;
  // Adding to one set does not take the object out of the other; HandleObjectHighlighting settles
  // that by its order.
  auto edited = om::edit<ENAV_base>(tag());
  (selected ? edited->selected_objects_ : edited->deselected_objects_).insert(object);
}

void ENAV_base::HandleObjectHighlighting() const {
  ERROR_assert(
      GetListType() == ElectricalList::kConnections || GetListType() == ElectricalList::kComponents,
      "navigatorType == RLIST_CONN_LIST_TYPE || navigatorType == RLIST_COMP_LIST_TYPE");
  // A device stands for its display objects and an internal port for itself; any other object is
  // left out.
  const auto collect = [this](const std::set<Tag>& tags) {
    DisplayObjects collected;
    for (const Tag object : tags) {
      if (IsSingleDevice(object)) {
        ENAV_collect_device_display_objects(object, GetListType(), collected.objects,
                                            collected.stocks);
      } else if (is_internal_port(object)) {
        collected.objects.insert(object);
      }
    }
    return collected.objects;
  };
  tidy_afterwards(
      [&] {
        // Off comes before on. An object deselected and then selected again within one gesture is
        // in both sets, and so ends up highlighted.
        ENAV_highlight_display_objects(GetListType(), collect(deselected_objects_), false);
        ENAV_highlight_display_objects(GetListType(), collect(selected_objects_), true);
      },
      [this] { ClearSelectedObjectSets(); });
}

void ENAV_base::ClearSelectedObjectSets() const {
  if (selected_objects_.empty() && deselected_objects_.empty()) return;
  auto edited = om::edit<ENAV_base>(tag());
  edited->selected_objects_.clear();
  edited->deselected_objects_.clear();
}

bool ENAV_base::OnNotify(TreeNotification notification) const {
  if (notification == TreeNotification::kUserEvent) {
    PSCM_notify_user_event(PscmReason::kUserEvent, GetPscmId());
  } else if (notification == TreeNotification::kSelectionEnd) {
    // The other navigator is brought in step first, then the objects remembered by
    // AddSelectedObject during the gesture are highlighted in one go.
    CrossSelect();
    HandleObjectHighlighting();
  }
  // Passed on in each case, including the notifications handled above.
  return KXTL_tree_list_application::OnNotify(notification);
}

// The window's title names the display filter, which the dialog may have changed.
void ENAV_base::ShowListProperties() const {
  {
    // The inner block ends the bracket before the title is set again.
    const ExceptionBracket bracket;
    UI_ENAV_list_properties(*this);
  }
  if (const KXTL_tree_list_manager* window = GetTreeManager()) window->SetTitle(Title());
}

void ENAV_base::OnMenuCommand(const TL_tree_list& tree, int command) const {
  MT_set_working_indicator(true);
  // Switches the indicator off on every way out, including the early return below and the returns
  // inside the switch.
  const ScopeExit idle{[] { MT_set_working_indicator(false); }};
  // The mark is set before any command runs; when none can be had, the command is not run.
  if (UNDO_KX_set_mark(MarkVisibility::kHidden, "") == kNoMark) return;
  switch (command) {
    case kSelectAll:
      return SelectAllNodes(true);
    case kAllButSelected:
      return InvertSelectedNodes();
    case kSelectByFilter: {
      // The braces of this case limit the bracket to the dialog call.
      const ExceptionBracket bracket;
      return UI_ENAV_select_by_filter(*this);
    }
    case kExpandAll:
      return UI_ROUTE_expand_all_tree_items(&tree);
    case kCollapseAll:
      return ExpandAllNodes(false);
    case kAssembleConnections:
      MB_activate_button(buttons::kAssembleConnections);
      return;
    case kProperties:
      return ShowListProperties();
    case kVariantRules:
      return UI_ROUTE_launch_command_class(kVariantRulesButton, "RoutingUI::VariantRules",
                                           kNullTag);
    case kVariantConfigurations:
      return UI_ROUTE_launch_command_class(kVariantConfigurationsButton,
                                           "RoutingUI::VariantConfigurations", kNullTag);
    // A number outside the enumeration does nothing here, though the undo mark has already been
    // set.
    default:
      return;
  }
}

}  // namespace KXS
