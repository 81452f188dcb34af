// The elements of a part file that make electrical stock devices, as a cable part of the part
// library holds them:
//
//   <cable id="c" device="CAB1" od="6" cover-thickness="0.5"/>
//   <wire device="W1" in="c"/>
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/stock_lengths.h"
#include "part/part_file.h"

namespace host {
namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;

electrical::StockSize size_of(const PartElement& element) {
  electrical::StockSize size;
  size.outer_diameter = element.real("od", 0.0);
  size.flat = element.flag("flat");
  size.width = element.real("width", 0.0);
  size.height = element.real("height", 0.0);
  size.cover_thickness = element.real("cover-thickness", 0.0);
  size.wire_spacing = element.real("wire-spacing", 0.0);
  size.location = element.integer("location", 0);
  return size;
}

Tag read_device(const PartElement& element, DeviceClass kind) {
  const Tag device = electrical::ELEC_create_device(element.part(), kind, element.text("device"));
  if (element.has("in")) {
    ELEC_add_assembly_member(ELEC_ask_item_definition(element.object("in")), device);
  }
  electrical::SetStockSize(device, size_of(element));
  return device;
}

const PartElementReader kReaders[] = {
    {"cable", [](const PartElement& element) { return read_device(element, DeviceClass::kCable); }},
    {"shield",
     [](const PartElement& element) { return read_device(element, DeviceClass::kShield); }},
    {"wire", [](const PartElement& element) { return read_device(element, DeviceClass::kWire); }},
};

}  // namespace
}  // namespace host
