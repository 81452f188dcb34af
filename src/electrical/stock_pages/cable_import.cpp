// The import of a cable part: the part is made the work part for a while, unannounced, its
// devices are walked for the cable at their top, and the part goes again.
#include "electrical/stock_pages/cable_import.h"

#include <optional>

#include "electrical/stock_pages/stock_fields.h"
#include "host/part/context.h"
#include "host/part/files.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/routing/part_library.h"
#include "host/system/guard.h"
#include "host/ui/messages.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;

constexpr const char* kNoFactor = "0.0";

struct CableStructure {
  Tag cable = kNullTag;  ///< the first top-level cable or shield
  bool loose_wire = false;
  bool wire_in_cable = false;
};

bool is_stock_device(Tag device) {
  return electrical::IsDeviceOfClass(device, DeviceClass::kWire) ||
         electrical::IsDeviceOfClass(device, DeviceClass::kCable);
}

std::string containing_cable_name(Tag device) {
  const Tag cable = ELEC_get_parent_cable_device(device);
  return cable ? ELEC_ask_device_name(cable) : "";
}

// The devices of the part, each before its members.
void walk(Tag device, Tags& devices) {
  devices.push_back(device);
  const Tag definition = ELEC_ask_item_definition(device);
  if (!ELEC_is_assembly_definition(definition)) return;
  for (const Tag member : ELEC_ask_assembly_members(definition)) walk(member, devices);
}

CableStructure structure_of(Tag data_root) {
  Tags devices;
  for (const Tag device : ELEC_ask_root_devices(data_root, electrical::ListType::kConnections)) {
    walk(device, devices);
  }
  CableStructure found;
  for (const Tag device : devices) {
    if (!is_stock_device(device)) continue;
    const bool top_level = containing_cable_name(device).empty();
    if (electrical::IsDeviceOfClass(device, DeviceClass::kCable)) {
      if (!top_level) continue;
      if (found.cable) break;
      found.cable = device;
    } else if (top_level) {
      found.loose_wire = true;
    } else {
      found.wire_in_cable = true;
    }
  }
  return found;
}

std::string text_characteristic(Tag device, const char* title) {
  return ROUTE_AskValueInCharx(ROUTE_AskAllCharx(device), title);
}

void fill_from_cable(Tag device, ROUTE_conn_wiz_cable_s& cable) {
  const Tags connections = electrical::GetLogicalConnections(device);
  cable.multiplier =
      connections.empty() ? kNoFactor : electrical::AskMultiplier(connections.front());
  cable.offset = connections.empty() ? kNoFactor : electrical::AskOffset(connections.front());
  cable.part_number = text_characteristic(device, charx_title::kPartNumber);
  cable.color = text_characteristic(device, "color");
  display_colour_from_name(cable.color, cable.display_color);
  const electrical::StockSize size = electrical::AskStockSize(device);
  cable.od = size.outer_diameter;
  cable.width = size.width;
  cable.height = size.height;
  cable.cover_thickness = size.cover_thickness;
  cable.wire_spacing = size.wire_spacing;
  cable.location = size.location;
  cable.cable_type = size.flat ? CableCrossSection::kFlat : CableCrossSection::kCircular;
}

void report_invalid_structure() {
  mtInformationDialog("Import Cable Part", {"Part Contains Invalid Cable Structure"});
}

CableImport read_cable_part(Tag part, ROUTE_conn_wiz_cable_s& cable) {
  const Tag data_root = ELEC_ask_data_root(part);
  if (!data_root) return CableImport::kNoElectricalData;
  const CableStructure structure = structure_of(data_root);
  if (structure.cable) {
    fill_from_cable(structure.cable, cable);
    if (structure.loose_wire) report_invalid_structure();
  } else if (structure.wire_in_cable) {
    report_invalid_structure();
  }
  return CableImport::kImported;
}

// Whether the session has the part already, and so keeps it after the import.
bool is_open(const std::string& part_name) {
  const Tag part = PART_ask_tag_of_filename(part_name);
  return part && !OM_is_stub(part);
}

// With the part as the work part for a while, unannounced, and the application view as it was.
CableImport read_quietly(Tag part, ROUTE_conn_wiz_cable_s& cable) {
  AppView* const view = ROUTE_ask_current_app_view();
  const ScopeExit restore_view{[view] { ROUTE_set_current_app_view(view); }};
  const QuietRootPart quietly{part};
  return read_cable_part(part, cable);
}

}  // namespace

CableImport route_conn_wiz_import_cable_part(ROUTE_conn_wiz_cable_s& cable) {
  const bool was_open = is_open(cable.part_name);
  const Tag part = ROUTE_LoadPartByCharx({{charx_title::kPartName, cable.part_name}});
  const Tag work_part = CONTEXT_ask_work_part();
  if (part == work_part) return CableImport::kIsWorkPart;
  const CableImport result = read_quietly(part, cable);
  // Only a part that this import brought into the session goes again, and never the work part.
  if (!was_open && part != CONTEXT_ask_work_part()) PART_unload(part);
  return result;
}
