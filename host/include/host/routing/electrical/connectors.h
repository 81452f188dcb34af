// Connector devices: a component's connector (or a splice) in a harness, with named pins. The
// route list knows a connector by its device id and connector id.
#pragma once

#include <string>

#include "host/system/tag.h"

namespace KXS::Routing::Electrical {

enum class ComponentType { kUnknown = 0, kConnector = 3, kSplice = 4, kDevice = 5, kOther = 6 };

// How a connector came to its component.
inline constexpr const char* kAssignedAutomatically = "A";
inline constexpr const char* kAssignedManually = "M";
inline constexpr const char* kNotAssigned = "N";

/// A connector device in the harness (none for the null tag), with its two ids. A kind of
/// kSpliceCreation makes a splice (component type 4); any other is the component type.
inline constexpr int kSpliceCreation = 2;
Tag CreateConnectorDevice(Tag part, Tag harness, const std::string& device_id,
                          const std::string& connector_id, int kind);

std::string AskDeviceId(Tag connector);
std::string AskConnectorId(Tag connector);
ComponentType AskComponentType(Tag connector);
void SetComponentType(Tag connector, ComponentType type);
bool IsSplice(Tag connector);
std::string AskPartName(Tag connector);
std::string AskComponentName(Tag connector);
void SetNames(Tag connector, const std::string& part_name, const std::string& component_name);
std::string AskAssignMethod(Tag connector);
// Placed: its component, or its splice position, exists in the model. A splice is placed while it
// is assigned to the object of a splice point.
bool IsPlaced(Tag connector);
void SetPlaced(Tag connector, bool placed);
// The stock devices whose connections end or pass at its pins, oldest first, each once.
Tags AskConnectionDevices(Tag connector);
// The members of the relationships that the connector owns, each once.
Tags AskRelatedDevices(Tag connector);
// Into the first relationship that it owns, made when it has none.
void AddRelatedDevice(Tag connector, Tag device);

// Device relationships: a component device owns one, and the connectors that make up the
// component are its members. One logged for deletion no longer counts.
Tag CreateDeviceRelationship(Tag part);
void SetRelationshipOwner(Tag relationship, Tag owner);
Tag AskRelationshipOwner(Tag relationship);
Tags AskRelationshipMembers(Tag relationship);
void AddRelationshipMember(Tag relationship, Tag device);
void RemoveRelationshipMember(Tag relationship, Tag device);
// Those that own the device or have it as a member, oldest first.
Tags AskDeviceRelationships(Tag device);
Tags AskOwnedRelationships(Tag device);
// Whether the device is a member of a component's relationship.
bool BelongsToComponent(Tag device);
Tag AskCounterpart(Tag connector);
void SetCounterpart(Tag connector, Tag counterpart);

// Whether a new connection may not pass the connector: it carries connections already.
bool IsRefusedAsIntermediate(Tag connector);

// Pins, in order of making.
Tags AskPins(Tag connector);
Tag FindPin(Tag connector, const std::string& name);
Tag FindOrCreatePin(Tag connector, const std::string& name);
Tag AskPinConnector(Tag pin);
std::string AskPinName(Tag pin);

/// Assigns the connector to a component (or another object): its display tag. "M" or "A".
void AssignConnector(Tag connector, Tag object, const std::string& method);
void UnassignConnector(Tag connector);

/// Moves every harness membership and every pin's connections of the others onto the target,
/// which keeps its own pins and gains theirs by name; the others are deleted. The target may be
/// among them.
void CombineConnectors(Tag target, const Tags& connectors);
/// When the connector belongs to several harnesses: a copy of it, with its pins and their
/// connections of `harness`' wires, is left in `harness` alone (the first of them without one).
/// Answers the copy, or null when there was nothing to separate.
Tag SeparateConnector(Tag connector, Tag harness);
/// Assigns a splice connector to the object that the splice point marks, its splice position.
void LinkSplicePoint(Tag connector, Tag splice_point);
/// Releases a splice connector from its splice position: the splice point lets go of the object,
/// and the connector is no longer assigned nor placed. Answers 0, or 1 for a connector that had
/// no position to release.
int ReleaseSplicePosition(Tag connector);

}  // namespace KXS::Routing::Electrical

// The connector devices with these ids, in any harness of the work part when `harness_name` is
// empty. Two empty ids match nothing.
Tags ELEC_lookup_handles_by_comp_and_conn(const std::string& device_id,
                                          const std::string& connector_id,
                                          const std::string& harness_name);
// The connectors assigned to the component.
Tags ELEC_get_component_connector_devices(Tag component);
struct CompConnName {
  std::string device_id;
  std::string connector_id;
};
CompConnName ELEC_ask_comp_conn_name(Tag connector);
// Gives the connector the name that the route list knows it by: the connector id of a member of a
// component, which keeps the component's device id; the device id of a component device, which
// its members take too; else the id that a connector of its own is known by, its connector id
// when it has one.
void RLIST_set_component_uid(Tag connector, const std::string& uid);
