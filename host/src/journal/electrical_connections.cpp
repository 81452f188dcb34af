// The journaled operations that make and edit electrical connections and their stock devices.
#include "host/journal/electrical_connections.h"

#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/routing/electrical/stock_lengths.h"
#include "journal/call_text.h"

namespace {

namespace model = KXS::Routing::Electrical;
using model::ConnectionKind;

// The stand-in's connection comes with its stock device, which ConnectivityDefinition hands out.
Tag create_connection(Tag part, ConnectionKind kind) {
  // The create operations of the path, jumper and cable collections meet here and differ in the
  // kind they pass.
  return model::CreateConnection(part, kind, "");
}

// Changes one field of a stock size and keeps the rest. The size is read and written as a whole,
// so each setter has to start from the current values: setting the width to 4 on a size with a
// height of 2 leaves the height at 2.
template <class Change>
void change_size(Tag definition, Change change) {
  model::StockSize size = model::AskStockSize(definition);
  // `change` must take the size by reference, or its edit would be lost. It works on a local copy,
  // so nothing is stored if it raises.
  change(size);
  model::SetStockSize(definition, size);
}

}  // namespace

namespace VQOpen::Routing::Electrical {

Tag PathConnectionCollection::CreateConnection(Tag part) const {
  // As throughout these operations, the note comes before the work, so a call that raises is in
  // the journal too.
  note(host::journal_call("CreateConnection", part));
  return create_connection(part, ConnectionKind::kPath);
}

Tag JumperConnectionCollection::CreateConnection(Tag part) const {
  note(host::journal_call("CreateConnection", part));
  // The noted name is the same as for a path connection; the kind is what makes this one a jumper.
  return create_connection(part, ConnectionKind::kJumper);
}

Tag CableConnectionCollection::CreateCableConnection(Tag part) const {
  note(host::journal_call("CreateCableConnection", part));
  return create_connection(part, ConnectionKind::kCable);
}

Tag CableConnectionCollection::CreateShieldConnection(Tag part) const {
  note(host::journal_call("CreateShieldConnection", part));
  // Shields are made through the cable collection but have a kind of their own, so they can be
  // told from cables later.
  return create_connection(part, ConnectionKind::kShield);
}

void Connection::SetFromPin(Tag connection, Tag pin) const {
  note(host::journal_call("SetFromPin", connection, pin));
  // Creating a connection takes no pins. Its two ends arrive separately, through this call and
  // SetToPin.
  model::SetFromPin(connection, pin);
}

void Connection::SetToPin(Tag connection, Tag pin) const {
  note(host::journal_call("SetToPin", connection, pin));
  model::SetToPin(connection, pin);
}

void Connection::ClearIntermediates(Tag connection) const {
  note(host::journal_call("ClearIntermediates", connection));
  // Intermediate pins are added one at a time but removed all together, so replacing one of them
  // means clearing and adding the others again.
  model::ClearIntermediatePins(connection);
}

void Connection::AddIntermediatePin(Tag connection, Tag pin) const {
  note(host::journal_call("AddIntermediatePin", connection, pin));
  model::AddIntermediatePin(connection, pin);
}

void Connection::SetMultiplier(Tag connection, const std::string& text) const {
  note(host::journal_call("SetMultiplier", connection, std::string_view{text}));
  // The multiplier is handed over as text, as the offset is; nothing is parsed or converted here.
  model::SetMultiplier(connection, text);
}

void Connection::SetOffset(Tag connection, const std::string& text) const {
  note(host::journal_call("SetOffset", connection, std::string_view{text}));
  model::SetOffset(connection, text);
}

void ElectricalStockDevice::SetCutLength(Tag device, double cut_length) const {
  note(host::journal_call("SetCutLength", device, cut_length));
  model::SetCutLength(device, cut_length);
}

void ElectricalStockDevice::SetColor(Tag device, const std::string& color) const {
  note(host::journal_call("SetColor", device, std::string_view{color}));
  // The colour by name and the display colour are separate properties: this one is a string under
  // "color", the other an integer under "color_rgb".
  ELEC_set_device_property(device, "color", CharxValue{color});
}

void ElectricalStockDevice::SetDisplayColor(Tag device, int color) const {
  note(host::journal_call("SetDisplayColor", device, color));
  ELEC_set_device_property(device, "color_rgb", CharxValue{color});
}

void ElectricalStockDevice::SetPartName(Tag device, const std::string& name) const {
  note(host::journal_call("SetPartName", device, std::string_view{name}));
  // Unlike SingleDevice::SetPartName, this writes a property of the device and makes no test of
  // its class. The title has to match the spelling used wherever the property is read.
  ELEC_set_device_property(device, "part_name", CharxValue{name});
}

void ElectricalStockDevice::SetPartNumber(Tag device, const std::string& number) const {
  note(host::journal_call("SetPartNumber", device, std::string_view{number}));
  ELEC_set_device_property(device, "part_number", CharxValue{number});
}

void ElectricalStockDevice::PutIntoHarness(Tag device, Tag harness) const {
  note(host::journal_call("PutIntoHarness", device, harness));
  // Takes the device out of the harnesses that hold it before adding it to the new one, so that it
  // does not end up in two. Parents of other classes keep it: a device in a harness and a cable
  // leaves the harness and stays in the cable.
  for (const Tag parent : ELEC_get_all_parent_devices(device)) {
    if (model::IsDeviceOfClass(parent, model::DeviceClass::kHarness)) {
      // Membership is recorded on a parent's item definition, not on the parent device, so the
      // definition is looked up both for leaving and for joining.
      ELEC_remove_assembly_member(ELEC_ask_item_definition(parent), device);
    }
  }
  // If the device was already in this harness, the loop has just removed it, and this puts it
  // back.
  ELEC_add_assembly_member(ELEC_ask_item_definition(harness), device);
}

void ElectricalStockDevice::HarnessChanged(Tag device) const {
  note(host::journal_call("HarnessChanged", device));
}

void CableDevice::SetCablePart(Tag device, const std::string& part_name) const {
  note(host::journal_call("SetCablePart", device, std::string_view{part_name}));
}

void CableDevice::SetConduit(Tag device, const std::string& part_number) const {
  note(host::journal_call("SetConduit", device, std::string_view{part_number}));
  KXS::Routing::Electrical::SetConduitPartNumber(device, part_number);
}

void ElectricalStockDefinition::SetOuterDiameter(Tag definition, double value) const {
  note(host::journal_call("SetOuterDiameter", definition, value));
  // Capturing by reference is sound because change_size runs the lambda before it returns, while
  // `value` still exists. The setters below rely on the same.
  change_size(definition, [&](model::StockSize& size) { size.outer_diameter = value; });
}

void ElectricalStockDefinition::SetFlat(Tag definition, bool flat) const {
  note(host::journal_call("SetFlat", definition, flat));
  // Only the flag changes. The width, the height and the outer diameter keep their values,
  // whichever of them matter for the shape.
  change_size(definition, [&](model::StockSize& size) { size.flat = flat; });
}

void ElectricalStockDefinition::SetWidth(Tag definition, double value) const {
  note(host::journal_call("SetWidth", definition, value));
  // The width is stored whether or not the stock is marked as flat, so SetFlat may come before or
  // after.
  change_size(definition, [&](model::StockSize& size) { size.width = value; });
}

void ElectricalStockDefinition::SetHeight(Tag definition, double value) const {
  note(host::journal_call("SetHeight", definition, value));
  change_size(definition, [&](model::StockSize& size) { size.height = value; });
}

void ElectricalStockDefinition::SetGauge(Tag definition, double value) const {
  note(host::journal_call("SetGauge", definition, value));
  // The gauge is stored beside the diameter, and neither is worked out from the other here.
  change_size(definition, [&](model::StockSize& size) { size.gauge = value; });
}

void ElectricalStockDefinition::SetWireType(Tag definition, const std::string& type) const {
  note(host::journal_call("SetWireType", definition, std::string_view{type}));
  change_size(definition, [&](model::StockSize& size) { size.wire_type = type; });
}

void ElectricalStockDefinition::SetCoverThickness(Tag definition, double value) const {
  note(host::journal_call("SetCoverThickness", definition, value));
  // The cover has a field of its own; the outer diameter is not adjusted to it here.
  change_size(definition, [&](model::StockSize& size) { size.cover_thickness = value; });
}

void ElectricalStockDefinition::SetWireSpacing(Tag definition, double value) const {
  note(host::journal_call("SetWireSpacing", definition, value));
  change_size(definition, [&](model::StockSize& size) { size.wire_spacing = value; });
}

void ElectricalStockDefinition::SetLocation(Tag definition, int location) const {
  note(host::journal_call("SetLocation", definition, location));
  change_size(definition, [&](model::StockSize& size) { size.location = location; });
}

}  // namespace VQOpen::Routing::Electrical

namespace VQOpen::Routing {

Tag ConnectivityDefinition::CreateStockDevice(Tag connection) const {
  note(host::journal_call("CreateStockDevice", connection));
  // Asks for the stock device that the connection already has, so calling this again does not add
  // a second one.
  return KXS::Routing::Electrical::AskConnectionStockDevice(connection);
}

void AssemblyDefinition::AddMember(Tag definition, Tag device) const {
  note(host::journal_call("AddMember", definition, device));
  // The caller passes the definition itself, whereas PutIntoHarness looks it up from a device. The
  // device is not taken out of other assemblies first.
  ELEC_add_assembly_member(definition, device);
}

}  // namespace VQOpen::Routing
