// A device's properties as the route list's fields see them.
#include <algorithm>

#include "host/routing/characteristics.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "routing/electrical/model.h"

using namespace host::electrical;
namespace electrical = KXS::Routing::Electrical;

namespace {

// Here unique_id is the device id, whereas stock and other devices give their name.
void add_connector_fields(const ConnectorDevice& connector, CharxMap& fields) {
  fields["unique_id"] = connector.device_id;
  fields["connector_id"] = connector.connector_id;
  fields["comp_type"] = connector.component_type;
  fields["part_name"] = connector.part_name;
  fields["occur"] = connector.component_name;
}

// The connector and pin at one end: "from" or "to".
void add_end_fields(const std::string& end, Tag pin, CharxMap& fields) {
  // A null pin, or a pin without a connector, still sets its fields, to empty text, so the keys
  // are the same for every stock device. For the end "from" they are from_comp, from_conn and
  // from_port.
  const Tag connector = pin ? electrical::AskPinConnector(pin) : kNullTag;
  fields[end + "_comp"] = connector ? electrical::AskDeviceId(connector) : "";
  fields[end + "_conn"] = connector ? electrical::AskConnectorId(connector) : "";
  fields[end + "_port"] = pin ? electrical::AskPinName(pin) : "";
}

void add_stock_fields(const ElectricalStockDevice& device, CharxMap& fields) {
  fields["unique_id"] = device.name;
  fields["length"] = device.length;
  fields["cut_length"] = device.cut_length;
  const Tag cable = ELEC_get_parent_cable_device(device.tag());
  fields["cable_id"] = cable ? ELEC_ask_device_name(cable) : "";
  // Only the first logical connection supplies the ends and the routing fields. Without one, both
  // pins are passed as null and all these fields come out empty.
  const Tag connection = host::first_of(electrical::GetLogicalConnections(device.tag()));
  add_end_fields("from", connection ? electrical::AskFromPin(connection) : kNullTag, fields);
  add_end_fields("to", connection ? electrical::AskToPin(connection) : kNullTag, fields);
  fields["routed"] = connection ? electrical::AskRouteLevel(connection) : "";
  fields["multiplier"] = connection ? electrical::AskMultiplier(connection) : "";
  fields["offset"] = connection ? electrical::AskOffset(connection) : "";
}

}  // namespace

CharxMap ELEC_FlattenHandleProperties(Tag device) {
  const auto& stored = om::read<SingleDevice>(device);
  // The characteristics go in first, so that a built-in field wins over a characteristic of the
  // same name: one called "length" on a wire is replaced by the stored length.
  CharxMap fields = ROUTE_AskAllCharx(device);
  if (const auto* connector = om::find<ConnectorDevice>(device)) {
    add_connector_fields(*connector, fields);
  } else if (const auto* stock = om::find<ElectricalStockDevice>(device)) {
    add_stock_fields(*stock, fields);
  } else {
    // Devices that are neither connectors nor stock have just their name to add.
    fields["unique_id"] = stored.name;
  }
  fields["fabrication"] = ELEC_ask_fabrication(device);
  return fields;
}

// The display object, if there is one, comes first. A connector adds its related devices for
// either list, while stock adds its logical connections for the connection list alone; in the
// component list, stock yields at most its display object.
Tags ELEC_collate_related_objects(ListType list, Tag device) {
  const auto& stored = om::read<SingleDevice>(device);
  Tags related;
  if (stored.display) related.push_back(stored.display);
  if (dynamic_cast<const ConnectorDevice*>(&stored)) {
    const Tags members = electrical::AskRelatedDevices(device);
    related.insert(related.end(), members.begin(), members.end());
  } else if (list == ListType::kConnections &&
             dynamic_cast<const ElectricalStockDevice*>(&stored)) {
    const Tags connections = electrical::GetLogicalConnections(device);
    related.insert(related.end(), connections.begin(), connections.end());
  }
  return related;
}
