// The integration with the product-data-management system Marlistra.
#pragma once

#include <optional>
#include <string>
#include <string_view>

bool KXMGR_is_penetration_active();
/// Whether the PDM system holds routing data.
bool KXMGR_is_vqrout_capability_supported();
/// The folder in which the PDM session started.
std::string KXMGR_startup_directory();

struct PdmPartName {
  std::string number;
  std::string revision;
};

/// Takes apart a file name of the form "@DB/number/revision". Any other is all number.
PdmPartName KXMGR_decode_part_filename(std::string_view file_name);

inline PdmPartName KXMGR_decode_file_string_for_part_number_and_rev_name(std::string_view name) {
  return KXMGR_decode_part_filename(name);
}
std::string KXMGR_encode_part_filename(const PdmPartName& name);
/// The host's name of a part file as a user types it; nothing when it names no part that the PDM
/// system holds. Without that system a name stays as it is.
std::optional<std::string> KXMGR_decode_cli_part_file(std::string_view name);
/// A name that the PDM system's own dialogs give, "number/revision", as a user types it:
/// "@DB/number/revision". A name in that form already stays as it is.
std::string KXMGR_convert_name_to_cli(std::string_view name);

struct PdmItem {
  std::string number;
};

struct PdmRevision {
  std::string id;
};

std::optional<PdmItem> KXMGR_ask_part_tag(std::string_view number);
/// The revision that the session's rules select; nothing when they select none.
std::optional<PdmRevision> KXMGR_ask_configured_rev(const PdmItem& item);
inline std::string KXMGR_ask_part_revision_id(const PdmRevision& revision) { return revision.id; }

/// Forgets the template from which the last new part was made.
void UI_KXMGR_reset_template_part_static();

namespace KXS::Routing::ZEQXML {

/// Tells the PDM system which files hold the electrical structures that it exchanges.
void CreateMarlistraZEQXMLFileDefinitions();

}  // namespace KXS::Routing::ZEQXML
