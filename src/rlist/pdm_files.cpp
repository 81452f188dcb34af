// Route-list files fetched from the PDM system: display formats, filters, and harness and
// component views, each kept as a named reference of an item revision.
#include <filesystem>

#include "host/routing/application_view.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/siblings/pdm_named_refs.h"
#include "host/system/errors.h"
#include "host/system/file_names.h"
#include "host/system/runtime_environment.h"
#include "host/system/text.h"
#include "rlist/file_exchange.h"

namespace {

// The one list type that selects the harness view; every other value selects the component view.
constexpr int kHarnessViewList = 1;

// The four texts are read by position when the named reference is described, so their order
// matters. The message needs its two %s in the order item, revision.
const PdmFetch kHarnessViewFetch{
    "Select Electrical Item",
    "Select file to import.",
    {"ORBA_manifestation", "VQRouting", "Routing Harness View", "VQRoutHarness"},
    "Unable to find routing harness or component view file under item %s with revision %s in "
    "Marlistra."};

// Takes its message from the harness fetch, which has to stay defined above it, since objects in
// one file are initialised from top to bottom.
const PdmFetch kComponentViewFetch{
    "Select Electrical Item",
    "Select file to import.",
    {"ORBA_manifestation", "VQRouting", "Routing Component View", "VQRoutComponent"},
    kHarnessViewFetch.message};

// A status of 0 alone is not enough: there must be a file, and the first must have a name. This is
// what allows UI_RLIST_select_pdm_view_file to take front() without a test of its own. Names after
// the first are not looked at.
bool is_usable(const KXMGR_exported_refs& exported) {
  return exported.status == 0 && !exported.files.empty() && !exported.files.front().empty();
}

}  // namespace

const PdmFetch kPdmFormatFetch{
    "Import Format File",
    "Choose format file to import",
    {"ORBA_specification", "VQRouting", "Routing Format", "VQRoutFormat"},
    "Unable to find routing format file under item %s with revision %s in Marlistra."};

const PdmFetch kPdmFilterFetch{
    "Import Filter File",
    "Choose filter file to import",
    {"ORBA_specification", "VQRouting", "Routing Filter", "VQRoutFilter"},
    "Unable to find routing filter file under item %s with revision %s in Marlistra."};

// Both conditions must hold. The view's setting is asked only once the manager is known to be
// active.
bool UI_RLIST_imports_from_pdm() {
  return RTENV_ask_kxmanager_active() &&
         ROUTE_ask_app_view_import_data_from_zle(ROUTE_ask_current_app_view());
}

std::optional<std::vector<std::string>> UI_RLIST_fetch_pdm_file(const PdmFetch& fetch) {
  KXMGR_part_id part;
  const std::optional<KXMGR_part_id> chosen = UI_KXMGR_uicomp_file_select_dialog(
      fetch.title, fetch.cue, PdmSelectionKind::kItemRevision, false);
  // Leaving the selection dialog without a choice ends quietly; only a failed export below writes
  // a note.
  if (!chosen) return std::nullopt;
  part = *chosen;
  const KXMGR_named_ref_kind kind{fetch.texts[0], fetch.texts[1], fetch.texts[2], fetch.texts[3]};
  // The files are exported to the temporary directory, and their names are what the caller
  // receives.
  KXMGR_exported_refs exported =
      KXMGR_VQ_export_named_refs(part, kind, CFI_ask_temporary_directory());
  if (!is_usable(exported)) {
    // Names the item and revision the user picked, in the order in which the message's
    // placeholders expect them.
    ERROR_note(formatted(fetch.message, part.item, part.revision));
    return std::nullopt;
  }
  // The move is spelled out because a member of a local object is not moved from by itself on
  // return; the list would be copied.
  return std::move(exported.files);
}

// Hands on the first file alone, even when the export gave several. An empty result covers both a
// cancelled selection and an export without a usable file.
std::optional<std::string> UI_RLIST_select_pdm_view_file(int list_type) {
  const auto files = UI_RLIST_fetch_pdm_file(list_type == kHarnessViewList ? kHarnessViewFetch
                                                                           : kComponentViewFetch);
  if (!files) return std::nullopt;
  return files->front();
}
