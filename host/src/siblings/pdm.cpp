// The PDM integration: its names are decoded for real, the rest is a setting or is recorded.
#include "host/siblings/pdm.h"

#include "host/system/runtime_environment.h"
#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"

namespace {

// Marks a name as managed by the PDM system. Encoding, decoding and the command line conversion
// all rely on this one spelling.
constexpr std::string_view kPrefix = "@DB/";

// What the system holds, as in "valve/B,tee": each item with its configured revision, if any.
host::Setting<std::string> items{"pdm.items", ""};
host::Setting<bool> penetration_management{"penetration-management", false};
host::Setting<bool> routing_capability{"pdm.routing", true};
host::Setting<std::string> startup_directory{"pdm.startup-directory", ""};

// Splits the setting anew on every call, so a changed setting takes effect at once. The prefix is
// put before each item because the decoder separates number and revision in prefixed names alone.
// With "valve/B,tee", asking for "valve" gives revision B and asking for "tee" gives an empty
// revision. The first match wins.
std::optional<PdmPartName> find_item(std::string_view number) {
  for (const std::string& item : split(items.value, ',')) {
    PdmPartName name = KXMGR_decode_part_filename(formatted("%s%s", kPrefix, item));
    if (name.number == number) return name;
  }
  return std::nullopt;
}

}  // namespace

bool KXMGR_is_penetration_active() { return penetration_management.value; }

// "@DB/valve/B" gives number valve and revision B, and "@DB/tee" gives tee with no revision. A
// name without the prefix comes back whole as the number, so an empty revision does not by itself
// tell a plain file from a managed item.
PdmPartName KXMGR_decode_part_filename(std::string_view file_name) {
  if (!file_name.starts_with(kPrefix)) return {std::string{file_name}};
  file_name.remove_prefix(kPrefix.size());
  const auto slash = file_name.find('/');
  if (slash == file_name.npos) return {std::string{file_name}};
  return {std::string{file_name.substr(0, slash)}, std::string{file_name.substr(slash + 1)}};
}

// The second slash is written even for an empty revision: "@DB/tee/" still decodes to tee without
// one.
std::string KXMGR_encode_part_filename(const PdmPartName& name) {
  return formatted("%s%s/%s", kPrefix, name.number, name.revision);
}

// Gives nothing just when the manager is active and the prefixed name has an unknown number. The
// revision is not compared, and any accepted name is returned unchanged.
std::optional<std::string> KXMGR_decode_cli_part_file(std::string_view name) {
  const bool is_managed = RTENV_ask_kxmanager_active() && name.starts_with(kPrefix);
  if (is_managed && !find_item(KXMGR_decode_part_filename(name).number)) return std::nullopt;
  return std::string{name};
}

// A name that has the prefix already is kept, so converting twice does no harm.
std::string KXMGR_convert_name_to_cli(std::string_view name) {
  if (name.starts_with(kPrefix)) return std::string{name};
  return formatted("%s%s", kPrefix, name);
}

std::optional<PdmItem> KXMGR_ask_part_tag(std::string_view number) {
  if (!find_item(number)) return std::nullopt;
  return PdmItem{std::string{number}};
}

// Nothing comes back both for an unknown item and for a known one that has no revision configured.
std::optional<PdmRevision> KXMGR_ask_configured_rev(const PdmItem& item) {
  const std::optional<PdmPartName> name = find_item(item.number);
  if (!name || name->revision.empty()) return std::nullopt;
  return PdmRevision{name->revision};
}

void UI_KXMGR_reset_template_part_static() { host::record("PDM: reset the template part"); }

void KXS::Routing::ZEQXML::CreateMarlistraZEQXMLFileDefinitions() {
  host::record("CreateMarlistraZEQXMLFileDefinitions()");
}

bool KXMGR_is_vqrout_capability_supported() { return routing_capability.value; }

std::string KXMGR_startup_directory() { return startup_directory.value; }
