// Parts, their names and their modes.
#include "host/part/part.h"

#include <algorithm>
#include <filesystem>

#include "part/model.h"
#include "system/settings.h"

namespace {
host::Setting<double> size_measure{"part.size-measure", 40.0};
}  // namespace

using host::Part;

namespace host {
namespace {

const std::pair<std::string_view, bool PartModes::*> kModes[] = {
    {"history-free", &PartModes::history_free},
    {"piece-part", &PartModes::piece_part},
    {"family-template", &PartModes::family_template},
    {"workset", &PartModes::workset},
    {"subset", &PartModes::subset},
    {"logical-subset", &PartModes::logical_subset},
    {"flexible", &PartModes::flexible},
    {"ignoring-constraints", &PartModes::ignoring_constraints},
};

}  // namespace

bool PartModes::*find_part_mode(std::string_view name) {
  for (const auto& [mode_name, member] : kModes) {
    if (mode_name == name) return member;
  }
  return nullptr;
}

std::vector<std::string> part_mode_names() {
  std::vector<std::string> names;
  for (const auto& mode : kModes) names.emplace_back(mode.first);
  return names;
}

}  // namespace host

namespace {

host::PartModes modes_of(Tag part) {
  const Part* found = om::find<Part>(part);
  return found ? found->modes : host::PartModes{};
}

void set_transiently_modified(Tag part, bool modified) {
  if (PART_ask_transient_mod(part) != modified) {
    om::edit<Part>(part)->transiently_modified = modified;
  }
}

}  // namespace

Tag PART_ask_part_of_object(Tag object) {
  const om::detail::Entry entry = om::detail::find_entry(object);
  if (!entry.object) return kNullTag;
  return om::detail::cast<Part>(*entry.object, entry.class_id) ? object : entry.part;
}

bool PART_is_part(Tag object) { return om::is_a<Part>(object); }

Tag PART_ask_occ_part_of_part(Tag part) { return PART_is_part(part) ? part : kNullTag; }
Tag PART_ask_rm_part_of_part(Tag part) { return PART_ask_occ_part_of_part(part); }
Tag PART_ask_cm_part_of_part(Tag part) { return PART_ask_occ_part_of_part(part); }

std::string PART_ask_filename_of_part(Tag part) { return om::read<Part>(part).file_name; }

double PART_ask_MEC(Tag part) {
  om::read<Part>(part);
  return size_measure.value;
}

PartFileName PART_get_leaf(std::string_view file_name) {
  const std::filesystem::path path{file_name};
  return {path.parent_path().string(), path.filename().string()};
}

std::string PART_name_for_display(std::string_view file_name, PartNameForm form) {
  const std::filesystem::path path{file_name};
  const bool bare = form == PartNameForm::kBare && path.extension() == kPartFileExtension;
  return (bare ? path.stem() : path.filename()).string();
}

std::string PART_ask_name_of_occ_part(Tag part, PartNameForm form) {
  return PART_name_for_display(PART_ask_filename_of_part(part), form);
}

PartUnits PART_ask_units(Tag part) { return om::read<Part>(part).units; }

LoadState PART_ask_load_state(Tag part) {
  const Part* found = om::find<Part>(part);
  return found ? found->load_state : LoadState::kUnloaded;
}

bool PART_partially_loaded(Tag part) {
  const LoadState state = PART_ask_load_state(part);
  return state == LoadState::kMinimal || state == LoadState::kPartial;
}

void PART_ensure_parts_fully_loaded(Tag part) {
  if (PART_ask_load_state(part) != LoadState::kFull) {
    om::edit<Part>(part)->load_state = LoadState::kFull;
  }
}

bool PART_is_history_free(Tag part) { return modes_of(part).history_free; }
bool PART_ask_enforce_piece_part(Tag part) { return modes_of(part).piece_part; }
bool PART_is_family_template(Tag part) { return modes_of(part).family_template; }

bool ROUTE_are_parts_from_same_fam(Tag first, Tag second) {
  const std::string& family = om::read<Part>(first).family;
  return !family.empty() && family == om::read<Part>(second).family;
}

bool PART_ask_transient_mod(Tag part) { return om::read<Part>(part).transiently_modified; }
void PART_set_transient_mod(Tag part) { set_transiently_modified(part, true); }
void PART_clear_transient_mod(Tag part) { set_transiently_modified(part, false); }

std::string PART_ask_last_application(Tag part) { return om::read<Part>(part).last_application; }

void PART_set_last_application(Tag part, std::string_view application) {
  om::edit<Part>(part)->last_application = application;
}

bool KXS::PART_part::IsWorkset(Tag part) { return modes_of(part).workset; }

bool KXS::PART_part::IsSubset(Tag part) {
  return modes_of(part).subset || modes_of(part).logical_subset;
}

bool KXS::Part::Restricted::MinimalLoadState::IsPartMinimallyLoaded(Tag part) {
  return PART_ask_load_state(part) == LoadState::kMinimal;
}
