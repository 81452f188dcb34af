// ZEQXML files: the electrical data of a part as XML, written and read back.
//
//   <zeqxml part="loom" new-ids="false">
//     <harness name="H1"/>
//     <component unique_id="J1" connector_id="" comp_type="3" part_name="" occur=""
//     fabrication="H1"/> <connection unique_id="W1" fabrication="H1" from_comp="J1" from_port="1"
//     ...>
//       <property title="COLOR" value="red"/>
//     </connection>
//   </zeqxml>
#include <pugixml.hpp>

#include "host/part/context.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/exchange.h"
#include "host/system/errors.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "routing/electrical/list_file_rows.h"
#include "routing/electrical/model.h"
#include "system/xml_file.h"

using namespace host::electrical;
namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;
using electrical::ListType;

namespace {

// Export writes the harnesses, connectors and electrical stock of a part as one XML tree, and
// import turns such a tree back into rows for the row importers. A device becomes an element with
// a fixed set of attributes plus a property child for each characteristic, and reading folds both
// into a single row. Import reads the whole file first, then handles harnesses, components and
// connections in that order inside one all-or-nothing step. The flag for new ids is shared state
// that export writes out.
constexpr char kRootElement[] = "zeqxml";
constexpr char kHarnessElement[] = "harness";
constexpr char kComponentElement[] = "component";
constexpr char kConnectionElement[] = "connection";
constexpr char kPropertyElement[] = "property";

// These names serve both to look up the device's properties and as attribute names in the file,
// written in this order.
const std::vector<std::string> kComponentFields = {"unique_id", "connector_id", "comp_type",
                                                   "part_name", "occur",        "fabrication"};
const std::vector<std::string> kConnectionFields = {"unique_id", "fabrication", "cable_id",
                                                    "from_comp", "from_port",   "to_comp",
                                                    "to_port",   "multiplier",  "offset"};

// Keeps its value from one export to the next until it is set again; import does not look at it.
bool create_new_ids = false;

void write_device(pugi::xml_node parent, const char* element, Tag device,
                  const std::vector<std::string>& fields) {
  pugi::xml_node node = parent.append_child(element);
  const CharxMap properties = ELEC_FlattenHandleProperties(device);
  for (const std::string& field : fields) {
    // A field that the device lacks is written as an empty attribute, so each element carries the
    // full set.
    const auto found = properties.find(field);
    node.append_attribute(field.c_str()) =
        found != properties.end() ? found->second.GetString().c_str() : "";
  }
  for (const auto& [title, value] : ROUTE_AskAllCharx(device)) {
    pugi::xml_node property = node.append_child(kPropertyElement);
    property.append_attribute("title") = title.c_str();
    property.append_attribute("value") = value.GetString().c_str();
  }
}

ListFileRow row_of(pugi::xml_node node) {
  ListFileRow row;
  for (const pugi::xml_attribute attribute : node.attributes()) {
    row.set(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node property : node.children(kPropertyElement)) {
    // A missing title or value reads as empty text, which is what pugixml gives for an absent
    // attribute.
    row.set(property.attribute("title").value(), property.attribute("value").value());
  }
  return row;
}

// Sorting the elements by kind lets import work in its own order, whatever their order in the
// file.
struct ZeqxmlContent {
  std::vector<std::string> harnesses;
  std::vector<ListFileRow> components;
  std::vector<ListFileRow> connections;
};

ZeqxmlContent read_content(const std::string& file) {
  const host::XmlFile xml{file, kRootElement};
  ZeqxmlContent content;
  for (const pugi::xml_node node : xml.root().children()) {
    // Comments and stray text between the elements are passed over.
    if (node.type() != pugi::node_element) continue;
    const std::string_view name = node.name();
    if (name == kHarnessElement) {
      content.harnesses.push_back(xml.text(node, "name"));
    } else if (name == kComponentElement) {
      content.components.push_back(row_of(node));
    } else if (name == kConnectionElement) {
      content.connections.push_back(row_of(node));
    } else {
      xml.refuse_element(node);
    }
  }
  return content;
}

}  // namespace

// Harnesses are not asked about, so a part with nothing but harnesses counts as having no data.
bool ROUTE_PartHasDataToExport(Tag part) {
  return !listed_devices(part, ListType::kComponents, DeviceClass::kConnector).empty() ||
         !listed_devices(part, ListType::kConnections, DeviceClass::kElectricalStock).empty();
}

namespace KXS::Routing::Electrical {

void ROUTE_zeqxml_set_create_new_marlistra_ids(bool create) { create_new_ids = create; }

void ROUTE_zeqxml_export_elec_data(Tag part, const std::string& file, const std::string& item,
                                   const std::string& revision) {
  // A null part means the work part. The part attribute is then left out, because the test below
  // looks at the argument and not at the source.
  const Tag source = part ? part : CONTEXT_ask_work_part();
  pugi::xml_document document;
  pugi::xml_node top = document.append_child(kRootElement);
  if (part) top.append_attribute("part") = om::label(part).c_str();
  if (!item.empty()) top.append_attribute("item") = item.c_str();
  if (!revision.empty()) top.append_attribute("revision") = revision.c_str();
  top.append_attribute("new-ids") = create_new_ids;
  for (const Tag harness : listed_devices(source, ListType::kConnections, DeviceClass::kHarness)) {
    top.append_child(kHarnessElement).append_attribute("name") =
        ELEC_ask_device_name(harness).c_str();
  }
  for (const Tag connector :
       listed_devices(source, ListType::kComponents, DeviceClass::kConnector)) {
    write_device(top, kComponentElement, connector, kComponentFields);
  }
  for (const Tag device :
       listed_devices(source, ListType::kConnections, DeviceClass::kElectricalStock)) {
    write_device(top, kConnectionElement, device, kConnectionFields);
  }
  if (!document.save_file(file.c_str())) {
    ERROR_raise(ErrorCode::kRlistCannotWriteFile, formatted("Cannot write %s", file));
  }
}

void ROUTE_zeqxml_import_elec_data(const std::string& file, ImportMode mode) {
  // Reading comes before the all-or-nothing step, so a file that cannot be read has changed
  // nothing.
  const ZeqxmlContent content = read_content(file);
  all_or_nothing([&] {
    // The data goes to the work part; the part named in the root element plays no role, as
    // read_content does not return it.
    const Tag part = CONTEXT_ask_work_part();
    for (const std::string& name : content.harnesses) {
      // A harness that exists already is kept, not made twice.
      if (!ELEC_get_harness_device_from_name(name)) {
        ELEC_create_device(part, DeviceClass::kHarness, name);
      }
    }
    import_component_rows(content.components, mode, file);
    import_connection_rows(content.connections, mode, file);
  });
}

}  // namespace KXS::Routing::Electrical
