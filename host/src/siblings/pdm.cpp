// The PDM integration: its names are decoded for real, the rest is a setting or is recorded.
#include "host/siblings/pdm.h"

#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"

namespace {

host::Setting<bool> penetration_management{"penetration-management", false};

}  // namespace

bool KXMGR_is_penetration_active() { return penetration_management.value; }

PdmPartName KXMGR_decode_part_filename(std::string_view file_name) {
  constexpr std::string_view kPrefix = "@DB/";
  if (!file_name.starts_with(kPrefix)) return {std::string{file_name}};
  file_name.remove_prefix(kPrefix.size());
  const auto slash = file_name.find('/');
  if (slash == file_name.npos) return {std::string{file_name}};
  return {std::string{file_name.substr(0, slash)}, std::string{file_name.substr(slash + 1)}};
}

void UI_KXMGR_reset_template_part_static() { host::record("PDM: reset the template part"); }
