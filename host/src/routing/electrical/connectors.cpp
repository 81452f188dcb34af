// Connector devices, their pins, and the lookups by ids and by component.
#include "host/routing/electrical/connectors.h"

#include <algorithm>

#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/splices.h"
#include "host/system/errors.h"
#include "routing/electrical/model.h"
#include "routing/electrical/name_index.h"

using namespace host::electrical;

namespace KXS::Routing::Electrical {
namespace {

// The reference points into the stored device, so values needed after an edit of the same
// connector must be copied first.
const ConnectorDevice& connector_of(Tag connector) { return om::read<ConnectorDevice>(connector); }

template <class Change>
void change(Tag connector, Change apply) {
  change_device<ConnectorDevice>(connector, apply);
}

// The name that a connector shows: its device id, or else its connector id.
std::string name_for(const std::string& device_id, const std::string& connector_id) {
  // With ids "U1" and "J2" the name is "U1", and with an empty device id it is "J2". Both empty
  // give an empty name.
  return device_id.empty() ? connector_id : device_id;
}

const DeviceRelationship& relationship_of(Tag relationship) {
  return om::read<DeviceRelationship>(relationship);
}

// Edits a relationship and tells the navigators of its owner.
template <class Change>
void change_relationship(Tag relationship, Change apply) {
  apply(*om::edit<DeviceRelationship>(relationship));
  // The owner is read after the edit, so when the owner itself is changed the new one is reported.
  // A relationship without an owner reports nothing.
  if (const Tag owner = relationship_of(relationship).owner) {
    ELEC_update_navigators_reason().fire(owner);
  }
}

// Lookups by ids go through this index, under a key made of both ids. It has to be called after
// each change of an id, once the new values are stored.
void note_ids(Tag connector) {
  const ConnectorDevice& stored = connector_of(connector);
  connector_ids().note(connector_key(stored.device_id, stored.connector_id), connector);
}

bool is_in_harness_named(Tag connector, const std::string& name) {
  // Searches all the parents and not just the direct one, so a connector inside a subassembly of
  // the harness matches too.
  return std::ranges::any_of(ELEC_get_all_parent_devices(connector), [&](Tag parent) {
    return IsDeviceOfClass(parent, DeviceClass::kHarness) && ELEC_ask_device_name(parent) == name;
  });
}

// The connections of the pin move to `pin`.
void move_connections(Tag from_pin, Tag pin) {
  for (const Tag connection : GetPinConnections(from_pin)) {
    // Both ends are tested separately, because a connection may start and end on the same pin.
    if (AskFromPin(connection) == from_pin) SetFromPin(connection, pin);
    if (AskToPin(connection) == from_pin) SetToPin(connection, pin);
    Tags intermediates = AskIntermediatePins(connection);
    // Without this the list would be cleared and built again, with a navigator call for each step,
    // on connections that only end at the pin.
    if (std::ranges::find(intermediates, from_pin) == intermediates.end()) continue;
    std::ranges::replace(intermediates, from_pin, pin);
    // The list is written back in its old order with the pin exchanged: A, old, B becomes A, new,
    // B.
    ClearIntermediatePins(connection);
    for (const Tag intermediate : intermediates) AddIntermediatePin(connection, intermediate);
  }
}

Tags harnesses_of(Tag connector) {
  Tags harnesses = ELEC_get_all_parent_devices(connector);
  // Keeps parents of exactly the harness class, where is_in_harness_named also accepts classes
  // derived from it.
  std::erase_if(harnesses,
                [](Tag parent) { return !IsDeviceOfExactClass(parent, DeviceClass::kHarness); });
  return harnesses;
}

// Holds when the harness is anywhere above the stock device, however many levels lie between.
bool runs_through(Tag stock_device, Tag harness) {
  const Tags above = ELEC_get_all_parent_devices(stock_device);
  return std::ranges::find(above, harness) != above.end();
}

}  // namespace

Tag CreateConnectorDevice(Tag part, Tag harness, const std::string& device_id,
                          const std::string& connector_id, int kind) {
  const Tag connector =
      ELEC_create_device(part, DeviceClass::kConnector, name_for(device_id, connector_id));
  {
    const auto stored = om::edit<ConnectorDevice>(connector);
    stored->device_id = device_id;
    stored->connector_id = connector_id;
    // A splice is requested by a special creation kind, which is not stored: the component type
    // becomes kSplice. Any other kind is stored as the component type itself.
    stored->is_splice = kind == kSpliceCreation;
    stored->component_type = stored->is_splice ? static_cast<int>(ComponentType::kSplice) : kind;
  }
  // The inner block has ended the edit by now, so the ids read here are the stored ones.
  note_ids(connector);
  // The harness is optional. Without one the connector is created outside any assembly.
  if (harness) ELEC_add_assembly_member(ELEC_ask_item_definition(harness), connector);
  return connector;
}

std::string AskDeviceId(Tag connector) { return connector_of(connector).device_id; }
std::string AskConnectorId(Tag connector) { return connector_of(connector).connector_id; }

ComponentType AskComponentType(Tag connector) {
  return static_cast<ComponentType>(connector_of(connector).component_type);
}

void SetComponentType(Tag connector, ComponentType type) {
  change(connector, [&](ConnectorDevice& stored) {
    stored.component_type = static_cast<int>(type);
    // The flag and the type say the same thing twice and must change together, because IsSplice
    // reads only the flag.
    stored.is_splice = type == ComponentType::kSplice;
  });
}

bool IsSplice(Tag connector) { return connector_of(connector).is_splice; }
std::string AskPartName(Tag connector) { return connector_of(connector).part_name; }
std::string AskComponentName(Tag connector) { return connector_of(connector).component_name; }

void SetNames(Tag connector, const std::string& part_name, const std::string& component_name) {
  change(connector, [&](ConnectorDevice& stored) {
    stored.part_name = part_name;
    stored.component_name = component_name;
  });
}

std::string AskAssignMethod(Tag connector) { return connector_of(connector).method; }

bool IsPlaced(Tag connector) {
  const ConnectorDevice& stored = connector_of(connector);
  // Only for connectors that are not splices does the stored flag decide.
  if (!stored.is_splice) return stored.placed;
  const Tag splice_point = GetSplicePointFromObject(stored.display);
  // A splice counts as placed when its display object has a splice point and that point refers
  // back to the same object. The link is checked at each call and not taken from the flag.
  return splice_point && GetSpliceObject(splice_point) == stored.display;
}

void SetPlaced(Tag connector, bool placed) {
  change(connector, [&](ConnectorDevice& stored) { stored.placed = placed; });
}

// Collects the stock devices of all connections at the connector's pins. A device that touches
// several pins is given once, and the result is sorted by tag, so it does not depend on the order
// of the pins.
Tags AskConnectionDevices(Tag connector) {
  Tags devices;
  for (const Tag pin : AskPins(connector)) {
    for (const Tag connection : GetPinConnections(pin)) {
      const Tag device = AskConnectionStockDevice(connection);
      if (std::ranges::find(devices, device) == devices.end()) devices.push_back(device);
    }
  }
  std::ranges::sort(devices);
  return devices;
}

// A connector is refused as soon as one connection uses any of its pins.
bool IsRefusedAsIntermediate(Tag connector) { return !AskConnectionDevices(connector).empty(); }

// Covers only the relationships that the connector owns. A member of someone else's component does
// not get its siblings here.
Tags AskRelatedDevices(Tag connector) {
  Tags related;
  for (const Tag relationship : AskOwnedRelationships(connector)) {
    for (const Tag member : AskRelationshipMembers(relationship)) {
      if (std::ranges::find(related, member) == related.end()) related.push_back(member);
    }
  }
  return related;
}

void AddRelatedDevice(Tag connector, Tag device) {
  Tags owned = AskOwnedRelationships(connector);
  // The first owned relationship is reused, and one is created in the connector's part only when
  // there is none. The owner must be set before the member is added, so that the navigators hear
  // of the component too.
  if (owned.empty()) {
    owned.push_back(CreateDeviceRelationship(om::read(connector).part()));
    SetRelationshipOwner(owned.front(), connector);
  }
  AddRelationshipMember(owned.front(), device);
}

Tag CreateDeviceRelationship(Tag part) { return om::create(part, DeviceRelationship{}); }

void SetRelationshipOwner(Tag relationship, Tag owner) {
  change_relationship(relationship, [&](DeviceRelationship& stored) { stored.owner = owner; });
}

Tag AskRelationshipOwner(Tag relationship) { return relationship_of(relationship).owner; }

Tags AskRelationshipMembers(Tag relationship) { return relationship_of(relationship).members; }

void AddRelationshipMember(Tag relationship, Tag device) {
  const Tags& members = relationship_of(relationship).members;
  // Adding a member twice changes nothing and fires nothing.
  if (std::ranges::find(members, device) != members.end()) return;
  change_relationship(relationship,
                      [&](DeviceRelationship& stored) { stored.members.push_back(device); });
  // The edit above reports the owner. The device itself now shows under a component, so it is
  // reported separately.
  ELEC_update_navigators_reason().fire(device);
}

// A connector that leaves its component no longer has the component's device id.
void RemoveRelationshipMember(Tag relationship, Tag device) {
  change_relationship(relationship,
                      [&](DeviceRelationship& stored) { std::erase(stored.members, device); });
  const Tag owner = AskRelationshipOwner(relationship);
  // The device id is cleared only if it is the one shared with the owner and a connector id is
  // left to know the device by. With owner "U1", a member "U1" and "J2" keeps just "J2", while a
  // member without a connector id keeps "U1".
  if (owner && AskDeviceId(device) == AskDeviceId(owner) && !AskConnectorId(device).empty()) {
    change(device, [](ConnectorDevice& stored) { stored.device_id.clear(); });
    // The device id is part of the index key, so the connector has to be noted under its new ids.
    note_ids(device);
  }
  ELEC_update_navigators_reason().fire(device);
}

Tags AskDeviceRelationships(Tag device) {
  Tags relationships = om::referrers<DeviceRelationship>(device);
  // A relationship that is already logged for deletion still refers to its devices, so it is
  // dropped here for all callers.
  std::erase_if(relationships, UPDATE_is_logged_for_delete);
  return relationships;
}

// A device can be owner or member of a relationship. This keeps those it owns, and
// BelongsToComponent looks for the others.
Tags AskOwnedRelationships(Tag device) {
  Tags owned = AskDeviceRelationships(device);
  std::erase_if(owned,
                [&](Tag relationship) { return AskRelationshipOwner(relationship) != device; });
  return owned;
}

bool BelongsToComponent(Tag device) {
  return std::ranges::any_of(AskDeviceRelationships(device), [&](Tag relationship) {
    return AskRelationshipOwner(relationship) != device;
  });
}

Tag AskCounterpart(Tag connector) { return connector_of(connector).counterpart; }

void SetCounterpart(Tag connector, Tag counterpart) {
  change(connector, [&](ConnectorDevice& stored) { stored.counterpart = counterpart; });
}

// The link is held by the pin, not by the connector, so the pins are found by reference and there
// is no list to maintain.
Tags AskPins(Tag connector) { return om::referrers<Pin>(connector); }

// Gives the first pin with exactly this name, or null.
Tag FindPin(Tag connector, const std::string& name) {
  for (const Tag pin : AskPins(connector)) {
    if (om::read<Pin>(pin).name == name) return pin;
  }
  return kNullTag;
}

Tag FindOrCreatePin(Tag connector, const std::string& name) {
  // An existing pin is returned without any change or navigator call.
  if (const Tag pin = FindPin(connector, name)) return pin;
  Pin pin;
  pin.name = name;
  pin.connector = connector;
  // The pin is created in the part of its connector, which may differ from the work part.
  const Tag created = om::create(om::read(connector).part(), pin);
  ELEC_update_navigators_reason().fire(connector);
  return created;
}

Tag AskPinConnector(Tag pin) { return om::read<Pin>(pin).connector; }
std::string AskPinName(Tag pin) { return om::read<Pin>(pin).name; }

// Stores the object and the way it was chosen. The placed flag is not touched, so callers set it
// separately with SetPlaced.
void AssignConnector(Tag connector, Tag object, const std::string& method) {
  change(connector, [&](ConnectorDevice& stored) {
    stored.display = object;
    stored.method = method;
  });
}

// Takes back the object, the method and the placed flag together. Ids, pins and connections stay,
// so the connector can be assigned again.
void UnassignConnector(Tag connector) {
  change(connector, [&](ConnectorDevice& stored) {
    stored.display = kNullTag;
    stored.method = std::string{kNotAssigned};
    stored.placed = false;
  });
}

void CombineConnectors(Tag target, const Tags& connectors) {
  static_cast<void>(connector_of(target));
  Tags others;
  for (const Tag connector : connectors) {
    // Null tags, objects that are not connectors and the target itself are left out. The target
    // must not be in the list, because everything in it is deleted at the end.
    if (connector && connector != target && om::is_a<ConnectorDevice>(connector)) {
      others.push_back(connector);
    }
  }
  for (const Tag other : others) {
    for (const Tag definition : om::referrers<AssemblyDefinition>(other)) {
      // The target joins each assembly that held the other connector, so it may end up in several
      // harnesses. SeparateConnector is the way back from that.
      ELEC_add_assembly_member(definition, target);
    }
    for (const Tag pin : AskPins(other)) {
      // Pins are matched by name: the connections at pin "1" of the other connector go to pin "1"
      // of the target, which is created if it is missing.
      move_connections(pin, FindOrCreatePin(target, AskPinName(pin)));
    }
  }
  // Deleting comes last, when the assemblies and connections have already been passed on to the
  // target.
  ELEC_delete_devices(others);
}

Tag SeparateConnector(Tag connector, Tag harness) {
  const Tags harnesses = harnesses_of(connector);
  // A connector in a single harness, or in none, has nothing to be separated from, so null is
  // returned and nothing changes.
  if (harnesses.size() < 2) return kNullTag;
  // A harness that is null or does not hold the connector is replaced by the first one that does.
  if (!harness || std::ranges::find(harnesses, harness) == harnesses.end()) {
    harness = harnesses.front();
  }
  const ConnectorDevice& original = connector_of(connector);
  // The copy is created without a harness, because the loop below puts it into the right assembly.
  const Tag copy = CreateConnectorDevice(om::read(connector).part(), kNullTag, original.device_id,
                                         original.connector_id, original.component_type);
  SetNames(copy, original.part_name, original.component_name);
  for (const Tag definition : om::referrers<AssemblyDefinition>(connector)) {
    // Only the definition of the chosen harness exchanges the connector for the copy. The original
    // stays in its other harnesses.
    if (ELEC_ask_definition_device(definition) != harness) continue;
    ELEC_remove_assembly_member(definition, connector);
    ELEC_add_assembly_member(definition, copy);
  }
  for (const Tag pin : AskPins(connector)) {
    for (const Tag connection : GetPinConnections(pin)) {
      // Connections whose stock belongs to other harnesses stay on the original connector.
      if (!runs_through(AskConnectionStockDevice(connection), harness)) continue;
      // The pin on the copy is made only when a connection needs it, so the copy gets no pins that
      // are unused in this harness.
      const Tag own_pin = FindOrCreatePin(copy, AskPinName(pin));
      if (AskFromPin(connection) == pin) SetFromPin(connection, own_pin);
      if (AskToPin(connection) == pin) SetToPin(connection, own_pin);
    }
  }
  return copy;
}

void LinkSplicePoint(Tag connector, Tag splice_point) {
  const Tag position = GetSpliceObject(splice_point);
  change(connector, [&](ConnectorDevice& stored) {
    stored.display = position;
    // Placed only if the splice point has an object. A point without one leaves the connector with
    // no display object.
    stored.placed = position != kNullTag;
  });
}

// Returns 0 when the position was released, and 1 when the connector is not a splice or is not
// placed, in which case nothing changes.
int ReleaseSplicePosition(Tag connector) {
  if (!IsSplice(connector) || !IsPlaced(connector)) return 1;
  // The position is copied before the edit below clears it, because it is still needed for the
  // update at the end.
  const Tag position = connector_of(connector).display;
  // IsPlaced has just confirmed that this splice point exists and refers to the position. Both
  // sides of the link are cleared, the point here and the connector next.
  om::edit<SplicePoint>(GetSplicePointFromObject(position))->object = kNullTag;
  change(connector, [](ConnectorDevice& stored) {
    stored.display = kNullTag;
    stored.placed = false;
  });
  UPDATE_log_entity_to_update(position);
  return 0;
}

}  // namespace KXS::Routing::Electrical

namespace electrical = KXS::Routing::Electrical;

Tags ELEC_lookup_handles_by_comp_and_conn(const std::string& device_id,
                                          const std::string& connector_id,
                                          const std::string& harness_name) {
  // Two empty ids identify nothing, so the answer is empty and not all the connectors without ids.
  if (device_id.empty() && connector_id.empty()) return {};
  const Tag part = CONTEXT_ask_work_part();
  Tags found = connector_ids().find(connector_key(device_id, connector_id));
  std::erase_if(found, [&](Tag connector) {
    // The index covers all parts, so matches outside the work part are removed. An empty harness
    // name means that the harness does not matter.
    return om::read(connector).part() != part ||
           (!harness_name.empty() && !electrical::is_in_harness_named(connector, harness_name));
  });
  return found;
}

Tags ELEC_get_component_connector_devices(Tag component) {
  Tags connectors = om::referrers<ConnectorDevice>(component);
  std::erase_if(connectors,
                [&](Tag connector) { return ELEC_ask_display_tag(connector) != component; });
  return connectors;
}

namespace {

// Changes both ids in one edit and then notes them, so that the index never gets a half-changed
// pair from here.
void set_ids(Tag connector, const std::string& device_id, const std::string& connector_id) {
  electrical::change(connector, [&](ConnectorDevice& stored) {
    stored.device_id = device_id;
    stored.connector_id = connector_id;
  });
  electrical::note_ids(connector);
}

// The component that the connector is a member of, or null.
Tag owning_component(Tag connector) {
  for (const Tag relationship : electrical::AskDeviceRelationships(connector)) {
    const Tag owner = electrical::AskRelationshipOwner(relationship);
    // A relationship that the connector owns itself is passed over, since there it is the
    // component and not a member.
    if (owner != connector) return owner;
  }
  return kNullTag;
}

}  // namespace

void RLIST_set_component_uid(Tag connector, const std::string& uid) {
  if (const Tag component = owning_component(connector)) {
    // Within a component the device id belongs to the component, so the new id becomes the
    // connector id. With component "U1" and uid "J3" the connector gets "U1" and "J3".
    return set_ids(connector, electrical::AskDeviceId(component), uid);
  }
  // For a device the new id is its device id. Its members take over the same device id and keep
  // their own connector ids, so renaming "U1" to "U2" turns a member "U1", "J3" into "U2", "J3".
  if (electrical::AskComponentType(connector) == electrical::ComponentType::kDevice) {
    set_ids(connector, uid, "");
    for (const Tag member : electrical::AskRelatedDevices(connector)) {
      set_ids(member, uid, electrical::AskConnectorId(member));
    }
    return;
  }
  // A connector of its own keeps the id it is known by: its connector id when it has one.
  if (electrical::AskConnectorId(connector).empty()) return set_ids(connector, uid, "");
  // The connector was known by its connector id, so the uid replaces that and the device id is
  // emptied. Keeping the device id would hide the new id, since the device id comes first in the
  // shown name.
  set_ids(connector, "", uid);
}

// Gives both ids as stored, either of which may be empty, and does not choose between them as the
// shown name does.
CompConnName ELEC_ask_comp_conn_name(Tag connector) {
  return {electrical::AskDeviceId(connector), electrical::AskConnectorId(connector)};
}
