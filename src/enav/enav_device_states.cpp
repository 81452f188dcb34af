// The states of the devices that the navigators' rows show.
#include "enav/enav_device_states.h"

#include <string>

#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/splices.h"

namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;
using KXS::DeviceState;
using KXS::ElectricalList;

namespace {

Tag first_connection(Tag device) {
  const Tags connections = electrical::GetLogicalConnections(device);
  return connections.empty() ? kNullTag : connections.front();
}

DeviceState state_of_route_level(const std::string& level) {
  if (level == electrical::kRoutedAtPins) return DeviceState::kRoutedAtPins;
  if (level == electrical::kRoutedAtComponents) return DeviceState::kRoutedAtComponents;
  if (level == electrical::kRoutedMixed) return DeviceState::kRoutedMixed;
  if (level == electrical::kRoutedPartially) return DeviceState::kRoutedPartially;
  return DeviceState::kNone;
}

bool is_cable(Tag device) { return electrical::IsDeviceOfClass(device, DeviceClass::kCable); }

}  // namespace

DeviceState ENAV_ask_device_state(ElectricalList list, Tag device) {
  return ENAV_ask_device_state_with(list, device, ENAV_ask_assembly_state);
}

DeviceState ENAV_ask_device_state_with(ElectricalList list, Tag device,
                                       AssemblyStateQuery assembly_state) {
  if (device == kNullTag) return DeviceState::kNone;
  const Tag definition = ELEC_ask_item_definition(device);
  if (definition == kNullTag) return DeviceState::kNone;
  if (ELEC_is_assembly_definition(definition)) {
    if (is_cable(device)) {
      const DeviceState own = ENAV_ask_stock_device_state(device);
      if (own != DeviceState::kNone) return own;
    }
    return assembly_state(list, definition);
  }
  if (list == ElectricalList::kConnections &&
      electrical::IsDeviceOfClass(device, DeviceClass::kWire)) {
    return ENAV_ask_stock_device_state(device);
  }
  if (list == ElectricalList::kComponents &&
      electrical::IsDeviceOfClass(device, DeviceClass::kConnector)) {
    return ENAV_ask_connector_state(device);
  }
  return DeviceState::kNone;
}

DeviceState ENAV_ask_stock_device_state(Tag device) {
  const Tag connection = first_connection(device);
  if (ELEC_ask_display_tag(device) == kNullTag) {
    return connection != kNullTag && electrical::Connection::IsExternallyRouted(connection)
               ? DeviceState::kExternallyRouted
               : DeviceState::kNone;
  }
  if (connection == kNullTag) return DeviceState::kRealised;
  return state_of_route_level(electrical::AskRouteLevel(connection));
}

DeviceState ENAV_ask_connector_state(Tag device) {
  const Tag display = ELEC_ask_display_tag(device);
  if (display != kNullTag && electrical::IsSpliceOrphan(display)) return DeviceState::kOrphanSplice;
  if (ELEC_ask_device_text(device) == electrical::kPlacedText) return DeviceState::kPlaced;
  return display != kNullTag ? DeviceState::kRealised : DeviceState::kNone;
}

DeviceState ENAV_ask_assembly_state(ElectricalList list, Tag definition) {
  bool any_considered = false;
  bool all_done = false;
  for (const Tag member : ELEC_ask_assembly_members(definition)) {
    if (!ELEC_is_valid_display_handle(member, list)) continue;
    const bool done = ENAV_ask_device_state(list, member) != DeviceState::kNone;
    if (any_considered && done != all_done) return DeviceState::kNone;
    any_considered = true;
    all_done = done;
  }
  if (!any_considered || !all_done) return DeviceState::kNone;
  return list == ElectricalList::kConnections ? DeviceState::kConnectionMembersDone
                                              : DeviceState::kComponentMembersDone;
}
