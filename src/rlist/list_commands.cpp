// The list buttons' commands on the navigators' selections.
#include "rlist/list_commands.h"

#include <algorithm>
#include <iterator>

#include "electrical/delete_devices.h"
#include "enav/enav.h"
#include "rlist/list_properties.h"
#include "rlist/reports.h"
#include "rlist/stock_report.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;
using electrical::ListType;

// Passes a missing navigator on as a null tree list, so that selected_devices has a single pointer
// to test for both cases.
const KXS::TL_tree_list* tree_of(const KXS::ENAV_base* navigator) {
  return navigator ? navigator->GetTreeList() : nullptr;
}

// Any list type but kConnections reads the component navigator. A missing navigator or tree gives
// an empty set, and the commands below still hand that empty set on rather than stopping here.
Tags selected_devices(ListType list) {
  const KXS::ENAV_base* navigator = nullptr;
  if (list == ListType::kConnections) {
    navigator = ENAV_ask_connection_navigator();
  } else {
    navigator = ENAV_ask_component_navigator();
  }
  const KXS::TL_tree_list* tree = tree_of(navigator);
  return tree ? ENAV_ask_selected_devices(*tree) : Tags{};
}

Tags selected_stock_devices() {
  return UI_ELEC_keep_devices_of_class(selected_devices(ListType::kConnections),
                                       DeviceClass::kElectricalStock);
}

Tags selected_connectors() {
  return UI_ELEC_keep_devices_of_class(selected_devices(ListType::kComponents),
                                       DeviceClass::kConnector);
}

constexpr int kConnectionList = static_cast<int>(ListType::kConnections);
constexpr int kComponentList = static_cast<int>(ListType::kComponents);

}  // namespace

// Copies the matches one by one, so the order of the input and any repeated tags carry over. The
// input itself is left as it was.
Tags UI_ELEC_keep_devices_of_class(const Tags& devices, DeviceClass wanted) {
  Tags kept;
  std::ranges::copy_if(devices, std::back_inserter(kept), [wanted](Tag device) {
    return electrical::IsDeviceOfClass(device, wanted);
  });
  return kept;
}

void UI_ELEC_list_connections() { UI_RLIST_list_report(kConnectionList, selected_stock_devices()); }
void UI_ELEC_connection_status_report() {
  UI_RLIST_status_report(kConnectionList, selected_stock_devices());
}
void UI_ELEC_list_components() { UI_RLIST_list_report(kComponentList, selected_connectors()); }
void UI_ELEC_component_status_report() {
  UI_RLIST_status_report(kComponentList, selected_connectors());
}
void UI_ELEC_port_report() { UI_RLIST_port_report(selected_connectors()); }
void UI_ELEC_edit_cut_length() { rlist_edit_cut_length(selected_stock_devices()); }
void UI_ELEC_blank_objects() { rlist_blank_objects(selected_stock_devices()); }
// Unlike the commands above, the two deletions pass the list type alone; no selection is read or
// filtered here.
void UI_ELEC_delete_connections() { UI_ELEC_delete_devices(ListType::kConnections); }
void UI_ELEC_delete_components() { UI_ELEC_delete_devices(ListType::kComponents); }
void UI_ELEC_connection_stock_report() {
  // The fields must be taken from connections before it is moved into the dialog call. Were
  // offered() written inside that call, the order in which arguments are evaluated would be open,
  // and it could read an object already moved from.
  StockCharacteristics connections{selected_stock_devices()};
  const std::vector<UF_EPLIB_charx_s> fields =
      KXS::Routing::Routing_CopyUStringCharxMapToLegacy(connections.offered());
  UI_RLIST_stock_report_dialog(fields, std::move(connections));
}

void UI_ELEC_connection_list_properties() {
  if (const auto* navigator = ENAV_ask_connection_navigator()) UI_ENAV_list_properties(*navigator);
}

void UI_ELEC_component_list_properties() {
  if (const auto* navigator = ENAV_ask_component_navigator()) UI_ENAV_list_properties(*navigator);
}
