// The journaled assignment of connector devices to components, and the placing of parts for
// connectors that depend on another.
#pragma once

#include <string_view>
#include <vector>

#include "host/journal/journal.h"
#include "host/routing/electrical/assignment.h"

namespace VQOpen::Routing::Electrical {

class ConnectorDevice : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.Electrical.ConnectorDevice";
  using Interface::Interface;

  // Both assign by hand, method "M".
  void AssignComponent(Tag connector, Tag component) const;
  void AssignPortGroup(Tag connector, Tag port_group) const;
  void Unassign(Tag connector) const;

  std::vector<CharxMap> AskPlacementCharacteristics(Tag connector) const;
  PlacementLocation AskPlacementLocation(Tag connector) const;
  // The new component, or null when the part could not be placed.
  Tag PlacePartAtLocation(Tag connector, const CharxMap& characteristics, Tag location) const;
};

class ConnectorDeviceCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName =
      "VQOpen.Routing.Electrical.ConnectorDeviceCollection";
  using Interface::Interface;

  // Each connector gets the first matching component that has none yet, method "A".
  void AutoAssign(Tag part, const Tags& connectors) const;
};

}  // namespace VQOpen::Routing::Electrical
