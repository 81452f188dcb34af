/*
 * Notes the operations that assign, place and unassign connectors, then hands them to the
 * electrical routing functions. Assigning by hand also marks the connector as placed, and
 * unassigning first removes the routes that depend on the connector.
 */
#include "host/journal/electrical_assignment.h"

#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/routing.h"
#include "journal/call_text.h"

namespace electrical = KXS::Routing::Electrical;

namespace VQOpen::Routing::Electrical {

void ConnectorDevice::AssignComponent(Tag connector, Tag component) const {
  note(host::call_text("AssignComponent", connector, component));
  // The assignment comes first, so the connector is not marked as placed if it raises.
  electrical::AssignConnector(connector, component, electrical::kAssignedManually);
  electrical::SetPlaced(connector, true);
}

void ConnectorDevice::AssignPortGroup(Tag connector, Tag port_group) const {
  note(host::call_text("AssignPortGroup", connector, port_group));
  electrical::AssignConnector(connector, port_group, electrical::kAssignedManually);
  electrical::SetPlaced(connector, true);
}

void ConnectorDevice::Unassign(Tag connector) const {
  note(host::call_text("Unassign", connector));
  // A route ends at the component's ports, which the connector no longer has.
  for (const Tag device : electrical::AskConnectionDevices(connector)) {
    // Only routed devices need this, and the result of Unroute is dropped, so the loop goes on to
    // the next device whatever it returns.
    if (electrical::IsRouted(device)) static_cast<void>(electrical::Unroute(device));
  }
  // This has to stay after the loop, which deals with the routes while the connector still has its
  // assignment.
  electrical::UnassignConnector(connector);
}

std::vector<CharxMap> ConnectorDevice::AskPlacementCharacteristics(Tag connector) const {
  note(host::call_text("AskPlacementCharacteristics", connector));
  return ELEC_ask_placement_characteristics(connector);
}

PlacementLocation ConnectorDevice::AskPlacementLocation(Tag connector) const {
  note(host::call_text("AskPlacementLocation", connector));
  return ELEC_ask_placement_location(connector);
}

Tag ConnectorDevice::PlacePartAtLocation(Tag connector, const CharxMap& characteristics,
                                         Tag location) const {
  // The characteristics steer the placement but are not spelt in the note.
  note(host::call_text("PlacePartAtLocation", connector, location));
  return ELEC_place_part_at_location(connector, characteristics, location);
}

void ConnectorDeviceCollection::AutoAssign(Tag part, const Tags& connectors) const {
  note(host::call_text("AutoAssign", part, connectors));
  // The part serves the note alone, and what the automatic assignment returns is not reported to
  // the caller.
  static_cast<void>(ELEC_auto_assign_connectors(connectors));
}

}  // namespace VQOpen::Routing::Electrical
