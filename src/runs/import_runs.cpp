// Import Runs from a folder: the user chooses the folder, which becomes the working folder, and
// the route manager reads the run files there into the work part.
#include "runs/import_runs.h"

#include "host/journal/journal.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/system/errors.h"
#include "host/system/file_names.h"
#include "host/system/text.h"
#include "host/ui/file_box.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"

namespace {

constexpr int kFolderExists = 0;

// The status line says what is going on while the runs are read, and is cleared on every way out.
class ImportStatus {
 public:
  ImportStatus() = default;
  ImportStatus(const ImportStatus&) = delete;
  ~ImportStatus() { mtClearStatusArea(); }

  void importing() const { mtStatusArea("Importing Runs"); }
};

}  // namespace

void route_set_run_import_directory(const std::string& directory) {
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
  const std::string start = CFI_get_default_directory(DefaultDirectory::kWorking);
  const auto folder = MT_create_directory_dialog("Choose directory",
                                                 "Select directory containing run XMLs.", start);
  if (!folder || CFI_ask_directory_exist(*folder) != kFolderExists) return;
  status.importing();
  route_set_run_import_directory(*folder);
  journaled<VQOpen::Routing::RouteManager>().ImportRuns(CONTEXT_ask_work_part(), *folder);
}

void UI_RUN_NAV_import_runs() {
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, "Import runs");
  try {
    KXS::RoutingUI::ImportRunsNative();
  } catch (const KXS::Error::Exception& error) {
    UNDO_KX_undo_to_mark_no_status(mark);
    mtErrorDialog("Import Runs", error.what());
  }
}
