// The journaled operations on electrical devices.
#pragma once

#include <string>
#include <vector>

#include "host/journal/journal.h"
#include "host/routing/electrical/assignment.h"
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

class ConnectorDevice : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.Electrical.ConnectorDevice";
  using Interface::Interface;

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

}  // namespace VQOpen::Routing::Electrical

namespace VQOpen::Routing {

class SingleDevice : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.SingleDevice";
  using Interface::Interface;

  // Assigns a splice connector to the object that the splice point marks.
  void SetSplicePoint(Tag device, Tag splice_point) const;
  // Releases a splice connector from its splice position; see ReleaseSplicePosition.
  int ReleaseSplicePosition(Tag device) const;
  void SetText(Tag device, const std::string& text) const;
  // Of a connector: the part that its component is made from. Raises for another device.
  void SetPartName(Tag device, const std::string& name) const;
  // Refuses a routed connection and an assigned component; see DeleteDevice.
  KXS::Routing::Electrical::DeleteResult Delete(Tag device) const;
};

}  // namespace VQOpen::Routing
