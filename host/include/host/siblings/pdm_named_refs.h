// The files that the PDM system keeps as named references of an item revision, and the dialog in
// which the user chooses the revision.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct KXMGR_part_id {
  std::string item;
  std::string revision;
};

// The kinds of object that the selection dialog offers.
enum class PdmSelectionKind { kItemRevision = 13 };

// Nothing unless the user chose a revision and pressed OK. The dialog starts at `preset` when it
// names an item.
std::optional<KXMGR_part_id> UI_KXMGR_uicomp_file_select_dialog(std::string_view title,
                                                                std::string_view cue,
                                                                PdmSelectionKind kind,
                                                                bool multiple,
                                                                const KXMGR_part_id& preset = {});

// Which named references: of what relation, application, reference name and type.
struct KXMGR_named_ref_kind {
  std::string relation;     // such as "ORBA_specification"
  std::string application;  // such as "VQRouting"
  std::string name;         // such as "Routing Format"
  std::string type;         // such as "VQRoutFormat"
};

struct KXMGR_exported_refs {
  int status = 0;  // 0 on success
  std::vector<std::string> files;
};

// Copies the revision's named references of that kind into the folder. The PDM system keeps them
// below the folder of the setting "pdm.named-refs", as ITEM/REVISION/TYPE/file.
KXMGR_exported_refs KXMGR_VQ_export_named_refs(const KXMGR_part_id& part,
                                               const KXMGR_named_ref_kind& kind,
                                               const std::string& folder);
