// Delete of the component list and of the connection list.
#include "electrical/delete_devices.h"

#include <algorithm>
#include <set>
#include <string>

#include "enav/enav.h"
#include "host/journal/electrical.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/routing/electrical/connectors.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::DeleteResult;
using electrical::DeviceClass;

const MessageButtons kYesNo = {{"&Yes", Response::kYes}, {"&No", Response::kNo}};

// The caller drops the returned mark id, so only the name "Delete" ties later steps to this mark.
// A host exception is raised again under its own code, with the failing call named in the text.
MarkId set_delete_mark() {
  try {
    return journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, "Delete");
  } catch (const KXS::Error::Exception& error) {
    ERROR_raise(error.askCode(), formatted("In %s: Error from JA_SESSION_set_undo_mark: %d",
                                           "delete_devices.cpp", error.askCode()));
  }
}

// Members are kept on the item definition, not on the device itself. A definition that is no
// assembly yields an empty list, so callers can walk the result without a check.
Tags members_of(Tag device) {
  const Tag definition = ELEC_ask_item_definition(device);
  return ELEC_is_assembly_definition(definition) ? ELEC_ask_assembly_members(definition) : Tags{};
}

// A connector that reports connections, or holds a connector below it that does.
bool is_used_connector(Tag device) {
  // The class test comes first and ends the recursion: a member that is no connector counts as
  // unused, and nothing below it is looked at. Connector A without connections still counts as
  // used when its member connector B has one.
  if (!electrical::IsDeviceOfClass(device, DeviceClass::kConnector)) return false;
  return !electrical::AskConnectionDevices(device).empty() ||
         std::ranges::any_of(members_of(device), is_used_connector);
}

bool confirms_removal_from_connections() {
  // Any response other than Yes counts as a refusal.
  return mtWarningDialog("Delete Component",
                         {"Some of the items you have selected are used in a connection.\nThe "
                          "components will be removed from the connections if you continue.",
                          "Do you want to continue?"},
                         kYesNo) == Response::kYes;
}

// The devices to delete, in selection order, with the parents whose rows change and what the
// selection showed in the graphics window.
struct DeleteSets {
  // The vector keeps the order and the set answers membership. While keep_referencing_devices
  // runs, the set may already lack devices that the vector still lists, so ask holds() there.
  Tags devices;
  std::set<Tag> deleting;
  std::set<Tag> parents;
  std::set<Tag> display_objects;

  bool holds(Tag device) const { return deleting.contains(device); }
  void add(Tag device) {
    // A device selected twice is listed once: A, B, A gives A, B.
    if (deleting.insert(device).second) devices.push_back(device);
  }
};

void collect_display_objects(Tag device, DeleteSets& sets) {
  std::set<Tag> stocks;
  ENAV_collect_device_display_objects(device, electrical::ListType::kComponents,
                                      sets.display_objects, stocks);
}

DeleteSets gather(const Tags& selected) {
  // The question is put at most once per delete, at the first used connector, and its answer holds
  // for the rest of the selection.
  enum class Confirmation { kUnasked, kYes, kNo } confirmation = Confirmation::kUnasked;
  DeleteSets sets;
  for (const Tag device : selected) {
    // Collected before the question, so a connector that the user decides to keep loses its
    // highlight as well.
    collect_display_objects(device, sets);
    if (confirmation != Confirmation::kYes && is_used_connector(device)) {
      if (confirmation == Confirmation::kUnasked) {
        confirmation = confirms_removal_from_connections() ? Confirmation::kYes : Confirmation::kNo;
      }
      // No spares only the used connectors. With a used connector, a wire and another used
      // connector selected, the wire is still deleted.
      if (confirmation == Confirmation::kNo) continue;
    }
    sets.add(device);
    if (const Tag parent = ELEC_get_immediate_parent_device(device)) sets.parents.insert(parent);
  }
  return sets;
}

// What a harness or a cable holds of the kind that keeps it.
Tags held_devices(Tag device) {
  if (electrical::IsDeviceOfClass(device, DeviceClass::kHarness)) return members_of(device);
  if (!electrical::IsDeviceOfClass(device, DeviceClass::kCable)) return {};
  Tags held = members_of(device);
  // Only stock members can hold a cable back; its other members are ignored.
  std::erase_if(held, [](Tag member) {
    return !electrical::IsDeviceOfClass(member, DeviceClass::kElectricalStock);
  });
  return held;
}

std::string part_name_of(Tag device) {
  if (electrical::IsDeviceOfClass(device, DeviceClass::kConnector)) {
    // An empty part name falls through to the device name.
    if (std::string name = electrical::AskPartName(device); !name.empty()) return name;
  }
  return ELEC_ask_device_name(device);
}

void refuse_referencing(Tag member) {
  MT_user_controlled_message(
      "DeleteReferencedDeviceMsg", MessageType::kInformation, "Delete Device Error",
      formatted("This device is referencing another device %s and cannot be deleted. \nRemove "
                "the referenced device before deleting.",
                part_name_of(member)));
}

// A refused cable keeps its harness, so the check goes round until nothing more is refused.
void keep_referencing_devices(DeleteSets& sets) {
  // Say harness H and its cable C are selected, but not C's stock W. Round one passes H, since C
  // is still in the set, and refuses C; round two refuses H because C now stays; round three
  // refuses nothing and ends the loop. Each further round needs a removal, so the loop must end.
  for (bool refused = true; refused;) {
    refused = false;
    for (const Tag device : sets.devices) {
      // Devices refused earlier are still in the vector; skipping them keeps the user from being
      // told twice.
      if (!sets.holds(device)) continue;
      const Tags held = held_devices(device);
      const auto kept = std::ranges::find_if(held, [&](Tag member) { return !sets.holds(member); });
      if (kept == held.end()) continue;
      refuse_referencing(*kept);
      // Only the set shrinks here, because the loop is walking the vector. The vector catches up
      // after the last round.
      sets.deleting.erase(device);
      refused = true;
    }
  }
  std::erase_if(sets.devices, [&](Tag device) { return !sets.holds(device); });
  // Parents that are in the delete list themselves are dropped, so no icon refresh is tried for
  // them.
  for (const Tag device : sets.devices) sets.parents.erase(device);
}

std::set<DeleteResult> delete_each(const Tags& devices) {
  // A set, so that each kind of outcome is reported once: three routed connections bring up one
  // dialog.
  std::set<DeleteResult> results;
  for (const Tag device : devices) {
    results.insert(journaled<VQOpen::Routing::SingleDevice>().Delete(device));
  }
  // The update runs once after all deletes, against whichever mark is newest by then. It also runs
  // when the list is empty.
  const MarkId newest = unjournaled<VQOpen::Session>().GetNewestUndoMark();
  static_cast<void>(journaled<VQOpen::Update>().DoUpdate(newest));
  return results;
}

void report_refusal(DeleteResult result) {
  switch (result) {
    case DeleteResult::kDeleted:
      return;
    case DeleteResult::kRouted:
      mtInformationDialog("Delete Connection",
                          {"Routed connections will not be deleted.", "Unroute before deleting."});
      return;
    case DeleteResult::kAssigned:
      mtInformationDialog("Delete Component", {"Assigned components will not be deleted.",
                                               "Unassign before deleting."});
      return;
  }
  // Reached only by a result outside the three cases, as each of them returns.
  mtInformationDialog("Unknown Error",
                      {"Unknown error occurred while deleting.", "Please report this as a PR."});
}

// The rows of the parents that lost a member, and the top row, show their new state.
void refresh_state_icons(const KXS::ENAV_base* navigator, const std::set<Tag>& parents) {
  if (!navigator) return;
  for (const Tag parent : parents) {
    for (const KXS::ENAV_node* node : navigator->FindReferencingNodes(parent)) {
      node->UpdateStateIcon();
    }
  }
  if (const KXS::ENAV_node* top = ENAV_ask_root_node(*navigator)) top->UpdateStateIcon();
}

const KXS::ENAV_base* navigator_of(electrical::ListType list) {
  if (list == electrical::ListType::kConnections) return ENAV_ask_connection_navigator();
  return ENAV_ask_component_navigator();
}

}  // namespace

void delete_selected_devices(electrical::ListType list, const Tags& selected) {
  // The mark comes first so that all later changes fall under it. The highlight is taken off
  // before any device is deleted, and the icons are refreshed last, when the deletes and the
  // update are done.
  set_delete_mark();
  DeleteSets sets = gather(selected);
  ENAV_highlight_display_objects(electrical::ListType::kComponents, sets.display_objects, false);
  keep_referencing_devices(sets);
  for (const DeleteResult result : delete_each(sets.devices)) report_refusal(result);
  refresh_state_icons(navigator_of(list), sets.parents);
}

void UI_ELEC_delete_devices(electrical::ListType list) {
  const KXS::ENAV_base* navigator = navigator_of(list);
  const KXS::TL_tree_list* tree = navigator ? navigator->GetTreeList() : nullptr;
  // Without a navigator or tree the empty list still runs through, so the mark is set and the
  // update is made.
  delete_selected_devices(list, tree ? ENAV_ask_selected_devices_deep(*tree) : Tags{});
}
