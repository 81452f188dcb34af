// Creating and editing connections from the wizards' records, and records from connections.
#include "electrical/connection_commit.h"

#include <cmath>

#include "electrical/component_record.h"
#include "electrical/harness_operations.h"
#include "electrical/reroute_connection.h"
#include "framework/services/object_edits.h"
#include "host/journal/electrical.h"
#include "host/journal/electrical_connections.h"
#include "host/journal/electrical_routing.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/legacy_characteristics.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/system/text.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;
using electrical::StockSize;
using JConnection = VQOpen::Routing::Electrical::Connection;
using JStockDevice = VQOpen::Routing::Electrical::ElectricalStockDevice;
using JDefinition = VQOpen::Routing::Electrical::ElectricalStockDefinition;

Tag first_of(const Tags& objects) { return objects.empty() ? kNullTag : objects.front(); }

// A shield counts as cable stock: its data is in the record's cable part, and it is written by the
// same function.
bool is_cable_stock(ConnectionStockType type) {
  return type == ConnectionStockType::kCable || type == ConnectionStockType::kShield;
}

// Lengths are compared within the host's tolerance, the limit itself included. With a tolerance of
// 0.01, 2.000 and 2.008 are the same and 2.000 and 2.020 differ. Comparing with 0.0 is how the
// code below asks whether a size is set.
bool same_length(double first, double second) {
  return std::abs(first - second) <= ROUTE_ask_length_tolerance();
}

std::string name_of(Tag device) { return device ? ELEC_ask_device_name(device) : ""; }

Tag connection_of(Tag device) { return first_of(electrical::GetLogicalConnections(device)); }

// Goes through all parents and not just the immediate one, so a wire inside a cable still finds
// the harness around the cable. Without a harness the result is the null tag, for which name_of
// gives an empty name.
Tag harness_of(Tag device) {
  for (const Tag parent : ELEC_get_all_parent_devices(device)) {
    if (electrical::IsDeviceOfClass(parent, DeviceClass::kHarness)) return parent;
  }
  return kNullTag;
}

// A connector that the record names is made where the record has none yet.
bool wants_new_connector(const ROUTE_conn_wiz_comp_s& record) {
  return !record.connector && (!record.unique_id.empty() || !record.connector_id.empty());
}

struct LogicalConnection {
  Tag connection = kNullTag;
  Tag stock_device = kNullTag;
};

// Makes the connection first, as the stock device is created from it, then gives both the same
// name and puts the lengths on the device. The stock type is tested before the ends: a cable with
// both ends on one connector gets a cable connection, and only the other types can become a
// jumper.
LogicalConnection UI_ELEC_create_logical_connection(const ROUTE_conn_wiz_data_s& record) {
  const Tag part = CONTEXT_ask_work_part();
  Tag connection = kNullTag;
  const ConnectionStockType type = record.connection.stock_type;
  if (type == ConnectionStockType::kCable) {
    connection =
        journaled<VQOpen::Routing::Electrical::CableConnectionCollection>().CreateCableConnection(
            part);
  } else if (type == ConnectionStockType::kShield) {
    connection =
        journaled<VQOpen::Routing::Electrical::CableConnectionCollection>().CreateShieldConnection(
            part);
  } else if (UI_ELEC_is_jumper_record(record)) {
    connection =
        journaled<VQOpen::Routing::Electrical::JumperConnectionCollection>().CreateConnection(part);
  } else {
    connection =
        journaled<VQOpen::Routing::Electrical::PathConnectionCollection>().CreateConnection(part);
  }
  const Tag device =
      journaled<VQOpen::Routing::ConnectivityDefinition>().CreateStockDevice(connection);
  UI_ENAV_ja_set_object_name(connection, record.connection.name);
  UI_ENAV_ja_set_object_name(device, record.connection.name);
  journaled<VQOpen::Routing::StockDevice>().SetLength(device, record.connection.length);
  journaled<JStockDevice>().SetCutLength(device, record.connection.cut_length);
  return {connection, device};
}

// A component already on the connector is taken off before the new one is assigned. A null
// component therefore just clears the connector.
void assign_component(Tag connector, Tag component) {
  const auto assigner = journaled<VQOpen::Routing::Electrical::ConnectorDevice>();
  if (ELEC_ask_display_tag(connector)) assigner.Unassign(connector);
  if (component) assigner.AssignComponent(connector, component);
}

// The connector that the record names: the one it holds, or found by its ids in the harness, then
// anywhere, or made. A host error leaves none.
Tag end_connector(Tag harness, ROUTE_conn_wiz_comp_s& record) {
  if (record.connector) return record.connector;
  const std::string harness_name = name_of(harness);
  try {
    Tags found =
        ELEC_lookup_handles_by_comp_and_conn(record.unique_id, record.connector_id, harness_name);
    // The wider search is needed only when the first one was limited to a harness. Without a
    // harness the first search already used an empty name, and a second would repeat it.
    if (found.empty() && !harness_name.empty()) {
      found = ELEC_lookup_handles_by_comp_and_conn(record.unique_id, record.connector_id, "");
    }
    if (!found.empty()) return found.front();
    // The new connector belongs in the connection's harness, so the name has to be in the record
    // before the connector is made from it.
    record.fabrication = harness_name;
    return UI_ELEC_create_connector_from_record(record, true);
  } catch (const KXS::Error::Exception&) {
    return kNullTag;
  }
}

// Turns one end of the record into a pin. An end without ids is open and gives the null tag, and
// so does an end whose connector can be neither found nor made. Otherwise the pin is found or made
// by its name on the connector.
Tag UI_ELEC_connection_end_pin(Tag harness, ROUTE_conn_wiz_comp_s& record) {
  if (record.unique_id.empty() && record.connector_id.empty()) return kNullTag;
  const Tag connector = end_connector(harness, record);
  if (!connector) return kNullTag;
  const Tag pin = journaled<VQOpen::Routing::Electrical::ConnectorDevice>().FindOrCreatePin(
      connector, record.pin_name);
  // Only a difference touches the assignment. A null comp_tag in the record differs from a
  // component in place, so it takes that component off.
  if (ELEC_ask_display_tag(connector) != record.comp_tag) {
    assign_component(connector, record.comp_tag);
  }
  return pin;
}

// Both pins are set each time, null ones too, so an end that was emptied in the wizard loses its
// former pin.
void UI_ELEC_set_connection_ends(Tag harness, Tag connection, ROUTE_conn_wiz_data_s& record) {
  journaled<JConnection>().SetFromPin(connection,
                                      UI_ELEC_connection_end_pin(harness, record.from_comp));
  journaled<JConnection>().SetToPin(connection,
                                    UI_ELEC_connection_end_pin(harness, record.to_comp));
}

void UI_ELEC_set_intermediate_pins(const std::string& harness_name, Tag connection,
                                   ROUTE_conn_wiz_data_s& record) {
  // The list is built anew in the record's order. Without the clearing, an edit would add the pins
  // to those already there and keep the ones that the user took out.
  journaled<JConnection>().ClearIntermediates(connection);
  for (ROUTE_conn_wiz_comp_s& intermediate : record.intermediates) {
    if (!intermediate.connector_id.empty()) {
      // The harness name must be set before both the creation and the lookup below, which reads
      // the same field. An intermediate without a connector id skips this step and is looked up
      // under the fabrication it came with.
      intermediate.fabrication = harness_name;
      UI_ELEC_create_connector_from_record(intermediate, true);
    }
    const Tag connector = first_of(ELEC_lookup_handles_by_comp_and_conn(
        intermediate.unique_id, intermediate.connector_id, intermediate.fabrication));
    // An intermediate whose connector isn't found is left out, and the rest keep their order.
    if (!connector) continue;
    const Tag pin = journaled<VQOpen::Routing::Electrical::ConnectorDevice>().FindOrCreatePin(
        connector, intermediate.pin_name);
    journaled<JConnection>().AddIntermediatePin(connection, pin);
  }
}

// Chooses the assembly that takes the new device: the selected device, or the harness when nothing
// is selected. A selected wire gives way to its immediate parent. With a wire in cable C1 the
// device joins C1; with a wire directly in harness H1 and H2 as the record's harness, it joins H2.
void UI_ELEC_add_to_parent_assembly(Tag device, Tag selected, Tag harness) {
  Tag parent = selected ? selected : harness;
  if (selected && electrical::IsDeviceOfClass(selected, DeviceClass::kWire)) {
    parent = ELEC_get_immediate_parent_device(selected);
    // A selected wire without a parent ends the search: the harness isn't tried in its place.
    if (!parent) return;
    if (electrical::IsDeviceOfClass(parent, DeviceClass::kHarness) && parent != harness) {
      parent = harness;
    }
  }
  // Reached with null when there is neither a selection nor a harness, or when the wire's harness
  // was replaced by a null one. The device then joins no assembly.
  if (!parent) return;
  journaled<VQOpen::Routing::AssemblyDefinition>().AddMember(ELEC_ask_item_definition(parent),
                                                             device);
}

// The type of an entry says which of its real, integer and text members holds the value, so only
// that one is read. Entries of other types are passed over.
void apply_further_characteristics(Tag device, const std::vector<UF_EPLIB_charx_s>& charx) {
  for (const UF_EPLIB_charx_s& entry : charx) {
    switch (entry.type) {
      case LegacyCharxType::kReal:
        journaled<VQOpen::Routing::ICharacteristic>().SetCharacteristic(device, entry.title,
                                                                        CharxValue{entry.real});
        break;
      case LegacyCharxType::kInteger:
        UI_ELEC_ja_set_integer_characteristic(device, entry.title, entry.integer);
        break;
      case LegacyCharxType::kString:
        UI_ELEC_ja_set_string_characteristic(device, entry.title, entry.text);
        break;
      default:
        break;
    }
  }
}

// Needs both the device and its connection, since size, part and colour go to the device while
// multiplier and offset go to the connection. If either is null, or the device is no cable,
// nothing is written.
void UI_ELEC_apply_cable_record(Tag device, Tag connection, const ROUTE_conn_wiz_cable_s& cable) {
  if (!device || !connection || !electrical::IsDeviceOfClass(device, DeviceClass::kCable)) return;
  // The free list goes first, so that the record's own fields are the later writes where both
  // cover the same value.
  apply_further_characteristics(device, cable.charx);
  const auto definition = journaled<JDefinition>();
  definition.SetOuterDiameter(device, cable.od);
  definition.SetFlat(device, cable.cable_type == CableCrossSection::kFlat);
  definition.SetWidth(device, cable.width);
  definition.SetHeight(device, cable.height);
  definition.SetCoverThickness(device, cable.cover_thickness);
  definition.SetWireSpacing(device, cable.wire_spacing);
  definition.SetLocation(device, cable.location);
  journaled<JStockDevice>().SetPartName(device, cable.part_name);
  journaled<JStockDevice>().SetPartNumber(device, cable.part_number);
  journaled<JStockDevice>().SetColor(device, cable.color);
  journaled<JStockDevice>().SetDisplayColor(device, cable.display_color);
  journaled<JConnection>().SetMultiplier(connection, cable.multiplier);
  journaled<JConnection>().SetOffset(connection, cable.offset);
  // The connection gets the colour as well, under the two titles that
  // UI_ELEC_ask_stock_charx_fields looks for when a record is filled again.
  UI_ELEC_ja_set_string_characteristic(connection, "color", cable.color);
  UI_ELEC_ja_set_integer_characteristic(connection, "color_rgb", cable.display_color);
}

// The counterpart for wires, with the same conditions and the same order of list before fields. A
// wire is described by gauge, type and outer diameter, and its colour is written to the device
// alone.
void UI_ELEC_apply_wire_record(Tag device, Tag connection, const ROUTE_conn_wiz_wire_s& wire) {
  if (!device || !connection || !electrical::IsDeviceOfClass(device, DeviceClass::kWire)) return;
  apply_further_characteristics(device, wire.charx);
  const auto definition = journaled<JDefinition>();
  definition.SetGauge(device, wire.gauge);
  definition.SetWireType(device, wire.type);
  definition.SetOuterDiameter(device, wire.od);
  // A wire's colour goes first, a cable's last.
  journaled<JStockDevice>().SetDisplayColor(device, wire.display_color);
  journaled<JStockDevice>().SetColor(device, wire.color);
  journaled<JStockDevice>().SetPartName(device, wire.part_name);
  journaled<JStockDevice>().SetPartNumber(device, wire.part_number);
  // The class is stored as a plain integer, which UI_ELEC_fill_wire_record casts back to
  // WireClass, so the enumeration's numbers must keep their meaning.
  UI_ELEC_ja_set_integer_characteristic(device, "class", static_cast<int>(wire.wire_class));
  journaled<JConnection>().SetMultiplier(connection, wire.multiplier);
  journaled<JConnection>().SetOffset(connection, wire.offset);
}

// The outer diameter decides first, and gauge and type count only while it is zero. With 2.0 on
// both sides, going from gauge 18 to 20 is no change of size; with 0.0 on both sides it is. Going
// from 0.0 to 2.0 is a change whatever the gauge.
bool wire_size_changed(Tag device, const ROUTE_conn_wiz_wire_s& wire) {
  const StockSize size = electrical::AskStockSize(device);
  if (!same_length(size.outer_diameter, wire.od)) return true;
  if (!same_length(size.outer_diameter, 0.0)) return false;
  return !same_length(size.gauge, wire.gauge) || size.wire_type != wire.type;
}

// Logs for update what the cable's stock members display, because their own data hasn't changed
// and nothing else here would mark them. Members that are no stock, or display nothing, are
// skipped.
void UI_ELEC_update_cable_members(Tag cable) {
  for (const Tag member : ELEC_ask_assembly_members(ELEC_ask_item_definition(cable))) {
    if (!electrical::IsDeviceOfClass(member, DeviceClass::kElectricalStock)) continue;
    if (const Tag assigned = ELEC_ask_display_tag(member)) {
      journaled<VQOpen::Update>().LogForUpdate(assigned);
    }
  }
}

// A cable that takes its size from its wires forgets it when one of them changes size.
void UI_ELEC_reset_parent_cable_sizes(Tag device) {
  // Climbs through cables nested in cables. One with a diameter of its own keeps its size, but the
  // climb goes on, since a cable further out may still take its size from its wires.
  for (Tag cable = ELEC_get_parent_cable_device(device); cable;
       cable = ELEC_get_parent_cable_device(cable)) {
    if (!same_length(electrical::AskStockSize(cable).outer_diameter, 0.0)) continue;
    KXS::Routing::ItemDefinition::SetDefiningVQObject(ELEC_ask_item_definition(cable), kNullTag);
    UI_ELEC_update_cable_members(cable);
  }
}

// Writes a length only when it differs beyond the tolerance, so an edit that leaves the lengths
// alone makes no journaled change for them.
void set_lengths(Tag device, const ROUTE_conn_wiz_conn_s& connection) {
  if (!same_length(electrical::AskStockLength(device), connection.length)) {
    journaled<VQOpen::Routing::StockDevice>().SetLength(device, connection.length);
  }
  if (!same_length(electrical::AskCutLength(device), connection.cut_length)) {
    journaled<JStockDevice>().SetCutLength(device, connection.cut_length);
  }
}

// The stock of an existing connection, by the record's stock type.
void apply_stock(Tag device, Tag connection, const ROUTE_conn_wiz_data_s& record) {
  const ConnectionStockType type = record.connection.stock_type;
  if (is_cable_stock(type)) {
    // An empty part name leaves the cable's present part in place. A named part is set before the
    // record is applied, so the record's sizes and colours are written after it.
    if (!record.cable.part_name.empty()) {
      journaled<VQOpen::Routing::Electrical::CableDevice>().SetCablePart(device,
                                                                         record.cable.part_name);
    }
    UI_ELEC_apply_cable_record(device, connection, record.cable);
  } else if (type == ConnectionStockType::kWire) {
    // The comparison must come before the record is applied: afterwards the device would hold the
    // new size, and the parent cables would not be reset.
    if (wire_size_changed(device, record.wire)) UI_ELEC_reset_parent_cable_sizes(device);
    UI_ELEC_apply_wire_record(device, connection, record.wire);
  }
}

// Returns the harness that the device ended up in, which the caller needs for the pins. The
// fabrication is taken by value because an empty one is replaced here by the view's default
// harness name.
Tag move_to_harness(Tag device, Tag connection, std::string fabrication) {
  // A routed connection is unrouted while it is still in its old harness, before the move.
  if (connection && electrical::IsRouted(device)) UI_ELEC_unroute_connections({device}, false);
  if (fabrication.empty()) {
    fabrication = ROUTE_ask_app_view_default_harness_name(ROUTE_ask_current_app_view());
  }
  const Tag harness = UI_ELEC_harness_named(fabrication);
  journaled<JStockDevice>().PutIntoHarness(device, harness);
  // The notice follows the move, when the device is already in its new harness.
  journaled<JStockDevice>().HarnessChanged(device);
  return harness;
}

// Reads the stock fields by title from the characteristics of the device and, if there is one, of
// the connection. An output whose title isn't found keeps the value it came with, so callers can
// pass in their defaults.
void UI_ELEC_ask_stock_charx_fields(Tag device, Tag connection, std::string& part_name,
                                    std::string& part_number, std::string& color,
                                    int& display_color, int* wire_class) {
  CharxMap fields = ROUTE_AskAllCharx(device);
  if (connection) fields.merge(ROUTE_AskAllCharx(connection));
  if (const CharxValue* value = ROUTE_FindByTitleInCharx(fields, "part_name")) {
    part_name = ROUTE_GetCharxValueStr(*value);
  }
  if (const CharxValue* value = ROUTE_FindByTitleInCharx(fields, "part_number")) {
    part_number = ROUTE_GetCharxValueStr(*value);
  }
  if (const CharxValue* value = ROUTE_FindByTitleInCharx(fields, "color")) {
    color = ROUTE_GetCharxValueStr(*value);
  }
  if (const CharxValue* value = ROUTE_FindByTitleInCharx(fields, "color_rgb")) {
    display_color = value->GetInteger();
  }
  // Cables have no class and pass a null pointer, so both the value and the pointer are tested.
  if (const CharxValue* value = ROUTE_FindByTitleInCharx(fields, "class"); value && wire_class) {
    *wire_class = value->GetInteger();
  }
}

// The device's characteristics that travel with its stock: all but the fields that the user added
// to the lists, the model's own fields among them all the same.
void fill_further_characteristics(Tag device, std::vector<UF_EPLIB_charx_s>& charx) {
  for (const auto& [title, value] : ROUTE_AskAllCharx(device)) {
    if (!ELEC_is_user_defined_name(title) || ELEC_is_system_field_name(title)) {
      // Entries are added to whatever the list holds, so filling the same record twice would
      // double them.
      charx.push_back(KXS::Routing::Routing_CopySingleCharacteristicToLegacy(title, value));
    }
  }
}

// The reverse of UI_ELEC_apply_cable_record. A device that is no cable leaves the record
// untouched, which lets UI_ELEC_fill_connection_record call this for every stock type but wire.
void UI_ELEC_fill_cable_record(Tag device, Tag connection, ROUTE_conn_wiz_cable_s& cable) {
  if (!electrical::IsDeviceOfClass(device, DeviceClass::kCable)) return;
  fill_further_characteristics(device, cable.charx);
  const StockSize size = electrical::AskStockSize(device);
  cable.cable_type = size.flat ? CableCrossSection::kFlat : CableCrossSection::kCircular;
  cable.od = size.outer_diameter;
  cable.width = size.width;
  cable.height = size.height;
  cable.cover_thickness = size.cover_thickness;
  cable.wire_spacing = size.wire_spacing;
  cable.location = size.location;
  // Multiplier and offset belong to the connection; without one the record keeps the values it
  // has.
  if (connection) {
    cable.multiplier = electrical::AskMultiplier(connection);
    cable.offset = electrical::AskOffset(connection);
  }
  UI_ELEC_ask_stock_charx_fields(device, connection, cable.part_name, cable.part_number,
                                 cable.color, cable.display_color, nullptr);
}

void UI_ELEC_fill_wire_record(Tag device, Tag connection, ROUTE_conn_wiz_wire_s& wire) {
  if (!electrical::IsDeviceOfClass(device, DeviceClass::kWire)) return;
  fill_further_characteristics(device, wire.charx);
  const StockSize size = electrical::AskStockSize(device);
  wire.gauge = size.gauge;
  wire.type = size.wire_type;
  wire.od = size.outer_diameter;
  if (connection) {
    wire.multiplier = electrical::AskMultiplier(connection);
    wire.offset = electrical::AskOffset(connection);
  }
  // The helper writes an int, so the class goes through a local one. It starts from the record's
  // present class, which therefore survives when the device has no "class" title.
  int wire_class = static_cast<int>(wire.wire_class);
  UI_ELEC_ask_stock_charx_fields(device, connection, wire.part_name, wire.part_number, wire.color,
                                 wire.display_color, &wire_class);
  wire.wire_class = static_cast<WireClass>(wire_class);
}

}  // namespace

// A jumper has both ends on one connector, so both ids must match while the pin names don't count.
// J1 pin 1 to J1 pin 4 is a jumper; J1 to J2 is not.
bool UI_ELEC_is_jumper_record(const ROUTE_conn_wiz_data_s& record) {
  return record.from_comp.unique_id == record.to_comp.unique_id &&
         record.from_comp.connector_id == record.to_comp.connector_id;
}

// Works from the outside in: connectors, the connection with its stock device, the place in the
// assembly, pins, stock and finally the route. Returns the new stock device. The record is not
// const because connectors made on the way write the harness name into it.
Tag UI_ELEC_create_connection_from_record(Tag selected_device, Tag harness,
                                          ROUTE_conn_wiz_data_s& record) {
  const std::string harness_name = name_of(harness);
  // Connectors that the ends name are made before the connection, so that they exist when
  // UI_ELEC_set_connection_ends resolves the ends.
  for (ROUTE_conn_wiz_comp_s* end : {&record.from_comp, &record.to_comp}) {
    if (!wants_new_connector(*end)) continue;
    end->fabrication = harness_name;
    UI_ELEC_create_connector_from_record(*end, true);
  }
  const auto [connection, device] = UI_ELEC_create_logical_connection(record);
  UI_ELEC_add_to_parent_assembly(device, selected_device, harness);
  if (connection) {
    UI_ELEC_set_intermediate_pins(harness_name, connection, record);
    UI_ELEC_set_connection_ends(harness, connection, record);
  }
  const ConnectionStockType type = record.connection.stock_type;
  if (is_cable_stock(type)) {
    UI_ELEC_apply_cable_record(device, connection, record.cable);
    if (!record.cable.part_name.empty()) {
      journaled<VQOpen::Routing::Electrical::CableDevice>().SetCablePart(device,
                                                                         record.cable.part_name);
    }
  } else if (type == ConnectionStockType::kWire) {
    UI_ELEC_apply_wire_record(device, connection, record.wire);
  }
  const bool pin_level = ROUTE_ask_app_view_auto_route_level_option(ROUTE_ask_current_app_view());
  // Routing comes last because it needs the finished ends and stock. The view's option chooses
  // between routing by pins and routing by components.
  UI_ELEC_auto_route_connections(pin_level ? RouteType::kAutoPin : RouteType::kAutoComponent,
                                 {device}, false);
  return device;
}

// Brings an existing connection into line with the record. The harness is settled first, since the
// pins are then looked up in it; name, lengths, pins and stock follow, and the reroute closes the
// edit.
void UI_ELEC_edit_connection_from_record(Tag device, Tag harness, ROUTE_conn_wiz_data_s& record) {
  std::string harness_name = name_of(harness);
  const Tag connection = connection_of(device);
  // Compares names, not tags. A device in H1 with "H2" in the record moves to H2, and one with an
  // empty name moves to the default harness. A device without a harness and an empty name match,
  // so it stays where it is.
  if (record.connection.fabrication != harness_name) {
    harness = move_to_harness(device, connection, record.connection.fabrication);
    // The name is read again from the harness itself, as an empty fabrication was replaced by the
    // default name during the move.
    harness_name = name_of(harness);
  }
  UI_ENAV_ja_set_object_name(device, record.connection.name);
  set_lengths(device, record.connection);
  // A device can lack a logical connection. It still gets its name, lengths and harness, but there
  // is nothing to hang pins on.
  if (connection) {
    UI_ELEC_set_intermediate_pins(harness_name, connection, record);
    UI_ENAV_ja_set_object_name(connection, record.connection.name);
    UI_ELEC_set_connection_ends(harness, connection, record);
  }
  apply_stock(device, connection, record);
  // The route is renewed whatever has changed, as ends, intermediates and stock all bear on it.
  UI_ENAV_reroute_connection(device);
}

// The part of an edit that Assign Stock needs: lengths and stock. Name, harness and pins are left
// alone, and only a connection that is already routed is rerouted, so assigning stock doesn't
// route one that wasn't.
void UI_ELEC_apply_stock_record(Tag device, const ROUTE_conn_wiz_data_s& record) {
  set_lengths(device, record.connection);
  const Tag connection = connection_of(device);
  apply_stock(device, connection, record);
  if (connection && electrical::IsRouted(device)) UI_ENAV_reroute_connection(device);
}

// Describes one end of a connection by its pin. The ids, names and type are cleared first, so a
// null pin returns with these blank and the type unknown, and nothing remains from an earlier pin.
void UI_ELEC_fill_component_record_from_pin(Tag pin, ROUTE_conn_wiz_comp_s& record) {
  record.unique_id.clear();
  record.connector_id.clear();
  record.pin_name.clear();
  record.part_name.clear();
  record.comp_name.clear();
  record.comp_type = electrical::ComponentType::kUnknown;
  if (!pin) return;
  record.pin_name = electrical::AskPinName(pin);
  record.connector = electrical::AskPinConnector(pin);
  // Filling the record from the connector overwrites fields that have to last. The copy is taken
  // after the pin name is set, so it holds the name that is put back below.
  const ROUTE_conn_wiz_comp_s kept = record;
  UI_ELEC_fill_component_record(record.connector, record);
  // The pin's record names the connector's ids alone, not its harness.
  record.fabrication = kept.fabrication;
  record.pin_name = kept.pin_name;
  record.comp_tag = record.connector ? ELEC_ask_display_tag(record.connector) : kNullTag;
}

// Reads a device and its connection into a record for the wizards, the way back from
// UI_ELEC_edit_connection_from_record. The stock type is settled first because it decides which
// stock part of the record is filled.
void UI_ELEC_fill_connection_record(Tag device, ROUTE_conn_wiz_data_s& record) {
  record.connection.fabrication = name_of(harness_of(device));
  record.connection.name = ELEC_ask_device_name(device);
  record.connection.length = electrical::AskStockLength(device);
  record.connection.cut_length = electrical::AskCutLength(device);
  // Shield is tested before cable, so a device that belongs to both classes is recorded as a
  // shield. A device of none of the three classes keeps the record's stock type.
  if (electrical::IsDeviceOfClass(device, DeviceClass::kShield)) {
    record.connection.stock_type = ConnectionStockType::kShield;
  } else if (electrical::IsDeviceOfClass(device, DeviceClass::kCable)) {
    record.connection.stock_type = ConnectionStockType::kCable;
  } else if (electrical::IsDeviceOfClass(device, DeviceClass::kWire)) {
    record.connection.stock_type = ConnectionStockType::kWire;
  }
  const Tag connection = connection_of(device);
  if (connection) {
    UI_ELEC_fill_component_record_from_pin(electrical::AskFromPin(connection), record.from_comp);
    UI_ELEC_fill_component_record_from_pin(electrical::AskToPin(connection), record.to_comp);
    // Emptied first, so that a record filled again doesn't collect the old intermediates beside
    // the new.
    record.intermediates.clear();
    for (const Tag pin : electrical::AskIntermediatePins(connection)) {
      // emplace_back adds an empty record and returns a reference to it, which is filled in place
      // in the order of the connection's pins.
      UI_ELEC_fill_component_record_from_pin(pin, record.intermediates.emplace_back());
    }
  }
  if (record.connection.stock_type == ConnectionStockType::kWire) {
    UI_ELEC_fill_wire_record(device, connection, record.wire);
  } else {
    UI_ELEC_fill_cable_record(device, connection, record.cable);
  }
}

// The caller owns the record and has to give it back through ROUTE_conn_wiz_data_free, as Edit
// Connection and Assign Stock do at the end of each pass.
ConnectionWizardHandle UI_ELEC_new_connection_record_from_device(Tag device) {
  ConnectionWizardHandle handle = ROUTE_conn_wiz_data_alloc();
  UI_ELEC_fill_connection_record(device, *handle);
  return handle;
}
