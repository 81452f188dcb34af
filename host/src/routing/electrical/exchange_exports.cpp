// The exports that nothing reads back: the routing netlist, the AP212 XML and the route manager's
// XML of a part's electrical data.
#include <fstream>
#include <pugixml.hpp>

#include "host/part/context.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/exchange.h"
#include "host/routing/electrical/splices.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/system/errors.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "routing/electrical/model.h"

using namespace host::electrical;
namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;
using electrical::ListType;

namespace {

// "J1.2", or empty for an end without a pin.
std::string pin_text(Tag pin) {
  if (!pin) return "";
  return electrical::AskDeviceId(electrical::AskPinConnector(pin)) + "." +
         electrical::AskPinName(pin);
}

Tags splices_of(Tag part) {
  Tags splices = listed_devices(part, ListType::kComponents, DeviceClass::kConnector);
  std::erase_if(splices, [](Tag connector) { return !electrical::IsSplice(connector); });
  return splices;
}

void save(const pugi::xml_document& document, const std::string& file) {
  if (!document.save_file(file.c_str())) {
    ERROR_raise(ErrorCode::kRlistCannotWriteFile, formatted("Cannot write %s", file));
  }
}

// The connectors and the connections between their pins, as both XML exports list them.
void write_connectivity(pugi::xml_node top, Tag part, const char* connector_element,
                        const char* connection_element) {
  for (const Tag connector : listed_devices(part, ListType::kComponents, DeviceClass::kConnector)) {
    pugi::xml_node node = top.append_child(connector_element);
    node.append_attribute("id") = electrical::AskDeviceId(connector).c_str();
    node.append_attribute("fabrication") = ELEC_ask_fabrication(connector).c_str();
  }
  for (const Tag device :
       listed_devices(part, ListType::kConnections, DeviceClass::kElectricalStock)) {
    for (const Tag connection : electrical::GetLogicalConnections(device)) {
      pugi::xml_node node = top.append_child(connection_element);
      node.append_attribute("id") = ELEC_ask_device_name(device).c_str();
      node.append_attribute("from") = pin_text(electrical::AskFromPin(connection)).c_str();
      node.append_attribute("to") = pin_text(electrical::AskToPin(connection)).c_str();
      node.append_attribute("length") = electrical::AskStockLength(device);
    }
  }
}

}  // namespace

bool KXS::Routing::Electrical::DoesPartHaveValidSplicesForExport(Tag part) {
  return !splices_of(part).empty();
}

void ROUTE_export_routing_netlist(Tag part, const std::string& file, bool with_splices) {
  std::ofstream out{file};
  if (!out) ERROR_raise(ErrorCode::kRlistCannotWriteFile, formatted("Cannot write %s", file));
  for (const Tag device :
       listed_devices(part, ListType::kConnections, DeviceClass::kElectricalStock)) {
    for (const Tag connection : electrical::GetLogicalConnections(device)) {
      out << ELEC_ask_device_name(device) << ": " << pin_text(electrical::AskFromPin(connection))
          << " - " << pin_text(electrical::AskToPin(connection)) << '\n';
    }
  }
  if (!with_splices) return;
  for (const Tag splice : splices_of(part)) {
    out << "splice " << electrical::AskDeviceId(splice) << '\n';
  }
}

ErrorCode RLIST_AP212_export_xml_file(const std::string& file) {
  pugi::xml_document document;
  pugi::xml_node top = document.append_child("ap212");
  write_connectivity(top, CONTEXT_ask_work_part(), "terminal_device", "wire");
  return document.save_file(file.c_str()) ? ErrorCode::kOk : ErrorCode::kRlistCannotWriteFile;
}

void ROUTE_export_xml_file(Tag part, const std::string& file) {
  pugi::xml_document document;
  pugi::xml_node top = document.append_child("routing_electrical");
  top.append_attribute("part") = om::label(part).c_str();
  write_connectivity(top, part, "connector", "connection");
  save(document, file);
}
