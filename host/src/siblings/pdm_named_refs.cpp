// The PDM system's named references, kept as files in a folder per item revision and kind.
#include "host/siblings/pdm_named_refs.h"

#include <algorithm>
#include <filesystem>

#include "host/siblings/pdm_file_select.h"
#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"

namespace {

// The root folder of the references. While it is empty, there are none to export.
host::Setting<std::string> named_refs{"pdm.named-refs", ""};

// What KXMGR_VQ_export_named_refs answers when the copying fails.
constexpr int kExportFailed = 1;
constexpr int kOk = -2;

}  // namespace

// The kind and the wish for multiple choice are recorded but do not affect the dialog, which
// yields one object at most.
std::optional<KXMGR_part_id> UI_KXMGR_uicomp_file_select_dialog(std::string_view title,
                                                                std::string_view cue,
                                                                PdmSelectionKind kind,
                                                                bool multiple,
                                                                const KXMGR_part_id& preset) {
  host::record(formatted("UI_KXMGR_uicomp_file_select_dialog(%d, %s)", static_cast<int>(kind),
                         multiple ? "multiple" : "single"));
  KXS::DataManagement::FileSelectContext context{.title = std::string{title},
                                                 .cue = std::string{cue}};
  // Without a preset item, chosen stays unset, which lets the test below tell whether the user
  // named anything.
  if (!preset.item.empty()) context.chosen = {preset.item, preset.revision};
  // Both tests are needed, because the dialog can be accepted with no object named.
  if (PDMUI_invoke_modal_dialog("FileSelect", context) != kOk || !context.chosen) {
    return std::nullopt;
  }
  return KXMGR_part_id{context.chosen->item_id, context.chosen->revision_id};
}

// Copies the files kept for one item revision and type into the folder, which must exist, as
// copying a file does not create it. The relation, application and name are recorded but play no
// part in the search.
KXMGR_exported_refs KXMGR_VQ_export_named_refs(const KXMGR_part_id& part,
                                               const KXMGR_named_ref_kind& kind,
                                               const std::string& folder) {
  namespace fs = std::filesystem;
  host::record(formatted("KXMGR_VQ_export_named_refs(%s, %s, %s, %s, %s, %s)", part.item,
                         part.revision, kind.relation, kind.application, kind.name, kind.type));
  // For item valve, revision B and type T this is valve/B/T under the root.
  const fs::path kept = fs::path{named_refs.value} / part.item / part.revision / kind.type;
  std::error_code error;
  // The root is tested on its own because an empty one would make the path relative to the current
  // directory. Having nothing kept is not a failure: the result is an empty list with the default
  // status.
  if (named_refs.value.empty() || !fs::is_directory(kept, error)) return {};
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator{kept, error}) {
    if (entry.is_regular_file()) sources.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting makes the exported list repeatable.
  std::ranges::sort(sources);
  KXMGR_exported_refs exported;
  for (const fs::path& source : sources) {
    const fs::path copy = fs::path{folder} / source.filename();
    // Replaces a file of the same name. The first failure ends the export with an empty list,
    // though copies made before it remain in the folder.
    if (!fs::copy_file(source, copy, fs::copy_options::overwrite_existing, error)) {
      return {.status = kExportFailed};
    }
    // The caller gets the paths of the copies, not of the kept originals.
    exported.files.push_back(copy.string());
  }
  return exported;
}
