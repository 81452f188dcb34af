// Lookups that the navigators, their nodes and the electrical commands share: the selected rows
// and their devices, the node class that shows an object, keeping a row's children in step with
// the model, and moving a device to another assembly.
#include <algorithm>
#include <optional>

#include "enav/enav.h"
#include "enav/enav_node_classes.h"
#include "host/part/part.h"
#include "host/system/errors.h"

namespace {

using KXS::ElectricalList;
using KXS::ENAV_node;
using KXS::TL_tree_list;
using KXS::Routing::Electrical::DeviceClass;
using KXS::Routing::Electrical::IsDeviceOfClass;
using KXS::Routing::Electrical::IsSingleDevice;

// The node's device and the devices of all rows below it, depth first. Where a row's children
// were never made, the rules tell what they would be: making them only to read them would ask each
// device for all its column values.
void collect_devices_below(const ENAV_node& node, Tags& devices) {
  // The node's own device comes before those below it, so a parent stands ahead of its children in
  // the result.
  if (IsSingleDevice(node.GetVqObject())) devices.push_back(node.GetVqObject());
  const TL_tree_list* tree = node.GetTreeList();
  if (!tree || !node.GetItem() || !node.ItemHasChildren(*tree, node.GetItem())) return;
  const KXS::ENAV_module_root* root = ENAV_ask_module_root();
  // Both signs are needed: a row that was expanded before, or that has a child item, has real
  // child rows to walk. Without a root there are no rules to ask, and the walk below is used
  // instead.
  if (root && tree->AskItemState(node.GetItem(), kItemExpandedBefore) == 0 &&
      !tree->AskFirstChild(node.GetItem())) {
    return root->GetRule(node.GetRuleType()).AskDescendantDevices(node.GetVqObject(), devices);
  }
  for (const auto* child = node.GetChildNode(ChildQuery::kCreating); child;
       child = child->GetNextNode()) {
    // Child rows that are not electrical nodes are passed over together with whatever lies below
    // them.
    if (const auto* electrical = dynamic_cast<const ENAV_node*>(child)) {
      collect_devices_below(*electrical, devices);
    }
  }
}

// Keeps the order of the nodes and does not remove duplicates: a device shown by two of the nodes
// is listed twice. Nodes of parts and other objects that are no single device add nothing.
Tags devices_of(const std::vector<const ENAV_node*>& nodes) {
  Tags devices;
  for (const ENAV_node* node : nodes) {
    if (IsSingleDevice(node->GetVqObject())) devices.push_back(node->GetVqObject());
  }
  return devices;
}

// The class of node that shows an object in a list: how one is made, and the rule of its children.
struct NodeClass {
  const ENAV_node& (*make)(Tag object);
  KXS::ENAV_rule_type_e rule;
};

// Takes the factory and the rule from the same node type, so that the rule
// ENAV_ask_node_rule_for_device reports always belongs to the node that
// ENAV_create_node_for_device makes.
template <class Node>
NodeClass node_class() {
  return {
      [](Tag object) -> const ENAV_node& { return KXS::ENAV_node_factory<Node>::object(object); },
      Node::kRule};
}

// The first class that matches wins. An object of none of these classes, a connector for instance,
// gets no node in the connection list.
std::optional<NodeClass> connection_node_class(Tag object) {
  using namespace KXS;
  if (IsDeviceOfClass(object, DeviceClass::kSystem)) return node_class<ENAV_system_node_conn>();
  if (IsDeviceOfClass(object, DeviceClass::kHarness)) return node_class<ENAV_harness_node_conn>();
  if (IsDeviceOfClass(object, DeviceClass::kShield)) return node_class<ENAV_shield_node_conn>();
  if (IsDeviceOfClass(object, DeviceClass::kCable)) return node_class<ENAV_cable_node_conn>();
  if (IsDeviceOfClass(object, DeviceClass::kWire)) return node_class<ENAV_wire_node_conn>();
  return std::nullopt;
}

// Cables and shields are still given a node here, which the checks report.
std::optional<NodeClass> component_node_class(Tag object) {
  using namespace KXS;
  if (IsDeviceOfClass(object, DeviceClass::kSystem)) {
    ERROR_assert(false, "!\"Can not have a System node in the Component Navigator.\"");
    return std::nullopt;
  }
  if (IsDeviceOfClass(object, DeviceClass::kHarness)) return node_class<ENAV_harness_node_comp>();
  if (IsDeviceOfClass(object, DeviceClass::kShield)) {
    ERROR_assert(false, "!\"Cannot create shield nodes in the Component Navigator.\"");
    // The node is of the connection navigator's class, and so is the rule that goes with it.
    return node_class<ENAV_shield_node_conn>();
  }
  if (IsDeviceOfClass(object, DeviceClass::kCable)) {
    ERROR_assert(false, "!\"Cannot create cable nodes in the Component Navigator.\"");
    return node_class<ENAV_cable_node_conn>();
  }
  if (IsDeviceOfClass(object, DeviceClass::kConnector)) return node_class<ENAV_conn_node_comp>();
  return std::nullopt;
}

// Decides for both the node and its rule whether an object is shown at all. A device that the
// model hides from the navigators is turned away before its class is looked at, and a part gets
// the top node of its list.
std::optional<NodeClass> node_class_for(Tag object, ElectricalList list) {
  if (object == kNullTag) return std::nullopt;
  if (IsSingleDevice(object) && !ELEC_ask_show_in_navigator(object)) return std::nullopt;
  if (PART_is_part(object)) {
    if (list == ElectricalList::kConnections) return node_class<KXS::ENAV_wrk_prt_node_conn>();
    return node_class<KXS::ENAV_wrk_prt_node_comp>();
  }
  return list == ElectricalList::kConnections ? connection_node_class(object)
                                              : component_node_class(object);
}

}  // namespace

// Selected items without an electrical node are left out, so the result can be shorter than the
// selection.
std::vector<const ENAV_node*> ENAV_ask_selected_nodes(const TL_tree_list& tree) {
  std::vector<const ENAV_node*> nodes;
  for (const TreeItem item : tree.AskSelectedItems()) {
    if (const auto* node = KXS::ENAV_ask_node_of_item(tree, item)) nodes.push_back(node);
  }
  return nodes;
}

Tags ENAV_ask_selected_devices(const TL_tree_list& tree) {
  return devices_of(ENAV_ask_selected_nodes(tree));
}

// A collapsed row stands for everything below it, an expanded one for its own device only, since
// its children are rows that can be selected themselves. With a harness of two wires selected, the
// collapsed row gives the harness and both wires, the expanded row just the harness.
Tags ENAV_ask_selected_devices_deep(const TL_tree_list& tree) {
  Tags devices;
  for (const ENAV_node* node : ENAV_ask_selected_nodes(tree)) {
    if (node->ItemHasChildren(tree, node->GetItem()) && !KXS::ENAV_is_node_expanded(*node)) {
      collect_devices_below(*node, devices);
    } else if (IsSingleDevice(node->GetVqObject())) {
      devices.push_back(node->GetVqObject());
    }
  }
  return devices;
}

// Null when the list does not show the object. Asking only for the rule makes no node, which is
// what ENAV_ask_node_rule_for_device is for.
const ENAV_node* ENAV_create_node_for_device(Tag object, ElectricalList list) {
  const std::optional<NodeClass> found = node_class_for(object, list);
  return found ? &found->make(object) : nullptr;
}

std::optional<KXS::ENAV_rule_type_e> ENAV_ask_node_rule_for_device(Tag object,
                                                                   ElectricalList list) {
  const std::optional<NodeClass> found = node_class_for(object, list);
  if (!found) return std::nullopt;
  return found->rule;
}

// On return `missing` holds the children that the model has and the row lacks, for the caller to
// add. With model children A, B, C and rows B, C, D, the row of D is deleted and A is left. The
// set is added to, not cleared, so the caller should pass an empty one. Without a root or a tree
// nothing changes.
void ENAV_prune_child_nodes(const KXS::ENAV_base& navigator, const ENAV_node& node,
                            std::set<Tag>& missing) {
  const KXS::ENAV_module_root* root = ENAV_ask_module_root();
  const TL_tree_list* tree = navigator.GetTreeList();
  if (!root || !tree) return;
  const Tags children =
      root->GetRule(node.GetRuleType()).AskChildEntities(node.GetVqObject(), node, 0);
  missing.insert(children.begin(), children.end());
  for (const ENAV_node* child : node.AskChildNodes()) {
    const auto found = missing.find(child->GetVqObject());
    if (found == missing.end()) {
      tree->DeleteItem(child->GetItem());
    } else {
      // Erasing the match also means that a second row of the same object finds nothing and is
      // deleted, which leaves one row for each child.
      missing.erase(found);
    }
  }
}

// A null definition takes the device out of its assemblies without giving it a new one. Both
// arguments are checked before anything changes, so a false result leaves the model as it was.
bool ENAV_move_device_to_assembly(Tag definition, Tag device) {
  if (device == kNullTag || !IsSingleDevice(device)) return false;
  if (definition != kNullTag && !ELEC_is_assembly_definition(definition)) return false;
  // The device leaves every definition that holds it before it joins the new one, so it ends up in
  // that one alone, even if it was a member there already.
  for (const Tag holder :
       OM_ask_referencing_top_objects(device, ReferrerClass::kAssemblyDefinition)) {
    ELEC_remove_assembly_member(holder, device);
  }
  if (definition != kNullTag) ELEC_add_assembly_member(definition, device);
  return true;
}

bool ENAV_is_ancestor_device(Tag ancestor, Tag device) {
  if (ancestor == kNullTag || device == kNullTag) return false;
  return std::ranges::count(ELEC_get_all_parent_devices(device), ancestor) > 0;
}
