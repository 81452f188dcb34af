// The node classes of both navigators: their icons and state icons, the cells that may be edited
// in place, what may be dragged and what a row takes when a row is dropped on it.
#include "enav/enav_node_classes.h"

#include <algorithm>
#include <set>

#include "enav/enav.h"
#include "enav/enav_device_states.h"
#include "enav/enav_edit_record.h"
#include "enav/enav_state_tally.h"
#include "host/geometry/update.h"
#include "host/part/occurrences.h"
#include "host/routing/application_view.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/system/text.h"
#include "host/undo/undo.h"

namespace KXS {
namespace {

using Routing::Electrical::ComponentType;
using Routing::Electrical::DeviceClass;
using Routing::Electrical::IsDeviceOfClass;
using Routing::Electrical::IsSingleDevice;

// The tally is kept per list, so the caller has to name the list of the navigator whose row it is
// drawing.
unsigned state_of(ElectricalList list, Tag device) {
  return state_image(ENAV_ask_tallied_device_state(list, device));
}

// The column kinds whose cells each kind of row lets the user type in.
constexpr ColumnKind kNameKinds[] = {ColumnKind::kUniqueId, ColumnKind::kUserProperty};
// Cable, shield and wire rows pass this one list both when an edit begins and when it ends, so a
// kind added here opens and commits in all three. The unique-id column is absent, so the name of
// such a row cannot be typed over, while kNameKinds allows it for harness rows.
constexpr ColumnKind kStockKinds[] = {ColumnKind::kCutLength, ColumnKind::kMultiplier,
                                      ColumnKind::kOffset, ColumnKind::kUserProperty};
constexpr ColumnKind kConnectorEditKinds[] = {ColumnKind::kUserProperty};

bool is_one_of(ColumnKind kind, std::span<const ColumnKind> kinds) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

// A node fresh from its factory is in no tree and has no item yet; the call then does nothing, so
// icons have to be set again once the row exists.
void set_icon(const ENAV_node& node, std::string_view name) {
  const TL_tree_list* tree = node.GetTreeList();
  if (tree && node.GetItem()) tree->SetIcon(node.GetItem(), name);
}

void set_state_image(const ENAV_node& node, unsigned state) {
  const TL_tree_list* tree = node.GetTreeList();
  if (tree && node.GetItem()) tree->SetItemState(node.GetItem(), kItemStateImage, state);
}

void set_device_state(const ENAV_node& node, ElectricalList list) {
  set_state_image(node, state_of(list, node.GetVqObject()));
}

// The flag is read from the current application view at each call and not kept, so a change to it
// counts from the next attempt to edit.
bool navigator_editing_allowed() {
  return ROUTE_ask_app_view_electrical_flags(ROUTE_ask_current_app_view())
      .allow_navigator_column_edit;
}

// A column may carry no type. It is then compared as -1, which avoids reading an empty optional.
ColumnKind kind_of_cell(const TL_tree_list& tree, TreeCell cell) {
  return static_cast<ColumnKind>(tree.AskColumnData(cell.column).type.value_or(-1));
}

// Looks at the preference and the column only, not at the row's device, which ends_edit tests.
// With editing allowed and kNameKinds passed, a unique-id cell opens and a cut-length cell does
// not.
bool begins_edit(const TL_tree_list& tree, TreeCell cell, std::span<const ColumnKind> kinds) {
  return navigator_editing_allowed() && is_one_of(kind_of_cell(tree, cell), kinds);
}

// Tests the kind again and also wants a single device behind the row, so a cell that begins_edit
// opened can still be refused here. Otherwise the record editor's own answer goes back to the tree
// unchanged.
LabelEditResult ends_edit(const ENAV_node& node, const TL_tree_list& tree, TreeCell cell,
                          std::string_view text, std::span<const ColumnKind> kinds,
                          ElectricalList list) {
  const ColumnKind kind = kind_of_cell(tree, cell);
  if (!is_one_of(kind, kinds) || !IsSingleDevice(node.GetVqObject())) {
    return LabelEditResult::kRefused;
  }
  // The title travels with the kind to the record editor; a column that has none passes an empty
  // string.
  const std::string title = tree.AskColumnData(cell.column).title.value_or(std::string{});
  return ENAV_edit_electrical_record(list, kind, title, text, node.GetVqObject());
}

// The first connection of a wire, cable or shield that is pinned holds the device where it is.
bool is_pinned_stock(Tag device) {
  // Devices that are not stock are answered before their connections are asked for. Stock without
  // connections counts as free. Just the front connection decides: for connections A and B with B
  // alone pinned, the answer is false.
  if (!IsDeviceOfClass(device, DeviceClass::kElectricalStock)) return false;
  const Tags connections = Routing::Electrical::GetLogicalConnections(device);
  return !connections.empty() && Routing::Electrical::IsPinned(connections.front());
}

// Looks at the members of the device's assembly, not at the device itself. A device without a
// definition has no members to ask and is free to move.
bool has_pinned_member(Tag device) {
  const Tag definition = ELEC_ask_item_definition(device);
  if (definition == kNullTag) return false;
  return std::ranges::any_of(ELEC_ask_assembly_members(definition), is_pinned_stock);
}

// Gives kNullTag for a row that stands for no single device and for a device whose definition is
// not an assembly. receive_drop reads the same value as the top of the list, so kxIsDropValid has
// to accept a drop before its result is used there.
Tag assembly_definition_of(Tag device) {
  const Tag definition = IsSingleDevice(device) ? ELEC_ask_item_definition(device) : kNullTag;
  return ELEC_is_assembly_definition(definition) ? definition : kNullTag;
}

// The cast is made on the address, so a node of another kind gives null where a cast of the
// reference would throw.
const ENAV_node* electrical(const NAV_node& node) { return dynamic_cast<const ENAV_node*>(&node); }

// Whether the assembly of the target's device takes the dragged device.
bool takes_into_assembly(const ENAV_node& target, const NAV_node& dragged) {
  const ENAV_node* moved = electrical(dragged);
  if (!moved || !IsSingleDevice(target.GetVqObject())) return false;
  const Tag device = moved->GetVqObject();
  const Tag definition = assembly_definition_of(target.GetVqObject());
  // The order runs from cheap tests to searches. If harness H holds cable C, dropping C on H is
  // refused because H already contains it, and dropping H on C is refused because H is an ancestor
  // of C and would end up inside itself.
  return definition != kNullTag && IsSingleDevice(device) && device != target.GetVqObject() &&
         !ELEC_assembly_contains(definition, device) &&
         !ENAV_is_ancestor_device(device, target.GetVqObject());
}

NAV_node::DropAnswer answer(bool accepted) {
  return accepted ? NAV_node::kDropAccepted : NAV_node::kDropRefused;
}

// The device of the dragged row leaves its assemblies for the target's, or for the top.
void receive_drop(const TL_tree_list& tree, TreeCell dragged, TreeCell target, Tag definition,
                  std::string_view mark) {
  // The dragged node is found again from its tree cell. If the item has no node, the function
  // leaves before the undo mark, so nothing is recorded for a drop that changes nothing.
  const ENAV_node* moved = ENAV_ask_node_of_item(tree, dragged.item);
  if (!moved) return;
  // The tag is copied out before the move, since rows may go away with it; from here on the node
  // is not used again.
  const Tag device = moved->GetVqObject();
  // The mark must come before the move, or undo would not return to the state before the drop.
  // When a mark may not be added now, the move is still made, without one.
  if (BUI_safe_to_add_undo_mark()) UNDO_KX_set_mark(MarkVisibility::kVisible, nat110(mark));
  ENAV_move_device_to_assembly(definition, device);
  // The move can take the target's item out of the tree, so it is tested for life before it is
  // expanded to show the new child.
  if (target.item && tree.IsItemAlive(target.item)) tree.Expand(target.item, true);
  UPDATE_do_update();
}

// The tests run in order and the first that fits wins, so a splice never reaches the test of its
// display object. For the remaining types, a part occurrence gives "piecepart", another assigned
// object "rt_device_component", and no object the same icon as an unknown component.
std::string connector_icon(Tag connector) {
  using namespace Routing::Electrical;
  if (!IsDeviceOfClass(connector, DeviceClass::kConnector)) return "rt_other_component";
  const ComponentType type = AskComponentType(connector);
  // A splice that the route list brought, and the model has not placed, is drawn as such.
  if (type == ComponentType::kSplice) {
    return IsPlaced(connector) ? "rt_splice_component" : "rt_ecad_splice";
  }
  if (type == ComponentType::kOther) return "rt_other_component";
  const Tag assigned = ELEC_ask_display_tag(connector);
  if (OCC_is_part_occurrence(assigned)) return "piecepart";
  if (assigned != kNullTag) return "rt_device_component";
  return "rt_other_component";
}

}  // namespace

// The work part

void ENAV_wrk_prt_node_conn::UpdateIcon() const { set_icon(*this, "assypart"); }

// The work part has no tallied device state, so its state is asked for the whole list. The list
// comes from the navigator, which lets the component navigator's row inherit this unchanged.
// Without a navigator the image stays as it was.
void ENAV_wrk_prt_node_conn::UpdateStateIcon() const {
  if (const ENAV_base* navigator = GetNavigator()) {
    set_state_image(*this, state_image(ENAV_ask_work_part_state(navigator->GetListType())));
  }
}

std::string ENAV_wrk_prt_node_conn::GetLabel(const ENAV_column& column) const {
  return column.AskKind() == ColumnKind::kUniqueId ? nat110("Work Part") : std::string{};
}

// A drop here takes a device out of its assembly, so a device without an immediate parent is
// refused: it is at the top already.
NAV_node::DropAnswer ENAV_wrk_prt_node_conn::kxIsDropValid(const NAV_node& dragged) const {
  const ENAV_node* moved = electrical(dragged);
  return answer(moved && IsSingleDevice(moved->GetVqObject()) &&
                ELEC_get_immediate_parent_device(moved->GetVqObject()) != kNullTag);
}

void ENAV_wrk_prt_node_conn::kxReceiveDrop(const NAV_node&, const TL_tree_list& tree,
                                           TreeCell dragged_cell, TreeCell target_cell) const {
  // kNullTag in place of an assembly definition is what sends the device to the top.
  receive_drop(tree, dragged_cell, target_cell, kNullTag, "Edit Parent");
}

// Harnesses and systems

void ENAV_harness_node_conn::UpdateIcon() const { set_icon(*this, "rt_harness"); }
void ENAV_system_node_conn::UpdateIcon() const { set_icon(*this, "rt_system"); }
void ENAV_harness_node_conn::UpdateStateIcon() const {
  set_device_state(*this, ElectricalList::kConnections);
}
// The same device is tallied separately for each list, so the component side overrides this to ask
// for its own.
void ENAV_harness_node_comp::UpdateStateIcon() const {
  set_device_state(*this, ElectricalList::kComponents);
}

bool ENAV_harness_node_conn::OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const {
  return begins_edit(tree, cell, kNameKinds);
}

LabelEditResult ENAV_harness_node_conn::OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                                       std::string_view text) const {
  // The component navigator's class inherits this method, so the list is chosen from the node's
  // real type. System rows are not of that class and edit the connection list.
  const ElectricalList list = dynamic_cast<const ENAV_harness_node_comp*>(this)
                                  ? ElectricalList::kComponents
                                  : ElectricalList::kConnections;
  return ends_edit(*this, tree, cell, text, kNameKinds, list);
}

NAV_node::DropAnswer ENAV_harness_node_conn::kxIsDropValid(const NAV_node& dragged) const {
  return answer(takes_into_assembly(*this, dragged));
}

void ENAV_harness_node_conn::kxReceiveDrop(const NAV_node&, const TL_tree_list& tree,
                                           TreeCell dragged_cell, TreeCell target_cell) const {
  // The definition is worked out anew from the row's device; kxIsDropValid keeps nothing for this
  // call.
  receive_drop(tree, dragged_cell, target_cell, assembly_definition_of(GetVqObject()),
               "Edit Harness");
}

// Cables and shields

namespace {
// Harnesses are turned away here before the common test, so a cable or shield never takes one,
// while a harness row may take another harness.
bool takes_into_stock(const ENAV_node& target, const NAV_node& dragged) {
  const ENAV_node* moved = electrical(dragged);
  return moved && !IsDeviceOfClass(moved->GetVqObject(), DeviceClass::kHarness) &&
         takes_into_assembly(target, dragged);
}
}  // namespace

void ENAV_cable_node_conn::UpdateIcon() const { set_icon(*this, "rt_cable"); }
void ENAV_cable_node_conn::UpdateStateIcon() const {
  set_device_state(*this, ElectricalList::kConnections);
}
bool ENAV_cable_node_conn::OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const {
  return begins_edit(tree, cell, kStockKinds);
}
LabelEditResult ENAV_cable_node_conn::OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                                     std::string_view text) const {
  return ends_edit(*this, tree, cell, text, kStockKinds, ElectricalList::kConnections);
}
// Moving a cable would move the stock inside it too, so one pinned member is enough to hold the
// whole cable.
bool ENAV_cable_node_conn::IsDragAllowed(const TL_tree_list&, TreeItem) const {
  return !has_pinned_member(GetVqObject());
}
NAV_node::DropAnswer ENAV_cable_node_conn::kxIsDropValid(const NAV_node& dragged) const {
  return answer(takes_into_stock(*this, dragged));
}
void ENAV_cable_node_conn::kxReceiveDrop(const NAV_node&, const TL_tree_list& tree,
                                         TreeCell dragged_cell, TreeCell target_cell) const {
  receive_drop(tree, dragged_cell, target_cell, assembly_definition_of(GetVqObject()),
               "Edit Cable");
}

void ENAV_shield_node_conn::UpdateIcon() const { set_icon(*this, "rt_shield"); }
void ENAV_shield_node_conn::UpdateStateIcon() const {
  set_device_state(*this, ElectricalList::kConnections);
}
bool ENAV_shield_node_conn::OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const {
  return begins_edit(tree, cell, kStockKinds);
}
LabelEditResult ENAV_shield_node_conn::OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                                      std::string_view text) const {
  return ends_edit(*this, tree, cell, text, kStockKinds, ElectricalList::kConnections);
}
// Held by its members in the same way as a cable, whatever the shield's own connections say.
bool ENAV_shield_node_conn::IsDragAllowed(const TL_tree_list&, TreeItem) const {
  return !has_pinned_member(GetVqObject());
}
NAV_node::DropAnswer ENAV_shield_node_conn::kxIsDropValid(const NAV_node& dragged) const {
  return answer(takes_into_stock(*this, dragged));
}
void ENAV_shield_node_conn::kxReceiveDrop(const NAV_node&, const TL_tree_list& tree,
                                          TreeCell dragged_cell, TreeCell target_cell) const {
  receive_drop(tree, dragged_cell, target_cell, assembly_definition_of(GetVqObject()),
               "Edit Shield");
}
void ENAV_shield_node_conn::OnSelected(const TL_tree_list& tree, TreeCell cell,
                                       bool selected) const {
  // The base handles this row first, then the children follow the same flag, so deselecting a
  // shield also deselects what is under it.
  ENAV_node::OnSelected(tree, cell, selected);
  SelectAllChildrenNodes(tree, selected);
}

// Wires

void ENAV_wire_node_conn::UpdateIcon() const { set_icon(*this, "rt_wire"); }
void ENAV_wire_node_conn::UpdateStateIcon() const {
  set_device_state(*this, ElectricalList::kConnections);
}
bool ENAV_wire_node_conn::OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const {
  return begins_edit(tree, cell, kStockKinds);
}
LabelEditResult ENAV_wire_node_conn::OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                                    std::string_view text) const {
  return ends_edit(*this, tree, cell, text, kStockKinds, ElectricalList::kConnections);
}
// A wire is tested by its own first connection, where cables and shields are tested by their
// members.
bool ENAV_wire_node_conn::IsDragAllowed(const TL_tree_list&, TreeItem) const {
  return !is_pinned_stock(GetVqObject());
}

// Connectors

void ENAV_conn_node_comp::UpdateIcon() const { set_icon(*this, connector_icon(GetVqObject())); }
void ENAV_conn_node_comp::UpdateStateIcon() const {
  // A connector row can stand for something that is not a single device. Such a row gets the kNone
  // image and the tally is not asked about it.
  if (IsSingleDevice(GetVqObject())) return set_device_state(*this, ElectricalList::kComponents);
  set_state_image(*this, state_image(DeviceState::kNone));
}
bool ENAV_conn_node_comp::OnBeginLabelEdit(const TL_tree_list& tree, TreeCell cell) const {
  return begins_edit(tree, cell, kConnectorEditKinds);
}
LabelEditResult ENAV_conn_node_comp::OnEndLabelEdit(const TL_tree_list& tree, TreeCell cell,
                                                    std::string_view text) const {
  return ends_edit(*this, tree, cell, text, kStockKinds, ElectricalList::kComponents);
}

}  // namespace KXS
