// Parts: the files of the session, with their units, load states and modes.
#pragma once

#include <string>
#include <string_view>

#include "host/system/tag.h"

enum class PartUnits { kMillimetres = 0, kInches = 1 };
inline constexpr double kMillimetresPerInch = 25.4;

inline constexpr std::string_view kPartFileExtension = ".prt";

/// How much of a part is in the session, from least to most.
enum class LoadState { kUnloaded, kMinimal, kPartial, kFull };

/// How `PART_name_for_display` writes a file name.
enum class PartNameForm {
  kLeaf = 1,  ///< "valve.prt"
  kBare = 2,  ///< "valve"
};

/// A file name taken apart; `directory` is empty when it has none.
struct PartFileName {
  std::string directory;
  std::string leaf;
};

/// The part that owns `object`; a part owns itself, and an occurrence belongs to the assembly in
/// whose tree it stands. The null tag for an object that is in no part.
Tag PART_ask_part_of_object(Tag object);
bool PART_is_part(Tag object);

// A part has three faces: its assembly structure, its entities and its modelling history. One tag
// may serve for all of them.
Tag PART_ask_occ_part_of_part(Tag part);
Tag PART_ask_rm_part_of_part(Tag part);
Tag PART_ask_cm_part_of_part(Tag part);

std::string PART_ask_filename_of_part(Tag part);
/// The size by which the host draws its marks over the part, in the part's units: the setting
/// "part.size-measure".
double PART_ask_MEC(Tag part);
PartFileName PART_get_leaf(std::string_view file_name);
std::string PART_name_for_display(std::string_view file_name, PartNameForm form);
std::string PART_ask_name_of_occ_part(Tag part, PartNameForm form = PartNameForm::kBare);

PartUnits PART_ask_units(Tag part);

/// `kUnloaded` for the null tag too.
LoadState PART_ask_load_state(Tag part);
/// True for a partly and for a minimally loaded part.
bool PART_partially_loaded(Tag part);
void PART_ensure_parts_fully_loaded(Tag part);

bool PART_is_history_free(Tag part);
/// True for a part that may have no components.
bool PART_ask_enforce_piece_part(Tag part);
bool PART_is_family_template(Tag part);
/// Whether both parts are members of one family; a part file names its family.
bool ROUTE_are_parts_from_same_fam(Tag first, Tag second);

// A mark that the part was changed since it was last cleared; it is never saved.
bool PART_ask_transient_mod(Tag part);
void PART_set_transient_mod(Tag part);
void PART_clear_transient_mod(Tag part);

/// The application in which the part opens; empty when it names none.
std::string PART_ask_last_application(Tag part);
void PART_set_last_application(Tag part, std::string_view application);

namespace KXS::PART_part {
bool IsWorkset(Tag part);
bool IsSubset(Tag part);
}  // namespace KXS::PART_part

namespace KXS::Part {

inline Tag GetPartOfObject(Tag object) { return PART_ask_part_of_object(object); }

namespace Restricted::MinimalLoadState {
bool IsPartMinimallyLoaded(Tag part);
}

}  // namespace KXS::Part
