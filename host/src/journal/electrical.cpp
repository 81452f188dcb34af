// The journaled operations on electrical devices.
#include "host/journal/electrical.h"

#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/system/errors.h"
#include "journal/call_text.h"

namespace VQOpen::Routing::Electrical {

namespace model = KXS::Routing::Electrical;

Tag ConnectorDeviceCollection::CreateConnectorDevice(Tag part, Tag harness,
                                                     const std::string& device_id,
                                                     const std::string& connector_id,
                                                     int kind) const {
  // The string views refer to the caller's strings, which outlive the call, so nothing is copied
  // to pass them.
  note(host::journal_call("CreateConnectorDevice", part, harness, std::string_view{device_id},
                          std::string_view{connector_id}, kind));
  return model::CreateConnectorDevice(part, harness, device_id, connector_id, kind);
}

Tag HarnessDeviceCollection::CreateHarnessDevice(Tag part) const {
  note(host::journal_call("CreateHarnessDevice", part));
  // A harness is made by the general device function and told apart by its class, while connectors
  // have a creating function of their own.
  return model::ELEC_create_device(part, model::DeviceClass::kHarness, "");
}

void ConnectorDevice::SetComponentName(Tag connector, const std::string& name) const {
  note(host::journal_call("SetComponentName", connector, std::string_view{name}));
  // SetNames takes the part name and the component name together. The current part name is read
  // and handed back, or setting one name would overwrite the other.
  model::SetNames(connector, model::AskPartName(connector), name);
}

Tag ConnectorDevice::FindOrCreatePin(Tag connector, const std::string& name) const {
  note(host::journal_call("FindOrCreatePin", connector, std::string_view{name}));
  return model::FindOrCreatePin(connector, name);
}

void ConnectorDevice::AssignComponent(Tag connector, Tag component) const {
  note(host::journal_call("AssignComponent", connector, component));
  // The last argument records that the assignment was made by hand. The connector is marked as
  // placed only afterwards, so an assignment that raises leaves that mark alone.
  model::AssignConnector(connector, component, model::kAssignedManually);
  model::SetPlaced(connector, true);
}

void ConnectorDevice::AssignPortGroup(Tag connector, Tag port_group) const {
  note(host::journal_call("AssignPortGroup", connector, port_group));
  // The port group goes in where AssignComponent passes the component; the rest of the path is the
  // same.
  model::AssignConnector(connector, port_group, model::kAssignedManually);
  model::SetPlaced(connector, true);
}

void ConnectorDevice::Unassign(Tag connector) const {
  note(host::journal_call("Unassign", connector));
  // A route ends at the component's ports, which the connector no longer has.
  for (const Tag device : model::AskConnectionDevices(connector)) {
    // Devices without a route are passed over. The result of Unroute is dropped on purpose, so
    // nothing it returns holds up the unassignment.
    if (model::IsRouted(device)) static_cast<void>(model::Unroute(device));
  }
  model::UnassignConnector(connector);
}

std::vector<CharxMap> ConnectorDevice::AskPlacementCharacteristics(Tag connector) const {
  note(host::journal_call("AskPlacementCharacteristics", connector));
  // A query that is noted like the changing calls. PlacePartAtLocation takes one map of the type
  // returned here.
  return ELEC_ask_placement_characteristics(connector);
}

PlacementLocation ConnectorDevice::AskPlacementLocation(Tag connector) const {
  note(host::journal_call("AskPlacementLocation", connector));
  return ELEC_ask_placement_location(connector);
}

Tag ConnectorDevice::PlacePartAtLocation(Tag connector, const CharxMap& characteristics,
                                         Tag location) const {
  // The note spells the connector and the location; the characteristics are passed on without
  // being spelt.
  note(host::journal_call("PlacePartAtLocation", connector, location));
  return ELEC_place_part_at_location(connector, characteristics, location);
}

void ConnectorDeviceCollection::AutoAssign(Tag part, const Tags& connectors) const {
  note(host::journal_call("AutoAssign", part, connectors));
  // The part appears in the note only; the work depends on the list of connectors alone. The
  // result of the assignment is not passed to the caller.
  static_cast<void>(ELEC_auto_assign_connectors(connectors));
}

}  // namespace VQOpen::Routing::Electrical

namespace VQOpen::Routing {

KXS::Routing::Electrical::DeleteResult SingleDevice::Delete(Tag device) const {
  note(host::journal_call("Delete", device));
  // The caller gets the result of the deletion and has to look at it to learn the outcome.
  return KXS::Routing::Electrical::DeleteDevice(device);
}

int SingleDevice::ReleaseSplicePosition(Tag device) const {
  note(host::journal_call("ReleaseSplicePosition", device));
  return KXS::Routing::Electrical::ReleaseSplicePosition(device);
}

void SingleDevice::SetText(Tag device, const std::string& text) const {
  note(host::journal_call("SetText", device, std::string_view{text}));
  ELEC_set_device_text(device, text);
}

void SingleDevice::SetPartName(Tag device, const std::string& name) const {
  note(host::journal_call("SetPartName", device, std::string_view{name}));
  namespace model = KXS::Routing::Electrical;
  // The class is tested after the note, so a refused call still stands in the journal, but before
  // anything is changed.
  if (!model::IsDeviceOfClass(device, model::DeviceClass::kConnector)) {
    ERROR_raise(ErrorCode::kWrongObjectClass);
  }
  // The counterpart of SetComponentName: here the component name is read and handed back so that
  // it survives.
  model::SetNames(device, name, model::AskComponentName(device));
}

}  // namespace VQOpen::Routing
