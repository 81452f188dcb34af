// How the navigators follow the model: changed objects are gathered while the model changes, and
// their rows are refreshed once when the model asks for its display; deleted devices lose their
// rows, an imported route list rebuilds both trees, a new splice gets a connector, and an
// orphaned splice is flagged on its row.
#include "enav/enav_updates.h"

#include <algorithm>
#include <cstdint>

#include "enav/enav.h"
#include "enav/enav_device_states.h"
#include "enav/enav_node_classes.h"
#include "enav/enav_state_tally.h"
#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/splices.h"
#include "host/system/tag_table.h"

namespace KXS {
namespace {

using Routing::Electrical::DeviceClass;
using Routing::Electrical::IsDeviceOfClass;
using Routing::Electrical::IsSingleDevice;

// The refreshes of changed rows that wait for the first update after the open deferrals.
int open_deferrals = 0;

// While a watch is open, the devices whose rows in the connection navigator a refresh of changed
// rows has made anew, with the devices above them, since the model last named them.
struct RefreshNotes {
  int open_watches = 0;
  host::TagTable made_anew;

  bool watched() const { return open_watches > 0; }
  void forget_all() { made_anew.clear(); }
};

RefreshNotes& refresh_notes() {
  static RefreshNotes notes;
  return notes;
}

// An undo puts rows and model back to a mark, which a refresh may not have caught up with.
void note_made_anew(const Tags& devices) {
  RefreshNotes& notes = refresh_notes();
  if (!notes.watched() || devices.empty()) return;
  om::on_undo([] { refresh_notes().forget_all(); });
  for (const Tag device : devices) notes.made_anew.insert(device, 1);
}

const ENAV_base* as_base(const ENAV_base* navigator) { return navigator; }

Tag owning_part(const ENAV_base* navigator) {
  return navigator ? navigator->GetOwningPart() : kNullTag;
}

// The changed devices of one list with the devices above them, each once. A device's first
// parent is remembered as it is found, so that the refresh asks it no more.
struct ChangedSide {
  Tags devices;
  host::TagTable first_parents;  // by device

  // The device and its parents up to the first that is there already.
  void add_with_parents(Tag device) {
    for (Tag next = device; next != kNullTag && !first_parents.contains(next);) {
      const Tag parent = ELEC_get_immediate_parent_device(next);
      first_parents.insert(next, parent);
      devices.push_back(next);
      next = parent;
    }
  }
};

struct ChangedDevices {
  ChangedSide connection_side;
  ChangedSide component_side;

  void add_connector(Tag connector) {
    component_side.add_with_parents(connector);
    for (const Tag stock : Routing::Electrical::AskConnectionDevices(connector)) {
      connection_side.add_with_parents(stock);
    }
    for (const Tag related : Routing::Electrical::AskRelatedDevices(connector)) {
      component_side.add_with_parents(related);
      for (const Tag stock : Routing::Electrical::AskConnectionDevices(related)) {
        connection_side.add_with_parents(stock);
      }
    }
  }

  void add(Tag device) {
    if (IsDeviceOfClass(device, DeviceClass::kConnector)) return add_connector(device);
    connection_side.add_with_parents(device);
    if (IsDeviceOfClass(device, DeviceClass::kHarness)) component_side.add_with_parents(device);
  }
};

ChangedDevices sort_modified_devices(const ENAV_module_root& root, const Tags& modified) {
  const Tag connection_part = owning_part(as_base(root.GetConnectionNavigator()));
  const Tag component_part = owning_part(as_base(root.GetComponentNavigator()));
  ChangedDevices changed;
  for (const Tag object : modified) {
    if (!om::is_alive(object)) continue;
    const Tag part = PART_ask_part_of_object(object);
    if (part == kNullTag || (part != connection_part && part != component_part)) continue;
    if (!IsSingleDevice(object) || UPDATE_is_logged_for_delete(object)) continue;
    changed.add(object);
  }
  return changed;
}

void remove_device_nodes(const ENAV_base* navigator, const Tags& devices) {
  const TL_tree_list* tree = navigator ? navigator->GetTreeList() : nullptr;
  if (!tree) return;
  for (const Tag device : devices) {
    for (const ENAV_node* node : navigator->FindReferencingNodes(device)) {
      if (node->GetItem() && tree->IsItemAlive(node->GetItem())) tree->DeleteItem(node->GetItem());
    }
  }
}

void refresh_state_icons(const ENAV_base& navigator) {
  const ENAV_node* top = ENAV_ask_root_node(navigator);
  if (!top) return;
  for (const NAV_node* child = top->GetChildNode(ChildQuery::kExisting); child;
       child = child->GetNextNode()) {
    if (const auto* node = dynamic_cast<const ENAV_node*>(child)) node->UpdateStateIcon();
  }
  top->UpdateStateIcon();
}

const ENAV_component_nav* opened_component_navigator(const ENAV_module_root& root) {
  if (!root.IsComponentNavigatorOpen()) root.OpenComponentNavigator();
  return root.GetComponentNavigator();
}

Tag first_harness_row_device(const ENAV_base& navigator) {
  const ENAV_node* top = ENAV_ask_root_node(navigator);
  for (const NAV_node* child = top ? top->GetChildNode(ChildQuery::kExisting) : nullptr; child;
       child = child->GetNextNode()) {
    const auto* harness = dynamic_cast<const ENAV_harness_node_comp*>(child);
    if (harness && IsDeviceOfClass(harness->GetVqObject(), DeviceClass::kHarness)) {
      return harness->GetVqObject();
    }
  }
  return kNullTag;
}

// A connector row of the device among the rows, or below the first row of a harness among them.
const ENAV_node* find_connector_row(const ENAV_base& navigator,
                                    const std::vector<const ENAV_node*>& rows, Tag device) {
  for (const ENAV_node* row : rows) {
    const Tag shown = row->GetVqObject();
    if (IsDeviceOfClass(shown, DeviceClass::kConnector) && shown == device) return row;
    if (!IsDeviceOfClass(shown, DeviceClass::kHarness)) continue;
    const auto harnesses = navigator.FindReferencingNodes(shown);
    if (harnesses.empty()) continue;
    if (const ENAV_node* found =
            find_connector_row(navigator, harnesses.front()->AskChildNodes(), device)) {
      return found;
    }
  }
  return nullptr;
}

// The device's first row; else a connector row of it found through the harness rows.
const ENAV_node* find_device_node(const ENAV_base& navigator, Tag device) {
  if (const auto nodes = navigator.FindReferencingNodes(device); !nodes.empty()) {
    return nodes.front();
  }
  const ENAV_node* top = ENAV_ask_root_node(navigator);
  return top ? find_connector_row(navigator, top->AskChildNodes(), device) : nullptr;
}

bool is_shown_by(const ENAV_base& navigator, Tag device, Tag node) {
  return std::ranges::any_of(navigator.FindReferencingNodes(device),
                             [node](const ENAV_node* shown) { return shown->tag() == node; });
}

Tag first_parent(const host::TagTable& known, Tag device) {
  const std::uint32_t parent = known.find(device);
  return parent != host::TagTable::kAbsent ? parent : ELEC_get_immediate_parent_device(device);
}

// Whether a device without a row hangs below the top; the parents on the way are remembered, up
// to the first one that has a row.
bool reaches_a_shown_parent(const ENAV_base& navigator, Tag device,
                            const host::TagTable& first_parents, host::TagTable& ancestors) {
  Tag parent = first_parent(first_parents, device);
  if (parent == kNullTag) return false;
  for (; parent != kNullTag; parent = first_parent(first_parents, parent)) {
    if (!ancestors.insert(parent, 1)) break;
    if (!navigator.FindReferencingNodes(parent).empty()) break;
  }
  return true;
}

// Only the rows of the harness that gained the device can change, and the top's states.
void refresh_rows_of_new_device(const ENAV_base& navigator, Tag harness, Tag work_part) {
  if (harness == kNullTag) return navigator.RefreshNavigator(work_part);
  Tags rows;
  for (const ENAV_node* row : navigator.FindReferencingNodes(harness)) rows.push_back(row->tag());
  for (const Tag row : rows) {
    if (const auto* node = om::find<ENAV_node>(row)) navigator.UpdateChildrenRecursively(*node);
  }
  if (const ENAV_node* top = ENAV_ask_root_node(navigator)) top->UpdateNode();
}

}  // namespace

// A refresh may delete rows, the running one and later ones of the same device among them: the
// rows are known by their tags, and one that has left the device's entry is passed over.
void ENAV_base::UpdateDeviceNodes(const Tags& devices, const host::TagTable& first_parents) const {
  host::TagTable ancestors;
  bool rebuild_top = false;
  for (const Tag device : ELEC_sort_devices(devices)) {
    const auto nodes = FindReferencingNodes(device);
    Tags node_tags;
    for (const ENAV_node* node : nodes) node_tags.push_back(node->tag());
    for (const Tag node_tag : node_tags) {
      if (!is_shown_by(*this, device, node_tag)) continue;
      if (ancestors.contains(device)) {
        UpdateChildrenRecursively(om::read<ENAV_node>(node_tag));
        if (!is_shown_by(*this, device, node_tag)) continue;
      }
      om::read<ENAV_node>(node_tag).FixupDisplay();
    }
    if (!node_tags.empty() || ELEC_ask_item_definition(device) == kNullTag ||
        !ELEC_ask_show_in_navigator(device)) {
      continue;
    }
    if (!reaches_a_shown_parent(*this, device, first_parents, ancestors)) {
      rebuild_top = true;
      break;
    }
  }
  const ENAV_node* top = ENAV_ask_root_node(*this);
  if (devices.empty() || !top) return;
  if (rebuild_top) UpdateChildrenRecursively(*top);
  if (const ENAV_node* still = ENAV_ask_root_node(*this)) still->UpdateNode();
}

void ENAV_on_update_navigators(const ENAV_module_root& root, Tag object) {
  ENAV_note_changed_device(object);
  if (RefreshNotes& notes = refresh_notes(); notes.watched()) {
    // A connector's change shows in the rows of its connections, and more.
    if (object != kNullTag && om::is_alive(object) && IsSingleDevice(object) &&
        !IsDeviceOfClass(object, DeviceClass::kConnector)) {
      notes.made_anew.erase(object);
    } else {
      notes.forget_all();
    }
  }
  if (object == kNullTag || !om::is_alive(object) || UPDATE_is_logged_for_delete(object)) return;
  if (root.AddToModifiedSet(object)) UPDATE_log_entity_to_update(object);
}

// While a deferral is open the changed devices stay in the modified set.
void ENAV_on_update_single_devices_display(const ENAV_module_root& root) {
  if (CONTEXT_ask_work_part() == kNullTag || open_deferrals > 0) return;
  const Tags modified = root.GetModifiedSet();
  root.EmptyModifiedSet();
  if (!Routing::Electrical::NavigatorUpdateController::IsNavigatorUpdateEnabled()) {
    return refresh_notes().forget_all();
  }
  ChangedDevices changed = sort_modified_devices(root, modified);
  if (const ENAV_component_nav* components = root.GetComponentNavigator()) {
    const ChangedSide& side = changed.component_side;
    components->UpdateDeviceNodes(side.devices, side.first_parents);
    if (!side.devices.empty()) refresh_state_icons(*components);
  }
  if (const ENAV_connection_nav* connections = root.GetConnectionNavigator()) {
    const ChangedSide& side = changed.connection_side;
    connections->UpdateDeviceNodes(side.devices, side.first_parents);
    note_made_anew(side.devices);
  }
}

void ENAV_on_single_device_deleted(const ENAV_module_root& root, Tag device) {
  if (device == kNullTag) return;
  ENAV_forget_device_states();
  refresh_notes().forget_all();
  const Tag part = PART_ask_part_of_object(device);
  const ENAV_base* connections = root.GetConnectionNavigator();
  const ENAV_base* components = root.GetComponentNavigator();
  if (part == kNullTag || (part != owning_part(connections) && part != owning_part(components))) {
    return;
  }
  remove_device_nodes(connections, {device});
  remove_device_nodes(components, {device});
}

void ENAV_on_post_import_route_list(const ENAV_module_root& root) {
  ENAV_forget_device_states();
  refresh_notes().forget_all();
  const Tag work_part = CONTEXT_ask_work_part();
  if (const ENAV_connection_nav* connections = root.GetConnectionNavigator()) {
    connections->RefreshNavigator(work_part);
  }
  if (const ENAV_component_nav* components = root.GetComponentNavigator()) {
    components->RefreshNavigator(work_part);
  }
}

// The connector goes into the first harness row, with none into no harness. Nothing is journaled
// and no mark is set: the splice's own command has one.
void ENAV_on_created_splice(const ENAV_module_root& root, Tag splice_point) {
  if (splice_point == kNullTag) return;
  refresh_notes().forget_all();
  const ENAV_component_nav* components = opened_component_navigator(root);
  if (!components) return;
  const Tag harness = first_harness_row_device(*components);
  const std::string name = Routing::Electrical::GetSpliceName(splice_point);
  const Tag work_part = Part::Context::GetCoreWorkPartTag();
  const Tag connector = Routing::Electrical::CreateConnectorDevice(
      work_part, harness, "", name, Routing::Electrical::kSpliceCreation);
  if (connector == kNullTag) return;
  Routing::Electrical::LinkSplicePoint(connector, splice_point);
  ELEC_set_device_text(connector, Routing::Electrical::kManualText);
  refresh_rows_of_new_device(*components, harness, work_part);
}

void ENAV_on_splice_orphan(const ENAV_module_root& root, Tag object) {
  if (object == kNullTag) return;
  ENAV_forget_device_states();
  refresh_notes().forget_all();
  const ENAV_component_nav* components = opened_component_navigator(root);
  if (!components) return;
  const Tags devices = OM_ask_referencing_top_objects(object, ReferrerClass::kSingleDevice);
  if (devices.size() != 1) return;
  const ENAV_node* node = find_device_node(*components, devices.front());
  const TL_tree_list* tree = node ? node->GetTreeList() : nullptr;
  if (!tree || !node->GetItem()) return;
  tree->SetItemState(node->GetItem(), kItemStateImage, state_image(DeviceState::kOrphanSplice));
  if (!UPDATE_is_in_update()) UPDATE_do_update();
}

}  // namespace KXS

void ENAV_refresh_device_rows(const KXS::ENAV_base& navigator, const Tags& devices) {
  KXS::ChangedSide side;
  for (const Tag device : devices) {
    if (om::is_alive(device)) side.add_with_parents(device);
  }
  navigator.UpdateDeviceNodes(side.devices, side.first_parents);
}

ENAV_RowRefreshWatch::ENAV_RowRefreshWatch() { ++KXS::refresh_notes().open_watches; }

ENAV_RowRefreshWatch::~ENAV_RowRefreshWatch() {
  KXS::RefreshNotes& notes = KXS::refresh_notes();
  if (--notes.open_watches == 0) notes.forget_all();
}

void ENAV_RowRefreshWatch::mark_stale(const Tags& devices) {
  KXS::RefreshNotes& notes = KXS::refresh_notes();
  if (!notes.watched()) return;
  // The refresh that makes a device's rows anew makes those above it anew too.
  for (const Tag device : devices) notes.made_anew.erase(device);
}

Tags ENAV_RowRefreshWatch::still_stale(const Tags& devices) {
  const KXS::RefreshNotes& notes = KXS::refresh_notes();
  Tags stale;
  for (const Tag device : devices) {
    if (!notes.watched() || !om::is_alive(device)) {
      stale.push_back(device);
      continue;
    }
    for (Tag next = device; next != kNullTag; next = ELEC_get_immediate_parent_device(next)) {
      if (!notes.made_anew.contains(next)) {
        stale.push_back(device);
        break;
      }
    }
  }
  return stale;
}

ENAV_DeferredRowRefresh::ENAV_DeferredRowRefresh() { ++KXS::open_deferrals; }

ENAV_DeferredRowRefresh::~ENAV_DeferredRowRefresh() { --KXS::open_deferrals; }
