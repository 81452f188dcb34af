// Import Runs: the user chooses a folder, which becomes the working folder, or with the PDM system
// an item revision, and the route manager reads the run files there into the work part.
#include "runs/import_runs.h"

#include "host/journal/journal.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/siblings/pdm_file_select.h"
#include "host/system/errors.h"
#include "host/system/file_names.h"
#include "host/system/runtime_environment.h"
#include "host/system/text.h"
#include "host/ui/file_box.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"

namespace {

namespace DataManagement = KXS::DataManagement;
namespace FileSelectManager = DataManagement::Application::FileSelectManager;

constexpr int kFolderExists = 0;
// BrowseForXmlItemRevision hands these two values on to its callers, and the header documents them
// as numbers, so they cannot be renumbered here alone.
constexpr int kOk = -2;
constexpr int kCancel = -3;
// The PDM dialog's mode in which one object is chosen.
constexpr int kChooseOneObject = 3;
constexpr char kFileSelectDialog[] = "KXS::PdmUI::UicompFileSelectWithContext";

// The status line says what is going on while the runs are read, and is cleared on every way out.
class ImportStatus {
 public:
  ImportStatus() = default;
  // A copy would clear the status line when it was destroyed, while the import announced by the
  // first object could still be running.
  ImportStatus(const ImportStatus&) = delete;
  // Clearing in the destructor covers the normal end, the early return after a cancel and an
  // exception from the import. In the last case unwinding clears the line before
  // UI_RUN_NAV_import_runs shows its error.
  ~ImportStatus() { mtClearStatusArea(); }

  void importing() const { mtStatusArea("Importing Runs"); }
};

DataManagement::FileSelectContext browser_context(KXS::RoutingUI::XmlBrowserType type) {
  using DataManagement::DatabaseObjectClass::kItem;
  using DataManagement::DatabaseObjectClass::kItemRevision;
  // Any type other than kImportRuns takes the compare folder, here and in remember_folder, so a
  // new browser type needs a branch in both.
  const bool importing = type == KXS::RoutingUI::XmlBrowserType::kImportRuns;
  return {.title = nat110("Select item revision or document revision"),
          .cue = nat110("Select item revision or document revision containing run XMLs"),
          .mode = kChooseOneObject,
          .filter = {{kItem, {"Item", "Document"}},
                     {kItemRevision, {"ItemRevision", "DocumentRevision"}}},
          .folder = importing ? FileSelectManager::GetImportRunsFolderPath()
                              : FileSelectManager::GetCompareRunsFolderPath()};
}

void remember_folder(KXS::RoutingUI::XmlBrowserType type, const std::string& folder) {
  const std::string full = FileSelectManager::AddHomeToFolderPath(folder);
  if (type == KXS::RoutingUI::XmlBrowserType::kImportRuns) {
    FileSelectManager::SetImportRunsFolderPath(full);
  } else {
    FileSelectManager::SetCompareRunsFolderPath(full);
  }
}

}  // namespace

// OK without a chosen object is no choice either.
int KXS::RoutingUI::BrowseForXmlItemRevision(std::string& item, std::string& revision,
                                             XmlBrowserType type) {
  DataManagement::FileSelectContext context = browser_context(type);
  // The choice and the folder come back in the same context object that went in. Result codes
  // other than kOk pass through to the caller unchanged.
  int result = PDMUI_invoke_modal_dialog(kFileSelectDialog, context);
  if (result == kOk && !context.chosen) result = kCancel;
  if (result == kOk) {
    item = context.chosen->item_id;
    revision = context.chosen->revision_id;
    // Both strings are already written at this point: choosing an item without a revision fills
    // `item`, leaves `revision` empty and still gives kCancel. Callers must go by the result, not
    // by the strings.
    if (revision.empty()) {
      mtInformationDialog("Warning", "Please select an Item Revision");
      result = kCancel;
    }
  }
  // Reached after a cancel as well as after OK, so the folder held in the context is stored even
  // when nothing was chosen.
  remember_folder(type, context.folder);
  return result;
}

void KXS::RoutingUI::ImportRunsManaged() {
  const ImportStatus status;
  std::string item;
  std::string revision;
  if (BrowseForXmlItemRevision(item, revision, XmlBrowserType::kImportRuns) != kOk) return;
  status.importing();
  journaled<VQOpen::Routing::RouteManager>().ImportRuns(CONTEXT_ask_work_part(), item, revision);
}

void route_set_run_import_directory(const std::string& directory) {
  // The working folder goes first, and a failure returns at once, so PWD is not pointed at a
  // folder that the process failed to enter. If only PWD fails, the new working folder stays in
  // force.
  if (!CFI_set_default_directory(DefaultDirectory::kWorking, directory)) {
    ERROR_lprintf(formatted("Failed to set current directory to %s", directory));
    return;
  }
  if (!ENV_set_variable("PWD", directory)) {
    ERROR_lprintf(formatted("Failed to set environment variable PWD to %s", directory));
  }
}

void KXS::RoutingUI::ImportRunsNative() {
  const ImportStatus status;
  // Since a successful import run sets the working folder to the chosen one, the next dialog
  // starts there unless something else has moved it.
  const std::string start = CFI_get_default_directory(DefaultDirectory::kWorking);
  const auto folder = MT_create_directory_dialog("Choose directory",
                                                 "Select directory containing run XMLs.", start);
  // No value means that no folder was chosen. Either case ends the command before the working
  // folder or the part is touched.
  if (!folder || CFI_ask_directory_exist(*folder) != kFolderExists) return;
  status.importing();
  route_set_run_import_directory(*folder);
  journaled<VQOpen::Routing::RouteManager>().ImportRuns(CONTEXT_ask_work_part(), *folder);
}

void UI_RUN_NAV_import_runs() {
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, "Import runs");
  try {
    RTENV_ask_kxmanager_active() ? KXS::RoutingUI::ImportRunsManaged()
                                 : KXS::RoutingUI::ImportRunsNative();
  } catch (const KXS::Error::Exception& error) {
    // The part is taken back before the dialog opens, so the user reads the error with the failed
    // import already undone. Only KXS::Error::Exception is handled here; other exceptions leave
    // the function without the undo.
    UNDO_KX_undo_to_mark_no_status(mark);
    mtErrorDialog("Import Runs", error.what());
  }
}
