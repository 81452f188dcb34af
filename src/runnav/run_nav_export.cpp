// The run navigator's exports and imports: the tree's rows to the web browser or a spreadsheet,
// the work part's runs to a ZEQXML file that the user names, and Import Runs.
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/runs.h"
#include "host/siblings/pdm.h"
#include "host/system/errors.h"
#include "host/system/file_names.h"
#include "host/system/runtime_environment.h"
#include "host/system/text.h"
#include "host/ui/file_box.h"
#include "host/ui/messages.h"
#include "host/ui/navigators.h"
#include "runnav/run_nav_commands.h"
#include "runnav/run_nav_run_commands.h"
#include "runs/import_runs.h"

namespace {

constexpr std::string_view kZeqxmlTitle = "Export ZEQXML";

// Joins the translated navigator name and the work part's display name. For a part shown as pump,
// the untranslated result is "Run Navigator pump".
std::string export_title() {
  const std::string part_name = PART_name_for_display(
      PART_ask_filename_of_part(CONTEXT_ask_work_part()), PartNameForm::kBare);
  return formatted("%s %s", nat110("Run Navigator"), part_name);
}

// The command's title serves only the start check. The output function gets the text of
// export_title() instead, and is never called with a missing tree.
void export_tree(std::string_view title,
                 void (*output)(const KXS::TL_tree_list&, std::string_view)) {
  if (!RUN_NAV_may_start(title)) return;
  if (const KXS::TL_tree_list* tree = RUN_NAV_ask_tree()) output(*tree, export_title());
}

// An existing file goes only once the user agrees to lose it.
bool may_write(const std::string& file) {
  if (!CFI_file_exists(file)) return true;
  const Response answer =
      mtWarningDialog(kZeqxmlTitle, {"Do you want to overwrite the existing file?"},
                      {{"&Yes", Response::kYes}, {"&No", Response::kNo}});
  // Any answer but Yes keeps the file and returns false, which sends export_zeqxml_file back to
  // its file box.
  if (answer != Response::kYes) return false;
  CFI_delete_file(file, HostFileType::kZeqxml);
  return true;
}

// A result of 0 from the export call means failure. The user is told here, so the caller only has
// to ask for another name.
bool exported(const std::string& file) {
  if (KXS::Routing::ROUTE_zeqxml_export_mech_data(CONTEXT_ask_work_part(), file) != 0) {
    return true;
  }
  mtErrorDialog(kZeqxmlTitle,
                {"Unable to export ZEQXML file.", "The file specified is not valid."});
  return false;
}

// An empty directory changes nothing. PWD is set only after the working directory has changed, and
// a failure of either step is printed without stopping the export.
void set_working_directory(const std::string& directory) {
  if (directory.empty()) return;
  if (!CFI_set_default_directory(DefaultDirectory::kWorking, directory)) {
    return ERROR_lprintf(formatted("Failed to set current directory to %s!", directory));
  }
  if (!ENV_set_variable("PWD", directory)) {
    ERROR_lprintf(
        formatted("Failed to set environment, log name = %s, file filters may be corrupt", "PWD"));
  }
}

// Asks for a file until one is written or the user gives up.
void export_zeqxml_file() {
  if (RTENV_ask_kxmanager_active()) set_working_directory(KXMGR_startup_directory());
  // A declined overwrite or a failed export opens the box again. Only a written file or a box that
  // returns no name ends the loop.
  while (true) {
    const auto name = BUI_create_filebox(kZeqxmlTitle, "Enter name for ZEQXML file");
    if (!name) return;
    // The extension is added first, so that the overwrite question and the export both concern the
    // same full name.
    const std::string file = CFI_add_extension(*name, HostFileType::kZeqxml);
    if (may_write(file) && exported(file)) return;
  }
}

}  // namespace

void UI_RUN_NAV_export_to_browser() { export_tree("Export to Browser", NAV_output_html); }

void UI_RUN_NAV_export_to_spreadsheet() {
  export_tree("Export to Spreadsheet", NAV_output_spreadsheet);
}

void UI_RUN_NAV_export_zeqxml() {
  if (!RUN_NAV_may_start(kZeqxmlTitle, true)) return;
  // The whole dialogue with its retries is handed over as one function, so asking again does not
  // start another mark.
  RUN_NAV_under_hidden_mark(kZeqxmlTitle, export_zeqxml_file);
}

void UI_RUN_NAV_import_runs_command() {
  if (RUN_NAV_may_change_work_part()) UI_RUN_NAV_import_runs();
}
