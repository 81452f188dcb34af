// Place Part: a plug-in, the caller's characteristics or the user decides which part; the routing
// component library places it; flexible parts are then shaped, and the caller gets what was placed.
#include "parts/place/place_part.h"

#include "framework/services/companions.h"
#include "framework/services/part_load_error.h"
#include "framework/services/plugin_call.h"
#include "host/part/assembly.h"
#include "host/part/files.h"
#include "host/part/part.h"
#include "host/routing/attached_routing.h"
#include "host/routing/part_library.h"
#include "host/routing/performance.h"
#include "host/routing/plugins.h"
#include "host/siblings/component_library.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/assembly_ui.h"
#include "host/ui/brackets.h"
#include "host/undo/undo.h"

namespace {

using KXS::Error::Exception;

constexpr std::string_view kErrorTitle = "Place Part Error";
// What the site's plug-in is asked for.
constexpr int kChoosePartRequest = 16;

// What decides the part, and where in the part library the user found it.
struct Choice {
  CharxMap charx;
  KXS::RovatComp::ChoiceOrigin origin;
};

// The file of a part that a plug-in names: as given when it has a folder, else on the search path.
std::string file_of(const std::string& specification) {
  if (!PART_get_leaf(specification).directory.empty()) return specification;
  return ROUTE_find_part_in_path(specification);
}

bool loads(const std::string& file) {
  if (file.empty()) return false;
  try {
    PART_load(file);
    return true;
  } catch (const Exception& error) {
    if (error.ShouldRethrow()) throw;
    return false;
  }
}

// The view's plug-in names a file, a registered one a part; without a part name of their own, the
// characteristics take the view's specification as it stands, or the leaf of the part's name.
std::optional<CharxMap> ask_plugin() {
  PluginData data{.request = kChoosePartRequest};
  const std::optional<PluginAnswer> answer = call_plugin(PluginReason::kChoosePart, data);
  if (!answer || answer->result != 0) return std::nullopt;
  if (!loads(file_of(data.part_name))) return std::nullopt;

  CharxMap charx = data.characteristics;
  if (ROUTE_FindPartNameInCharx(charx).empty()) {
    const std::string name =
        answer->is_named_by_view ? data.part_name : PART_get_leaf(data.part_name).leaf;
    if (!name.empty()) charx[charx_title::kPartName] = name;
  }
  return charx;
}

// Characteristics for which the library has no part are dropped; so the user is asked instead.
void check_loadable(CharxMap& charx) {
  if (charx.empty()) return;
  try {
    ROUTE_LoadPartByCharx(charx);
  } catch (const Exception& error) {
    if (error.askCode() != ErrorCode::kRouteNoMatchingPart) throw;
    error.Report();
    charx.clear();
  }
}

std::optional<Choice> choose_part(CharxMap& applied) {
  Choice choice;
  if (std::optional<CharxMap> chosen = ask_plugin()) choice.charx = std::move(*chosen);
  check_loadable(choice.charx);
  if (!choice.charx.empty()) return choice;

  if (!UI_ROUTE_ask_rovatcomp_functions().ChoosePart(LibraryKind::kPart, choice.charx, applied,
                                                     &choice.origin) ||
      choice.charx.empty()) {
    return std::nullopt;
  }
  return choice;
}

// A flexible component that is not shaped yet is shaped in the work part. One that cannot be is
// left as it is.
void shape_flexible(const TagSet& placed) {
  for (const Tag part_occ : placed) {
    if (!FLEX_is_part_occ_flexible(part_occ) || !FLEX_ask_flex_frec_of_part_occ(part_occ).empty()) {
      continue;
    }
    try {
      const SpecialBracket special;
      UI_FLEX_deform_part_occ_in_work_part(part_occ, false);
    } catch (const Exception& error) {
      if (error.ShouldRethrow()) throw;
      error.Report();
    }
  }
}

// Takes out of the caller's set only what this placement put in.
class ResultSet {
 public:
  explicit ResultSet(TagSet* placed) : placed_{placed} {}

  void add(const TagSet& part_occs) {
    if (!placed_) return;
    for (const Tag part_occ : part_occs) {
      if (placed_->insert(part_occ).second) added_.push_back(part_occ);
    }
  }

  void take_back() {
    for (const Tag part_occ : added_) placed_->erase(part_occ);
    added_.clear();
  }

 private:
  TagSet* placed_;
  Tags added_;
};

// The mark only brings the model back after a failure; the library sets the user's undo step.
void place(Choice& choice, const CharxMap& applied, bool automatic, TagSet* result) {
  ErrorCode failure = ErrorCode::kOk;
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "", &failure);
  if (mark == kNoMark) ERROR_raise(failure);

  ResultSet results{result};
  try {
    TagSet placed;
    UI_ROUTE_ask_rovatcomp_functions().PlacePart(LibraryKind::kPart, choice.charx, kNullTag, {},
                                                 applied, "", automatic, placed, choice.origin);
    shape_flexible(placed);
    results.add(placed);
  } catch (const Exception& error) {
    if (error.ShouldRethrow()) throw;
    results.take_back();
    UI_ROUTE_report_part_load_error(error.askCode(), kErrorTitle, choice.charx);
    UNDO_KX_undo_to_mark_no_status(mark);
    choice.charx.clear();
    return;
  }
  UNDO_KX_delete_mark(mark);
}

}  // namespace

void route_place_part(TagSet* placed, const CharxMap& charx, bool automatic) {
  const KXS::Routing::AutoPerformanceMonitor monitor{KXS::Routing::PerformanceMarkType::kPlacePart,
                                                     "Placing Part"};
  const HelpContext help{"route_place_part"};

  // The user may add to the caller's characteristics in the chooser.
  CharxMap applied = charx;
  std::optional<Choice> choice = choose_part(applied);
  if (!choice) return;
  place(*choice, applied, automatic, placed);
}
