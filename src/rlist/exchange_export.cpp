// Export Route List File: which writer serves which file type, and what is asked around it.
#include "rlist/exchange_export.h"

#include "enav/enav.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/routing/electrical/exchange.h"
#include "host/routing/electrical/splices.h"
#include "host/routing/switches.h"
#include "host/system/environment.h"
#include "host/system/errors.h"
#include "host/system/file_names.h"
#include "host/system/text.h"
#include "host/ui/file_dialog.h"
#include "host/ui/messages.h"
#include "host/ui/part_saving.h"
#include "rlist/file_exchange.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::ListType;
using VQOpen::Routing::RouteManager;

constexpr char kTitle[] = "Export Route List File";
constexpr char kExportContext[] = "RoutingUI::Electrial::Export";
constexpr char kUtilitiesContext[] = "RoutingUI::Electrial::Utilities";
const MessageButtons kYesNo = {{"&Yes", Response::kYes}, {"&No", Response::kNo}};

// kAskAgain opens the file dialog once more; kDone ends the loop, both after a written file and
// after the user has given up.
enum class Outcome { kAskAgain, kDone };

RouteManager route_manager() { return journaled<RouteManager>(); }

// Without a module root the format is empty, and the writer is still called with it.
std::string export_format(ListType list) {
  const KXS::ENAV_module_root* root = ENAV_ask_module_root();
  return root ? root->GetExportFormat(static_cast<int>(list)) : std::string{};
}

bool may_overwrite() {
  return mtWarningDialog("Route List File",
                         {"The selected route list file already exists.",
                          "Do you want to overwrite this file?"},
                         kYesNo) == Response::kYes;
}

// Only a legacy file can hold a selection; the other types hold all of the part.
bool may_export_all(const Tags& devices) {
  // With no devices the whole part is wanted anyway, so there is nothing to ask.
  if (devices.empty()) return true;
  return mtWarningDialog("Export All Route List Data",
                         {"Exporting selected items requires output to a legacy format.  "
                          "Continuing will result in exporting all Routing data.",
                          "Do you want to continue?"},
                         kYesNo) == Response::kYes;
}

// One choice writes two files: the ZEQXML file, then a routing netlist beside it. A "No" to
// exporting everything gives kDone, so the file dialog does not come back.
Outcome export_zeqxml(const std::string& typed_name, const std::string& file, const Tags& devices) {
  if (!may_export_all(devices)) return Outcome::kDone;
  UI_ELEC_export_zeqxml_file(file);
  // The netlist takes its name from what was typed, with a ZEQXML extension removed first. Typing
  // "a.zeqxml" thus gives "a" plus the netlist's extension, and not both extensions in a row.
  const std::string netlist = CFI_add_extension(
      CFI_remove_extension(typed_name, HostFileType::kZeqxml), HostFileType::kRoutingNetlist);
  UI_ELEC_export_routing_netlist(netlist);
  return Outcome::kDone;
}

// One turn of the dialog: the type is settled first, then the full file name, then the overwrite
// question, and only then does a writer run. Each step needs the one before it.
Outcome export_chosen_file(ListType list, const Tags& devices) {
  const std::optional<FileDialogAnswer> answer = BUI_create_file_dialog(
      list == ListType::kComponents ? HostFileType::kComponentList : HostFileType::kConnectionList,
      "Select route list file", kTitle, "");
  if (!answer) return Outcome::kDone;
  // A type picked in the dialog is taken as it is. Under "any file" the name has to tell the type,
  // and a type that no case below handles ends in the default case, which asks for a valid
  // extension.
  const HostFileType type =
      answer->type == HostFileType::kAnyFile ? CFI_get_file_type(answer->file_name) : answer->type;
  const std::string file = CFI_add_extension(answer->file_name, type);
  // The check needs the name with its extension: if "a" was typed for an XML file, it is the
  // completed name that could already exist. "No" brings the dialog back so that another name can
  // be given.
  if (UI_ELEC_route_list_file_exists(file) && !may_overwrite()) return Outcome::kAskAgain;
  switch (type) {
    case HostFileType::kZeqxml:
      return export_zeqxml(answer->file_name, file, devices);
    case HostFileType::kXml:
      if (may_export_all(devices)) UI_ELEC_export_xml_file(file);
      return Outcome::kDone;
    case HostFileType::kConnectionListFile:
    case HostFileType::kComponentListFile:
      // Any result but kOk brings the dialog back, so that the user can choose another file or
      // cancel.
      return UI_ELEC_export_legacy_route_list(file, list, devices) == ErrorCode::kOk
                 ? Outcome::kDone
                 : Outcome::kAskAgain;
    default:
      mtErrorDialog(kTitle, "Please add a valid file extension to the file name.");
      return Outcome::kAskAgain;
  }
}

}  // namespace

void UI_ELEC_export_route_list_file(ListType list, const Tags& devices) {
  try {
    // The body is empty because the condition does the work: each test is one complete round of
    // dialog and export.
    while (export_chosen_file(list, devices) == Outcome::kAskAgain) {
    }
  } catch (const KXS::Error::Exception& error) {
    // An exception has already left the loop, so the dialog does not return after the warning.
    // Errors marked for rethrowing go on to the caller.
    if (error.ShouldRethrow()) throw;
    UI_RLIST_warn_of_exchange_error(error, kTitle, "exchange_export.cpp");
  }
}

// Selected devices go to the legacy file writer for either list. Without a selection the route
// manager writes the whole part, with one method for connections and another for components. The
// result is returned even after the message, because the dialog loop depends on it.
ErrorCode UI_ELEC_export_legacy_route_list(const std::string& file, ListType list,
                                           const Tags& devices) {
  const std::string format = export_format(list);
  const Tag part = CONTEXT_ask_work_part();
  ErrorCode result = ErrorCode::kOk;
  if (!devices.empty()) {
    result = ELEC_export_legacy_file(file, list, devices, format);
  } else if (list == ListType::kConnections) {
    result = route_manager().ExportConnectionList(part, file, format);
  } else {
    result = route_manager().ExportComponentList(part, file, format);
  }
  if (result == ErrorCode::kRlistNoFileFormat) {
    mtErrorDialog(kTitle, "Unable to find Route List export format.");
  }
  return result;
}

void UI_ELEC_export_zeqxml_file(const std::string& file) {
  // The PDM export switches this setting on and leaves it on, so it is set from the environment
  // again before the export reads it.
  electrical::ROUTE_zeqxml_set_create_new_marlistra_ids(
      KXS::Routing::EnvironmentVariable::CreateNewMarlistraIDsDuringZEQXMLExport());
  route_manager().ExportZeqxml(CONTEXT_ask_work_part(), file);
  UI_ELEC_ask_save_after_zeqxml_export();
}

void UI_ELEC_export_xml_file(const std::string& file) {
  route_manager().ExportXml(CONTEXT_ask_work_part(), file);
}

// Removes an older netlist of that name, writes the pin-to-pin netlist of the work part, and then
// tells the user if splices were left out.
void UI_ELEC_export_routing_netlist(const std::string& file) {
  if (UI_ELEC_route_list_file_exists(file)) CFI_delete_file(file, HostFileType::kRoutingNetlist);
  const Tag part = CONTEXT_ask_work_part();
  route_manager().ExportRoutingNetlist(part, VQOpen::Routing::NetlistKind::kPinToPin, file);
  // A customer default that is not set counts as disabled, so the warning below can appear for it
  // too.
  const bool exports_splices =
      ask_customer_default_bool("RTE_ElectricalExportZEQXMLUnusedTopology").value_or(false);
  // The warning needs both conditions: the default is off and the part has valid splices. A part
  // without such splices loses nothing, so it gets no message.
  if (exports_splices || !electrical::DoesPartHaveValidSplicesForExport(part)) return;
  MT_user_controlled_message(
      "CannotExportSplicesWarningMsg", MessageType::kWarning,
      KXS::System::L10N::Localize("ExportTitle", "Export", kExportContext),
      KXS::System::L10N::Localize(
          "CannotExportSplicesMsg",
          "Splice information will not be included in the routing netlist because the Export "
          "ZEQ XML Unused Topology Customer Default is disabled.",
          kExportContext));
}

bool UI_ELEC_route_list_file_exists(const std::string& file) {
  // An empty name answers false without asking the file layer.
  return !file.empty() && CFI_file_exists(file);
}

void UI_ELEC_ask_save_after_zeqxml_export() {
  const Response answer = MT_user_controlled_message(
      "SaveZEQXMLFile", MessageType::kWarning,
      KXS::System::L10N::Localize("SavePartOnZEQXMLExportMsgTitle", "Export ZEQXML File",
                                  kUtilitiesContext),
      ERROR_decode_translated(ErrorCode::kRouteSaveAfterZeqxmlExport), kYesNo);
  // Only an explicit "Yes" goes on to save; any other answer leaves the part as it is.
  if (answer != Response::kYes) return;
  const Tag part = CONTEXT_ask_work_part();
  // The name templates dialog comes before the save, and cancelling it gives up the save as well.
  if (UI_PART_name_templates_dialog(part, PartNameTemplates::kSaveWorkPart) == Response::kCancel) {
    return;
  }
  bui_Part_Save();
}
