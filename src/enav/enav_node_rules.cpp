// The rules that give a row its children: the work part's top-level devices, and the members of a
// harness, system, cable or shield that the list shows. Wires and connectors have none.
#include <limits>
#include <set>

#include "enav/enav.h"
#include "enav/enav_node_classes.h"
#include "framework/services/button_states.h"
#include "host/part/context.h"

namespace KXS {
namespace {

using Routing::Electrical::DeviceClass;
using Routing::Electrical::IsDeviceOfExactClass;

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

template <class Rule>
const Rule& made(const NAV_module_root& root) {
  const Tag tag = om::create(kNullTag, Rule{});
  const auto& rule = om::read<Rule>(tag);
  rule.InitCreate(root);
  return rule;
}

}  // namespace

// The work part

Tags ENAV_wrk_prt_node_conn_rule::AskChildEntities(Tag object, const NAV_shared_node&, int) const {
  return top_level_devices(object, ElectricalList::kConnections, true);
}
bool ENAV_wrk_prt_node_conn_rule::HasChildren(Tag object, const NAV_shared_node&, int) const {
  return has_top_level_device(object, ElectricalList::kConnections, true);
}
void ENAV_wrk_prt_node_conn_rule::CreateChildNodes(Tag object, const NAV_shared_node& node,
                                                   TreeItem parent, const TL_tree_list& tree,
                                                   int) const {
  create_child_nodes(*this, object, node, parent, tree, ElectricalList::kConnections,
                     ChildOrder::kByTag);
}

Tags ENAV_wrk_prt_node_comp_rule::AskChildEntities(Tag object, const NAV_shared_node&, int) const {
  return top_level_devices(object, ElectricalList::kComponents, false);
}
bool ENAV_wrk_prt_node_comp_rule::HasChildren(Tag object, const NAV_shared_node&, int) const {
  return has_top_level_device(object, ElectricalList::kComponents, false);
}
void ENAV_wrk_prt_node_comp_rule::CreateChildNodes(Tag object, const NAV_shared_node& node,
                                                   TreeItem parent, const TL_tree_list& tree,
                                                   int) const {
  create_child_nodes(*this, object, node, parent, tree, ElectricalList::kComponents,
                     ChildOrder::kByTag);
}

// Harnesses and systems, cables and shields

Tags ENAV_harness_node_conn_rule::AskChildEntities(Tag object, const NAV_shared_node&, int) const {
  return device_children(object, ElectricalList::kConnections);
}
bool ENAV_harness_node_conn_rule::HasChildren(Tag object, const NAV_shared_node& node,
                                              int location) const {
  return !AskChildEntities(object, node, location).empty();
}
void ENAV_harness_node_conn_rule::CreateChildNodes(Tag object, const NAV_shared_node& node,
                                                   TreeItem parent, const TL_tree_list& tree,
                                                   int) const {
  create_child_nodes(*this, object, node, parent, tree, ElectricalList::kConnections);
}

Tags ENAV_harness_node_comp_rule::AskChildEntities(Tag object, const NAV_shared_node&, int) const {
  return device_children(object, ElectricalList::kComponents);
}
bool ENAV_harness_node_comp_rule::HasChildren(Tag object, const NAV_shared_node& node,
                                              int location) const {
  return !AskChildEntities(object, node, location).empty();
}
void ENAV_harness_node_comp_rule::CreateChildNodes(Tag object, const NAV_shared_node& node,
                                                   TreeItem parent, const TL_tree_list& tree,
                                                   int) const {
  create_child_nodes(*this, object, node, parent, tree, ElectricalList::kComponents);
}

Tags ENAV_cable_node_conn_rule::AskChildEntities(Tag object, const NAV_shared_node&, int) const {
  return device_children(object, ElectricalList::kConnections);
}
bool ENAV_cable_node_conn_rule::HasChildren(Tag object, const NAV_shared_node& node,
                                            int location) const {
  return !AskChildEntities(object, node, location).empty();
}
void ENAV_cable_node_conn_rule::CreateChildNodes(Tag object, const NAV_shared_node& node,
                                                 TreeItem parent, const TL_tree_list& tree,
                                                 int) const {
  create_child_nodes(*this, object, node, parent, tree, ElectricalList::kConnections);
}

Tags ENAV_shield_node_conn_rule::AskChildEntities(Tag object, const NAV_shared_node&, int) const {
  return device_children(object, ElectricalList::kConnections);
}
bool ENAV_shield_node_conn_rule::HasChildren(Tag object, const NAV_shared_node& node,
                                             int location) const {
  return !AskChildEntities(object, node, location).empty();
}
void ENAV_shield_node_conn_rule::CreateChildNodes(Tag object, const NAV_shared_node& node,
                                                  TreeItem parent, const TL_tree_list& tree,
                                                  int) const {
  create_child_nodes(*this, object, node, parent, tree, ElectricalList::kConnections);
}

// Factories

const ENAV_wrk_prt_node_conn_rule& ENAV_wrk_prt_node_conn_ruleFactory::Create(
    const NAV_module_root& root) {
  return made<ENAV_wrk_prt_node_conn_rule>(root);
}
const ENAV_wrk_prt_node_comp_rule& ENAV_wrk_prt_node_comp_ruleFactory::Create(
    const NAV_module_root& root) {
  return made<ENAV_wrk_prt_node_comp_rule>(root);
}
const ENAV_harness_node_conn_rule& ENAV_harness_node_conn_ruleFactory::Create(
    const NAV_module_root& root) {
  return made<ENAV_harness_node_conn_rule>(root);
}
const ENAV_system_node_conn_rule& ENAV_system_node_conn_ruleFactory::Create(
    const NAV_module_root& root) {
  return made<ENAV_system_node_conn_rule>(root);
}
const ENAV_harness_node_comp_rule& ENAV_harness_node_comp_ruleFactory::Create(
    const NAV_module_root& root) {
  return made<ENAV_harness_node_comp_rule>(root);
}
const ENAV_cable_node_conn_rule& ENAV_cable_node_conn_ruleFactory::Create(
    const NAV_module_root& root) {
  return made<ENAV_cable_node_conn_rule>(root);
}
const ENAV_shield_node_conn_rule& ENAV_shield_node_conn_ruleFactory::Create(
    const NAV_module_root& root) {
  return made<ENAV_shield_node_conn_rule>(root);
}
const ENAV_wire_node_conn_rule& ENAV_wire_node_conn_ruleFactory::Create(
    const NAV_module_root& root) {
  return made<ENAV_wire_node_conn_rule>(root);
}
const ENAV_conn_node_comp_rule& ENAV_conn_node_comp_ruleFactory::Create(
    const NAV_module_root& root) {
  return made<ENAV_conn_node_comp_rule>(root);
}

}  // namespace KXS
