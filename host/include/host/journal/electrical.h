// The journaled operations on electrical devices.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/journal/journal.h"
#include "host/routing/electrical/assignment.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/routing.h"
#include "host/system/tag.h"

namespace VQOpen::Routing::Electrical {

class ConnectorDeviceCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName =
      "VQOpen.Routing.Electrical.ConnectorDeviceCollection";
  using Interface::Interface;

  // See KXS::Routing::Electrical::CreateConnectorDevice.
  Tag CreateConnectorDevice(Tag part, Tag harness, const std::string& device_id,
                            const std::string& connector_id, int kind) const;
  // Each connector gets the first matching component that has none yet, method "A".
  void AutoAssign(Tag part, const Tags& connectors) const;
};

class HarnessDeviceCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName =
      "VQOpen.Routing.Electrical.HarnessDeviceCollection";
  using Interface::Interface;

  // A harness without a name at the top of the part's devices.
  Tag CreateHarnessDevice(Tag part) const;
};

// A connector's component type as the journaled interfaces number it.
enum class JaComponentType { kConnector = 1, kSplice = 2, kDevice = 3, kOther = 4 };

class ConnectorDevice : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.Electrical.ConnectorDevice";
  using Interface::Interface;

  void SetComponentType(Tag connector, JaComponentType type) const;

  // The name of the physical component that it stands for.
  void SetComponentName(Tag connector, const std::string& name) const;

  Tag FindOrCreatePin(Tag connector, const std::string& name) const;

  // Both assign by hand, method "M".
  void AssignComponent(Tag connector, Tag component) const;
  void AssignPortGroup(Tag connector, Tag port_group) const;
  // Also unroutes the connections routed to it.
  void Unassign(Tag connector) const;

  std::vector<CharxMap> AskPlacementCharacteristics(Tag connector) const;
  PlacementLocation AskPlacementLocation(Tag connector) const;
  // The new component, or null when the part could not be placed.
  Tag PlacePartAtLocation(Tag connector, const CharxMap& characteristics, Tag location) const;
};

class ElectricalDeviceRelationshipCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName =
      "VQOpen.Routing.Electrical.ElectricalDeviceRelationshipCollection";
  using Interface::Interface;

  // A relationship without owner or members.
  Tag CreateElectricalDeviceRelationship(Tag part) const;
};

}  // namespace VQOpen::Routing::Electrical

/// The journaled number of a connector's component type; none for an unknown type.
std::optional<VQOpen::Routing::Electrical::JaComponentType>
JAUTL_ROUTE_ELEC_CD_ja_component_type_from_vq_component_type(
    KXS::Routing::Electrical::ComponentType type);

namespace VQOpen::Routing {

class DeviceRelationship : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.DeviceRelationship";
  using Interface::Interface;

  void SetOwner(Tag relationship, Tag owner) const;
  void AddMember(Tag relationship, Tag device) const;
  void RemoveMember(Tag relationship, Tag device) const;
};

class SingleDevice : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.SingleDevice";
  using Interface::Interface;

  // Releases a splice connector from its splice position; see ReleaseSplicePosition.
  int ReleaseSplicePosition(Tag device) const;
  void SetText(Tag device, const std::string& text) const;
  // Of a connector: the part that its component is made from. Raises for another device.
  void SetPartName(Tag device, const std::string& name) const;
  // Refuses a routed connection and an assigned component; see DeleteDevice.
  KXS::Routing::Electrical::DeleteResult Delete(Tag device) const;
};

}  // namespace VQOpen::Routing
