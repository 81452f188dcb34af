// Connector devices from the component records of the wizards, and records from connectors.
#include <algorithm>
#include <cctype>

#include "electrical/component_record.h"
#include "framework/services/object_edits.h"
#include "host/journal/electrical.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/electrical/devices.h"
#include "host/ui/messages.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::ComponentType;
using electrical::DeviceClass;
using VQOpen::Routing::Electrical::ConnectorDevice;

// True for an empty name too. The unsigned char parameter matters: isspace is undefined for
// negative char values, which bytes beyond ASCII can be.
bool is_blank(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

// What the journaled creation takes for the component type: a splice is made as such.
int creation_kind_of(ComponentType type) {
  return type == ComponentType::kSplice ? electrical::kSpliceCreation : static_cast<int>(type);
}

void assign(Tag connector, Tag component) {
  if (RM_ask_entity_type(component) == EntityType::kGroup) {
    journaled<ConnectorDevice>().AssignPortGroup(connector, component);
  } else {
    journaled<ConnectorDevice>().AssignComponent(connector, component);
  }
}

// A connector that the model gives no type is a device when it has a device id alone, a
// connector when it has a connector id alone.
ComponentType type_from_ids(const ROUTE_conn_wiz_comp_s& record) {
  if (!record.unique_id.empty() && record.connector_id.empty()) return ComponentType::kDevice;
  if (record.unique_id.empty() && !record.connector_id.empty()) return ComponentType::kConnector;
  return ComponentType::kUnknown;
}

}  // namespace

// A blank name means no harness: the connector is then created with a null harness tag.
// UI_ELEC_harness_named() has no such check and would make a harness with the blank name.
Tag UI_ELEC_find_or_create_harness(const std::string& name) {
  return is_blank(name) ? kNullTag : UI_ELEC_harness_named(name);
}

Tag UI_ELEC_harness_named(const std::string& name) {
  // Only a name that finds no harness makes a new one in the work part; the name is set in a
  // second step, since the creation takes none.
  if (const Tag harness = ELEC_get_harness_device_from_name(name)) return harness;
  const Tag harness =
      journaled<VQOpen::Routing::Electrical::HarnessDeviceCollection>().CreateHarnessDevice(
          CONTEXT_ask_work_part());
  UI_ENAV_ja_set_object_name(harness, name);
  return harness;
}

// Says whether a connector may be created from the record: it needs at least one of the two ids,
// and the lookup must find nothing with the same ids and harness name. The user is told about
// missing ids only when the record has a pin name; otherwise, and for a duplicate, the answer is a
// silent false.
bool UI_ELEC_check_component_record(const ROUTE_conn_wiz_comp_s& record) {
  if (record.unique_id.empty() && record.connector_id.empty()) {
    if (!record.pin_name.empty()) {
      mtInformationDialog("Edit Component",
                          {"Device ID and Connector ID fields cannot both be empty."});
    }
    return false;
  }
  return ELEC_lookup_handles_by_comp_and_conn(record.unique_id, record.connector_id,
                                              record.fabrication)
      .empty();
}

Tag UI_ELEC_create_connector_from_record(ROUTE_conn_wiz_comp_s& record, bool assign_component) {
  // Checked first, so that a refused record makes no harness and keeps its old `connector`.
  if (!UI_ELEC_check_component_record(record)) return kNullTag;
  const Tag harness = UI_ELEC_find_or_create_harness(record.fabrication);
  const Tag connector =
      journaled<VQOpen::Routing::Electrical::ConnectorDeviceCollection>().CreateConnectorDevice(
          CONTEXT_ask_work_part(), harness, record.unique_id, record.connector_id,
          creation_kind_of(record.comp_type));
  if (connector) {
    journaled<VQOpen::Routing::SingleDevice>().SetPartName(connector, record.part_name);
    journaled<ConnectorDevice>().SetComponentName(connector, record.comp_name);
    if (assign_component && record.comp_tag) assign(connector, record.comp_tag);
  }
  // Stored even when the creation gave no connector, so the record then holds a null tag and not
  // an earlier connector.
  record.connector = connector;
  return connector;
}

void UI_ELEC_fill_component_record(Tag device, ROUTE_conn_wiz_comp_s& record) {
  // Another kind of device leaves the record untouched. For a connector, fields not set below,
  // such as comp_tag and pin_name, keep what they held.
  if (!electrical::IsDeviceOfClass(device, DeviceClass::kConnector)) return;
  record.connector = device;
  const Tag harness = UI_ELEC_ask_harness_of(device);
  record.fabrication = harness ? ELEC_ask_device_name(harness) : "";
  const CompConnName ids = ELEC_ask_comp_conn_name(device);
  record.unique_id = ids.device_id;
  record.connector_id = ids.connector_id;
  record.comp_type = electrical::AskComponentType(device);
  // Needs the two ids set above: with a unique_id of W1 and no connector_id the type becomes
  // kDevice, while with both ids it stays kUnknown.
  if (record.comp_type == ComponentType::kUnknown) record.comp_type = type_from_ids(record);
  const DeviceNames names = UI_ELEC_ask_device_names(device);
  record.part_name = names.part_name;
  record.comp_name = names.component_name;
}

Tag UI_ELEC_ask_harness_of(Tag device) {
  // Only the immediate parent is looked at; a connector whose parent is anything but a harness
  // yields a null tag.
  const Tag parent = ELEC_get_immediate_parent_device(device);
  return parent && electrical::IsDeviceOfClass(parent, DeviceClass::kHarness) ? parent : kNullTag;
}

DeviceNames UI_ELEC_ask_device_names(Tag device) {
  if (!electrical::IsDeviceOfClass(device, DeviceClass::kConnector)) return {};
  return {electrical::AskPartName(device), electrical::AskComponentName(device)};
}
