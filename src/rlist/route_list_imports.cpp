// Import Route List File: the user picks a route-list file, from a file box or from the PDM
// system, and the route manager reads it into the work part; a file that does not import brings
// the choice back. The readers change nothing unless the whole file can be read.
#include <array>
#include <optional>
#include <string>

#include "enav/enav.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/routing/design_rules.h"
#include "host/routing/electrical/devices.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/file_box.h"
#include "host/ui/messages.h"
#include "rlist/file_exchange.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::ImportMode;
using electrical::ListType;

constexpr char kWarningTitle[] = "Route List File";
constexpr std::array<std::string_view, 4> kZeqxmlExtensions = {"xml", "XML", "zeqxml", "ZEQXML"};

// The text after the last "." of the file's own name; empty without one.
std::string extension_of(const std::string& file) {
  const std::size_t name_start = file.find_last_of("/\\");
  const std::size_t dot = file.rfind('.');
  if (dot == std::string::npos || (name_start != std::string::npos && dot < name_start)) return "";
  return file.substr(dot + 1);
}

bool is_zeqxml_file(const std::string& file) {
  return std::ranges::find(kZeqxmlExtensions, extension_of(file)) != kZeqxmlExtensions.end();
}

std::optional<std::string> choose_file(int list_type) {
  if (UI_RLIST_imports_from_pdm()) return UI_RLIST_select_pdm_view_file(list_type);
  const HostFileType type = list_type == static_cast<int>(ListType::kComponents)
                                ? HostFileType::kComponentList
                                : HostFileType::kConnectionList;
  return UI_create_filebox_of_type(type, "Select route list file", kWarningTitle, "");
}

ErrorCode import_file(const std::string& file, ImportMode mode, int list_type) {
  if (!is_zeqxml_file(file)) return UI_RLIST_import_legacy_file(mode, file, list_type);
  journaled<VQOpen::Routing::RouteManager>().ImportZeqxml(CONTEXT_ask_work_part(), file, mode);
  return ErrorCode::kOk;
}

void log_connectors_for_check() {
  const Tag root = ELEC_ask_data_root(CONTEXT_ask_work_part());
  if (!root) return;
  for (const Tag device : ELEC_ask_root_devices(root, ListType::kComponents)) {
    if (electrical::IsDeviceOfClass(device, electrical::DeviceClass::kConnector)) {
      KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(device);
    }
  }
}

// Until a file imports; false when the user gave up choosing.
bool import_chosen_file(ImportMode mode, int list_type) {
  while (const std::optional<std::string> file = choose_file(list_type)) {
    if (import_file(*file, mode, list_type) == ErrorCode::kOk) return true;
  }
  return false;
}

}  // namespace

void UI_RLIST_import_route_list_file(bool component_list, ImportMode mode) {
  const int list_type =
      static_cast<int>(component_list ? ListType::kComponents : ListType::kConnections);
  try {
    if (import_chosen_file(mode, list_type)) log_connectors_for_check();
  } catch (const KXS::Error::Exception& error) {
    if (error.ShouldRethrow()) throw;
    UI_RLIST_warn_of_exchange_error(error, kWarningTitle, "route_list_imports.cpp");
  }
}

ErrorCode UI_RLIST_import_legacy_file(ImportMode mode, const std::string& file_name,
                                      int list_type) {
  const KXS::ENAV_module_root* root = ENAV_ask_module_root();
  const std::string format = root ? root->GetImportFormat(list_type) : std::string{};
  const auto manager = journaled<VQOpen::Routing::RouteManager>();
  const Tag part = CONTEXT_ask_work_part();
  const ErrorCode result = list_type == static_cast<int>(ListType::kConnections)
                               ? manager.ImportConnectionList(part, file_name, mode, format)
                               : manager.ImportComponentList(part, file_name, mode, format);
  if (result == ErrorCode::kRlistNoFileFormat) {
    mtErrorDialog("Import Route List File", "Unable to define new connection list format.");
  }
  return result;
}
