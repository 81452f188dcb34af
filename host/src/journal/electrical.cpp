// The journaled operations on electrical devices.
#include "host/journal/electrical.h"

#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "journal/call_text.h"

namespace VQOpen::Routing::Electrical {

namespace model = KXS::Routing::Electrical;

Tag ConnectorDeviceCollection::CreateConnectorDevice(Tag part, Tag harness,
                                                     const std::string& device_id,
                                                     const std::string& connector_id,
                                                     int kind) const {
  note(host::call_text("CreateConnectorDevice", part, harness, std::string_view{device_id},
                       std::string_view{connector_id}, kind));
  return model::CreateConnectorDevice(part, harness, device_id, connector_id, kind);
}

Tag ConnectorDevice::FindOrCreatePin(Tag connector, const std::string& name) const {
  note(host::call_text("FindOrCreatePin", connector, std::string_view{name}));
  return model::FindOrCreatePin(connector, name);
}

}  // namespace VQOpen::Routing::Electrical

namespace VQOpen::Routing {

KXS::Routing::Electrical::DeleteResult SingleDevice::Delete(Tag device) const {
  note(host::call_text("Delete", device));
  return KXS::Routing::Electrical::DeleteDevice(device);
}

void SingleDevice::SetSplicePoint(Tag device, Tag splice_point) const {
  note(host::call_text("SetSplicePoint", device, splice_point));
  KXS::Routing::Electrical::LinkSplicePoint(device, splice_point);
}

int SingleDevice::ReleaseSplicePosition(Tag device) const {
  note(host::call_text("ReleaseSplicePosition", device));
  return KXS::Routing::Electrical::ReleaseSplicePosition(device);
}

void SingleDevice::SetText(Tag device, const std::string& text) const {
  note(host::call_text("SetText", device, std::string_view{text}));
  ELEC_set_device_text(device, text);
}

}  // namespace VQOpen::Routing
