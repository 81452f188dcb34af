// The navigators' exports: what is written, after the checks that every export shares.
#include "rlist/exchange_navigators.h"

#include "enav/enav.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/routing/electrical/exchange.h"
#include "host/routing/switches.h"
#include "host/system/clock.h"
#include "host/system/debug.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"
#include "host/ui/file_box.h"
#include "host/ui/file_dialog.h"
#include "host/ui/messages.h"
#include "host/ui/navigator_html.h"
#include "lumvar/electrical_exchange.h"
#include "rlist/exchange_export.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::ListType;

constexpr char kNavigatorContext[] = "RoutingUI::Electrial::Navigator::Utilities";

void print_timer(std::string_view operation, const ClockTimer& timer) {
  ERROR_lprintf(formatted("%s: %f seconds\n", operation, CLOCK_read_timer(timer)));
}

bool has_data_to_export() {
  if (ROUTE_PartHasDataToExport(CONTEXT_ask_work_part())) return true;
  UIFW_display_error(ErrorCode::kRouteNoDataToExport);
  return false;
}

const KXS::ENAV_base* navigator_of(ListType list) {
  if (list == ListType::kConnections) return ENAV_ask_connection_navigator();
  return ENAV_ask_component_navigator();
}

ListType list_of_type(int list_type) {
  if (list_type != static_cast<int>(ListType::kConnections) &&
      list_type != static_cast<int>(ListType::kComponents)) {
    ERROR_raise(ErrorCode::kRouteElecBadNavigatorType);
  }
  return static_cast<ListType>(list_type);
}

// The module root's connection navigator, which the exported functions read for both types.
const KXS::ENAV_connection_nav& connection_navigator() {
  const KXS::ENAV_module_root* root = ENAV_ask_module_root();
  if (!root) ERROR_raise(ErrorCode::kRouteElecNoModuleRoot);
  const KXS::ENAV_connection_nav* navigator = root->GetConnectionNavigator();
  if (!navigator) ERROR_raise(ErrorCode::kRouteElecNoConnectionNavigator);
  return *navigator;
}

}  // namespace

void UI_ENAV_export_all(ListType list) {
  if (!has_data_to_export()) return;
  UI_ELEC_export_route_list_file(list, {});
}

void UI_ENAV_export_selected(ListType list) {
  if (!has_data_to_export()) return;
  if (const KXS::ENAV_base* navigator = navigator_of(list)) {
    UI_ELEC_export_route_list_file(list, navigator->GetSelectedSingleDevices());
  }
}

void UI_ENAV_export_to_browser(ListType list) {
  if (!has_data_to_export()) return;
  const KXS::ENAV_base* navigator = navigator_of(list);
  if (!navigator) return;
  if (const KXS::TL_tree_list* tree = navigator->GetTreeList()) {
    NAV_output_html(*tree, navigator->Title());
  }
}

void UI_ENAV_export_ap212_xml() {
  if (!has_data_to_export()) return;
  const std::optional<std::string> file = BUI_create_filebox(
      "Route List Export in AP212 XML Format", "Select the AP212 XML output file");
  if (!file) return;
  // A file that could not be written must not look written.
  if (const ErrorCode result = RLIST_AP212_export_xml_file(*file); result != ErrorCode::kOk) {
    UIFW_display_error(result);
  }
}

void UI_ENAV_export_zeqxml() {
  if (!has_data_to_export()) return;
  const std::optional<std::string> file = BUI_create_filebox(
      "Routing Electrical Export in ZEQ XML Format", "Select the ZEQ XML output file");
  if (!file) return;
  mtStatusArea("Exporting Routing Data");
  if (UI_ELEC_route_list_file_exists(*file)) CFI_delete_file(*file, FileType::kZeqxml);
  const bool timed = DEBUG_ask_flag("ROUTE_zeqxml");
  const ClockTimer timer = CLOCK_create_timer();
  electrical::ROUTE_zeqxml_set_create_new_marlistra_ids(
      KXS::Routing::EnvironmentVariable::CreateNewMarlistraIDsDuringZEQXMLExport());
  electrical::ROUTE_zeqxml_export_elec_data(CONTEXT_ask_work_part(), *file, "", "");
  if (timed) print_timer("ROUTE_zeqxml_export_elec_data", timer);
  mtClearStatusArea();
}

void UI_ENAV_export_legacy_file(const std::string& file, int list_type) {
  const ListType list = list_of_type(list_type);
  const KXS::ENAV_connection_nav& navigator = connection_navigator();
  const Tags devices = navigator.GetSelectedSingleDevices();
  const std::string format = ENAV_ask_module_root()->GetExportFormat(list_type);
  const Tag part = CONTEXT_ask_work_part();
  const auto route_manager = journaled<VQOpen::Routing::RouteManager>();
  ErrorCode result = ErrorCode::kOk;
  if (!devices.empty()) {
    result = ELEC_export_legacy_file(file, list, devices, format);
  } else if (list == ListType::kConnections) {
    result = route_manager.ExportConnectionList(part, file, format);
  } else {
    result = route_manager.ExportComponentList(part, file, format);
  }
  if (result == ErrorCode::kRlistNoFileFormat) {
    const auto localized = [](const char* key, const char* english) {
      return KXS::System::L10N::Localize(key, english, kNavigatorContext);
    };
    ERROR_raise(result, formatted("%s :\n %s",
                                  localized("cannotExportToLegacyFileErrorMessage",
                                            "Cannot Export Selection to Legacy File."),
                                  localized("noRouteListFormatFoundErrorMessage",
                                            "Unable to find Route List export format.")));
  }
  // Any other failure of the writer is a failure of the export too.
  if (result != ErrorCode::kOk) ERROR_raise(result);
}

namespace KXS::RoutingUI::Electrical {

void UI_ENAV_export_elec_to_cmp_file(const char* file) {
  UI_ENAV_export_legacy_file(file ? file : "", static_cast<int>(ListType::kComponents));
}

bool UI_ENAV_hasSelectedNode(int navigator_type) {
  list_of_type(navigator_type);
  return !connection_navigator().GetSelectedSingleDevices().empty();
}

}  // namespace KXS::RoutingUI::Electrical
