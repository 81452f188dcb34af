// The rules that give a row its children: the work part's top-level devices, and the members of a
// harness, system, cable or shield that the list shows. Wires and connectors have none.
#include <algorithm>
#include <limits>
#include <optional>
#include <set>

#include "enav/enav.h"
#include "enav/enav_node_classes.h"
#include "framework/services/button_states.h"
#include "host/part/context.h"

namespace KXS {
namespace {

using Routing::Electrical::DeviceClass;
using Routing::Electrical::IsDeviceOfExactClass;
using Routing::Electrical::IsSingleDevice;

// The two views in which the connection navigator shows only harnesses, or only systems.
constexpr ButtonId kHarnessView = 25606;
constexpr ButtonId kSystemView = 25607;

bool is_left_out_of_view(Tag device, ButtonId view) {
  if (view == kSystemView) return IsDeviceOfExactClass(device, DeviceClass::kHarness);
  if (view == kHarnessView) return IsDeviceOfExactClass(device, DeviceClass::kSystem);
  return false;
}

// Each device is asked once whether an assembly holds it, so the top costs n log n. The children
// come in the order of their tags; `most` stops the search early.
Tags top_level_devices(Tag part, ElectricalList list, bool filter_by_view,
                       std::size_t most = std::numeric_limits<std::size_t>::max()) {
  const Tag data_root = ELEC_get_data_root_p(part);
  if (data_root == kNullTag) return {};
  const ButtonId view = filter_by_view ? UI_ROUTE_ask_view_type() : ButtonId{};
  std::set<Tag> children;
  for (const Tag device : ELEC_ask_root_devices(data_root, list)) {
    if (children.size() >= most) break;
    if (OM_count_referencing_top_objects(device, ReferrerClass::kAssemblyDefinition) != 0) continue;
    if (filter_by_view && is_left_out_of_view(device, view)) continue;
    children.insert(device);
  }
  return {children.begin(), children.end()};
}

bool has_top_level_device(Tag part, ElectricalList list, bool filter_by_view) {
  return !top_level_devices(part, list, filter_by_view, 1).empty();
}

Tags device_children(Tag object, ElectricalList list) {
  if (object == kNullTag) return {};
  return ELEC_find_display_handle_children(object, list);
}

// As !device_children().empty(), without passing every member through the filter.
bool has_device_children(Tag object, ElectricalList list) {
  if (object == kNullTag) return false;
  const Tag definition = ELEC_ask_item_definition(object);
  if (!ELEC_is_assembly_definition(definition)) return false;
  return std::ranges::any_of(ELEC_ask_assembly_members(definition), [list](Tag member) {
    return ELEC_is_valid_display_handle(member, list);
  });
}

const ENAV_base* navigator_of(ElectricalList list) {
  if (list == ElectricalList::kComponents) return ENAV_ask_component_navigator();
  return ENAV_ask_connection_navigator();
}

// Where the children of a kind of row stand: the top's in the order of their tags, which is the
// order of the set that pruning leaves, so the top is not searched a second time.
enum class ChildOrder { kByTag, kAsListed };

// Prunes what went and adds what came, in the children's order.
void create_child_nodes(const ENAV_node_rule& rule, Tag object, const NAV_shared_node& node,
                        TreeItem parent, const TL_tree_list& tree, ElectricalList list,
                        ChildOrder order = ChildOrder::kAsListed) {
  const auto* electrical = dynamic_cast<const ENAV_node*>(&node);
  const ENAV_base* navigator = navigator_of(list);
  if (!electrical || !navigator) return;
  std::set<Tag> missing;
  ENAV_prune_child_nodes(*navigator, *electrical, missing);
  if (missing.empty()) return;
  const Tags children = order == ChildOrder::kByTag ? Tags{missing.begin(), missing.end()}
                                                    : rule.AskChildEntities(object, node, 0);
  for (const Tag child : children) {
    if (!missing.contains(child)) continue;
    if (const ENAV_node* made = ENAV_create_node_for_device(child, list)) {
      tree.InsertItem(parent, TreePosition::kLast, *made);
    }
  }
}

}  // namespace

template <class Self, ElectricalList kList, ENAV_child_source kSource>
Tags ENAV_child_rule<Self, kList, kSource>::AskChildEntities(Tag object, const NAV_shared_node&,
                                                             int) const {
  if constexpr (kSource == ENAV_child_source::kMembers) {
    return device_children(object, kList);
  } else {
    return top_level_devices(object, kList, kSource == ENAV_child_source::kTopLevelInView);
  }
}

template <class Self, ElectricalList kList, ENAV_child_source kSource>
bool ENAV_child_rule<Self, kList, kSource>::HasChildren(Tag object, const NAV_shared_node&,
                                                        int) const {
  if constexpr (kSource == ENAV_child_source::kMembers) {
    return has_device_children(object, kList);
  } else {
    return has_top_level_device(object, kList, kSource == ENAV_child_source::kTopLevelInView);
  }
}

// What create_child_nodes would make below a row that has no children yet, and then below those.
template <class Self, ElectricalList kList, ENAV_child_source kSource>
void ENAV_child_rule<Self, kList, kSource>::AskDescendantDevices(Tag object, Tags& devices) const {
  const ENAV_module_root* root = ENAV_ask_module_root();
  const ENAV_base* navigator = navigator_of(kList);
  if (!root || !navigator || !navigator->GetTreeList()) return;
  constexpr bool kMembers = kSource == ENAV_child_source::kMembers;
  constexpr bool kInView = kSource == ENAV_child_source::kTopLevelInView;
  if (kMembers ? !has_device_children(object, kList)
               : !has_top_level_device(object, kList, kInView)) {
    return;
  }
  const Tags children =
      kMembers ? device_children(object, kList) : top_level_devices(object, kList, kInView);
  for (const Tag child : children) {
    const std::optional<ENAV_rule_type_e> rule = ENAV_ask_node_rule_for_device(child, kList);
    if (!rule) continue;
    if (IsSingleDevice(child)) devices.push_back(child);
    root->GetRule(*rule).AskDescendantDevices(child, devices);
  }
}

void ENAV_node_rule::AskDescendantDevices(Tag, Tags&) const {}

template <class Self, ElectricalList kList, ENAV_child_source kSource>
void ENAV_child_rule<Self, kList, kSource>::CreateChildNodes(Tag object,
                                                             const NAV_shared_node& node,
                                                             TreeItem parent,
                                                             const TL_tree_list& tree, int) const {
  create_child_nodes(
      *this, object, node, parent, tree, kList,
      kSource == ENAV_child_source::kMembers ? ChildOrder::kAsListed : ChildOrder::kByTag);
}

template class ENAV_child_rule<ENAV_wrk_prt_node_conn_rule, ElectricalList::kConnections,
                               ENAV_child_source::kTopLevelInView>;
template class ENAV_child_rule<ENAV_wrk_prt_node_comp_rule, ElectricalList::kComponents,
                               ENAV_child_source::kTopLevel>;
template class ENAV_child_rule<ENAV_harness_node_conn_rule, ElectricalList::kConnections,
                               ENAV_child_source::kMembers>;
template class ENAV_child_rule<ENAV_harness_node_comp_rule, ElectricalList::kComponents,
                               ENAV_child_source::kMembers>;
template class ENAV_child_rule<ENAV_cable_node_conn_rule, ElectricalList::kConnections,
                               ENAV_child_source::kMembers>;
template class ENAV_child_rule<ENAV_shield_node_conn_rule, ElectricalList::kConnections,
                               ENAV_child_source::kMembers>;

}  // namespace KXS
