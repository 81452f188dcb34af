// The navigators' exports: what is written, after the checks that every export shares.
#include "rlist/exchange_navigators.h"

#include "enav/enav.h"
#include "framework/services/validation.h"
#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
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
#include "rlist/exchange_quorex.h"
#include "rlist/file_exchange.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::ListType;

constexpr char kNavigatorContext[] = "RoutingUI::Electrial::Navigator::Utilities";

void print_timer(std::string_view operation, const ClockTimer& timer) {
  ERROR_lprintf(formatted("%s: %f seconds\n", operation, CLOCK_read_timer(timer)));
}

// Shared guard of the menu exports. It shows the error itself, so a caller only has to return on
// false.
bool has_data_to_export() {
  if (ROUTE_PartHasDataToExport(CONTEXT_ask_work_part())) return true;
  UIFW_display_error(ErrorCode::kRouteNoDataToExport);
  return false;
}

// Any list other than connections gets the component navigator. The answer can be null, so callers
// test it before use.
const KXS::ENAV_base* navigator_of(ListType list) {
  if (list == ListType::kConnections) return ENAV_ask_connection_navigator();
  return ENAV_ask_component_navigator();
}

// Callers that pass the list as a plain integer come through here. The value is compared before
// the cast, so no ListType outside the two navigators' lists gets any further.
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

// What tells one import from another.
struct RouteListImport {
  electrical::ImportMode mode;
  const char* title_key;    // of the warning while Quorex is connected
  const char* refusal_key;  // of the refusal while the part holds Quorex bundles
  const char* english;      // of both
  std::string_view mark_name;
};

// Named apart because the update and the append both label their undo step with it.
constexpr char kImportUpdateMark[] = "Route List: Import Update";

constexpr RouteListImport kImportUpdate{electrical::ImportMode::kUpdate,
                                        "ImportUpdateBlockMsgTitle", "ImportUpdateNotSupportedMsg",
                                        "Import Update", kImportUpdateMark};
constexpr RouteListImport kImportMerge{electrical::ImportMode::kMerge, "ImportMergeBlockMsgTitle",
                                       "ImportMergeNotSupportedMsg", "Import Merge",
                                       "Route List: Import Merge"};
constexpr RouteListImport kImportAppend{electrical::ImportMode::kAppend,
                                        "ImportAppendBlockMsgTitle", "ImportAppendNotSupportedMsg",
                                        "Import Append", kImportUpdateMark};

std::string localized(const char* key, const char* english) {
  return KXS::System::L10N::Localize(key, english, kNavigatorContext);
}

// The error keeps its code but gains a text that names the undo step that could not be set.
MarkId set_import_mark(std::string_view name) {
  try {
    return journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, name);
  } catch (const KXS::Error::Exception& error) {
    ERROR_raise(error.askCode(), formatted("cannot set UNDO mark for %s", name));
  }
}

// An error is written to the log here and passed on once the mark has its importance back, so
// that the executor undoes the import.
void import_route_list(const RouteListImport& import, bool component_list) {
  // Both refusals come before the undo mark is set, so a refused import leaves no empty step in
  // the undo list.
  if (UI_ENAV_is_quorex_connected_mode()) {
    return UI_ENAV_warn_quorex_mode_on(localized(import.title_key, import.english));
  }
  if (!UI_ROUTE_check_quorex_bundle_stocks(localized(import.refusal_key, import.english))) return;
  const MarkId mark = set_import_mark(import.mark_name);
  // The scope object lives to the end of the function, also when the import throws, and gives the
  // mark its importance back when it is destroyed.
  const MarkImportanceScope importance{mark};
  try {
    UI_RLIST_import_route_list_file(component_list, import.mode);
    // The update runs inside the same try block as the import, so a failed update is logged and
    // passed on just like a failed import.
    journaled<VQOpen::Update>().DoUpdate(mark);
  } catch (const KXS::Error::Exception& error) {
    ERROR_lprintf(formatted("%s: %s\n", "exchange_navigators.cpp", error.what()));
    // Rethrows the same exception, so its code and type reach the executor unchanged.
    throw;
  } catch (const std::exception& failure) {
    // Failures of the standard library arrive here. They are converted to the host's own error
    // type, so callers have to deal with one kind of exception only.
    const KXS::Error::Severe error = KXS::Error::Severe::Convert(failure);
    ERROR_lprintf(formatted("%s: %s\n", "exchange_navigators.cpp", error.what()));
    throw error;
  }
}

}  // namespace

void UI_ENAV_import_update(bool component_list) {
  import_route_list(kImportUpdate, component_list);
}
void UI_ENAV_import_merge(bool component_list) { import_route_list(kImportMerge, component_list); }
void UI_ENAV_import_append(bool component_list) {
  import_route_list(kImportAppend, component_list);
}

// The empty device set is what asks the export dialog for the whole part.
void UI_ENAV_export_all(ListType list) {
  if (!has_data_to_export()) return;
  UI_ELEC_export_route_list_file(list, {});
}

void UI_ENAV_export_selected(ListType list) {
  if (!has_data_to_export()) return;
  if (const KXS::ENAV_base* navigator = navigator_of(list)) {
    // If the navigator is open but nothing is selected, the set is empty, and the export dialog
    // then treats the request as one for all of the data.
    UI_ELEC_export_route_list_file(list, navigator->GetSelectedSingleDevices());
  }
}

// Writes the navigator's tree as HTML under the navigator's title. A closed navigator, or one
// without a tree, ends the command without a message.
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
      "Route List Export in AP212 XML Format", "Select the AP212 XML output file", "*.xml");
  // No answer means that the user cancelled, which is not an error.
  if (!file) return;
  // A file that could not be written must not look written.
  if (const ErrorCode result = RLIST_AP212_export_xml_file(*file); result != ErrorCode::kOk) {
    UIFW_display_error(result);
  }
}

void UI_ENAV_export_zeqxml() {
  if (!has_data_to_export()) return;
  const std::optional<std::string> file = BUI_create_filebox(
      "Routing Electrical Export in ZEQ XML Format", "Select the ZEQ XML output file", "*.zeqxml");
  if (!file) return;
  mtStatusArea("Exporting Routing Data");
  // An existing file is removed first, so the export starts with no file of that name.
  if (UI_ELEC_route_list_file_exists(*file)) CFI_delete_file(*file, HostFileType::kZeqxml);
  const bool timed = DEBUG_ask_flag("ROUTE_zeqxml");
  // The timer is created whether or not timing is on; the debug flag only decides whether it is
  // printed.
  const ClockTimer timer = CLOCK_create_timer();
  // This command calls the exporter directly and not through the route manager, so it has to set
  // the option itself before it exports.
  electrical::ROUTE_zeqxml_set_create_new_marlistra_ids(
      KXS::Routing::EnvironmentVariable::CreateNewMarlistraIDsDuringZEQXMLExport());
  // The part is given here, and the item and revision texts stay empty. The PDM export of a
  // logical item does the reverse: a null part with both texts filled.
  electrical::ROUTE_zeqxml_export_elec_data(CONTEXT_ask_work_part(), *file, "", "");
  if (timed) print_timer("ROUTE_zeqxml_export_elec_data", timer);
  mtClearStatusArea();
}

void UI_ENAV_export_legacy_file(const std::string& file, int list_type) {
  // The type is checked before anything else, so a bad integer raises its own error even when no
  // module root exists.
  const ListType list = list_of_type(list_type);
  const KXS::ENAV_connection_nav& navigator = connection_navigator();
  // The selection comes from the connection navigator whichever list is written; list_type only
  // picks the format and the writer.
  const Tags devices = navigator.GetSelectedSingleDevices();
  // connection_navigator() has already raised if there is no module root, so the pointer can be
  // used here without a test. Moving this line above that call would lose the guarantee.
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
    // The missing format is raised with a text of two parts, what failed and why, and not shown in
    // a dialog, because this function reports to its caller through exceptions.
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
  // A null pointer becomes an empty name, since a std::string must not be built from null.
  UI_ENAV_export_legacy_file(file ? file : "", static_cast<int>(ListType::kComponents));
}

bool UI_ENAV_hasSelectedNode(int navigator_type) {
  // Called only for its check: a bad type raises. The converted value is dropped, because the
  // selection is read from the connection navigator for both types.
  list_of_type(navigator_type);
  return !connection_navigator().GetSelectedSingleDevices().empty();
}

}  // namespace KXS::RoutingUI::Electrical
