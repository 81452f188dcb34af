// Cut Elbow: the user chooses an elbow of the part library and then picks corners of paths, one
// after another. At each corner that it fits, the elbow is cut to the corner's angle, added to the
// work part, placed where the user chooses and set in the stock of the path.
#include "paths/cut_elbow/cut_elbow.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/services/companions.h"
#include "framework/services/part_load_error.h"
#include "host/display/redraw.h"
#include "host/geometry/update.h"
#include "host/journal/session.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/characteristics.h"
#include "host/routing/control_points.h"
#include "host/routing/corners.h"
#include "host/routing/cut_elbows.h"
#include "host/routing/design_rules.h"
#include "host/routing/part_library.h"
#include "host/routing/placement.h"
#include "host/routing/plugins.h"
#include "host/siblings/component_library.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "host/ui/selection_dialogs.h"
#include "host/undo/undo.h"
#include "parts/place/place_part.h"
#include "parts/placement/placement_solutions.h"

namespace {

using KXS::Error::Exception;
using KXS::Routing::AttributesManager::SourceCategory;

constexpr std::string_view kContext = "Routing:Tools->Cut Elbow";
constexpr std::string_view kPlaceMarkName = "Place Routing Part";
constexpr std::string_view kStockMarkName = "Routing: set part in stock";

// How a pass over the corners ends. Back lets the user choose another elbow.
enum class PassEnd { kBack = 2, kCancel = 3, kDone = 5 };

std::string localized(std::string_view key, std::string_view english) {
  return KXS::System::L10N::Localize(key, english, kContext);
}

// The elbow that the user chose: kept while the process lives, and emptied after each choice.
CharxMap& chosen_elbow() {
  static CharxMap charx;
  return charx;
}

MarkId set_mark(MarkVisibility visibility, std::string_view name) {
  ErrorCode failure = ErrorCode::kOk;
  const MarkId mark = UNDO_KX_set_mark(visibility, name, &failure);
  if (mark == kNoMark) ERROR_raise(failure, formatted("cannot set UNDO mark for %s", name));
  return mark;
}

// An object picked anywhere in the assembly, as the work part knows it; null when it lies outside.
Tag in_work_part(Tag object) {
  if (!OCC_is_occurrence(object)) return object;
  const Tag work_part = CONTEXT_ask_work_part();
  if (RM_ask_entity_type(object) == EntityType::kComponent &&
      PART_ask_part_of_object(OCC_ask_instance_of_part_occ(object)) != work_part) {
    return kNullTag;
  }
  if (PART_ask_part_of_object(object) == work_part) return object;
  const Tag prototype = OCC_ask_prototype_of_occ(object);
  if (PART_ask_part_of_object(prototype) == work_part) return prototype;
  if (work_part == CONTEXT_ask_root_part()) return kNullTag;
  return ASSY_get_occ_in_work_part(object);
}

struct CornerPick {
  PassEnd end = PassEnd::kDone;
  Tag rcp = kNullTag;
};

CornerPick select_corner() {
  SelectionMask mask;
  SEL_enable_rm_types(mask, {EntityType::kControlPoint});
  const SingleSelection selection = SEL_select_single_object(
      localized("prompt", "Select Placement Control Point"),
      localized("title", "Placement Control Point"), Scope::kAnyInAssembly, mask,
      [](SelectionCandidate& candidate) { return in_work_part(candidate.object) != kNullTag; });
  switch (selection.response) {
    case SingleSelectionResponse::kBack:
      return {PassEnd::kBack};
    case SingleSelectionResponse::kCancel:
      return {PassEnd::kCancel};
    case SingleSelectionResponse::kOk:
      return {PassEnd::kDone};
    case SingleSelectionResponse::kObjectSelected:
      return {PassEnd::kDone, in_work_part(selection.picked.object)};
  }
  return {PassEnd::kCancel};
}

void refuse_corner(double elbow_angle) {
  static const std::string text =
      localized("errorMessage",
                "The control point must connect exactly two segments, or must be a bend corner "
                "control point. The angle between the connected segments must be greater than %d "
                "and less than 180.");
  const int least = 180 - static_cast<int>(elbow_angle);
  mtErrorDialog(localized("errorTitle", "Placement Control Point"), formatted(text, least));
}

// A new component, which the user places and which is then set in stock.
class CutElbowPlacement {
 public:
  CutElbowPlacement(Tag rcp, const CharxMap& elbow, const CharxMap& selection)
      : rcp_{rcp}, elbow_{elbow}, selection_{selection} {}

  // False when no cut elbow could be made or added.
  bool add(double cut_angle) {
    const std::optional<CutElbow> cut = ROUTE_find_or_load_cut_elbow(cut_angle, elbow_);
    if (!cut) return false;
    const std::string name = ROUTE_SetCompNameFromPart(selection_, cut->part);
    place_mark_ = set_mark(MarkVisibility::kVisible, kPlaceMarkName);
    const Tag instance = route_add_component_to_work_part(cut->part, elbow_, name);
    if (instance == kNullTag) return false;

    OCC_set_ref_set_used(instance);
    part_occ_ = ROUTE_ask_part_occ_of_instance(instance);
    ERROR_assert(part_occ_ != kNullTag, "part_occ != NULL_TAG");
    using namespace KXS::Routing::AttributesManager;
    SetAttributesSkipMaterial(part_occ_, elbow_, SourceCategory::kPartLibrary, true);
    SetAttributesSkipMaterial(part_occ_, selection_, SourceCategory::kUserChoice, false);
    ROUTE_set_cut_elbow_charx(part_occ_, cut->data, cut_angle);
    return true;
  }

  // False when the user gave the placement up, which takes the component away.
  bool choose_placement() {
    const std::vector<ROUTE_place_solution_s> solutions =
        KXS::Routing::PlacementHelper::ComputePlacementSolutions(
            rcp_, part_occ_, KXS::Routing::GetPositionInContext(rcp_));
    if (solutions.empty()) return remove();
    for (;;) {
      int index = 0;
      PlaceAction action = PlaceAction::kNone;
      switch (UI_ROUTE_show_places(part_occ_, solutions, index, action)) {
        case PlaceResponse::kBack:
        case PlaceResponse::kCancel:
          return remove();
        case PlaceResponse::kAccept:
          break;
        default:
          ERROR_raise(ErrorCode::kRouteInternal, "Unexpected response from UI_ROUTE_show_places");
      }
      switch (refine(solutions[index], action)) {
        case Response::kBack:
          continue;
        case Response::kCancel:
          remove();
          UNDO_KX_delete_mark(place_mark_);
          return false;
        case Response::kOk:
          return true;
        default:
          ERROR_raise(ErrorCode::kRouteInternal, "Unexpected response from reposition");
      }
    }
  }

  // A bend at the corner gives way to the elbow. On an error the model goes back to how it was
  // before, without the component, and the error is passed on.
  void set_in_stock() {
    const MarkId mark = set_mark(MarkVisibility::kHidden, kStockMarkName);
    try {
      if (ROUTE_is_rcp_bend_corner(rcp_)) {
        UPDATE_log_entity_to_delete(rcp_);
        UPDATE_do_update();
      }
      ROUTE_set_part_in_stock(part_occ_);
      ROUTE_UpdateCharxEnvironment(LibraryKind::kPart, elbow_);
      ROUTE_UpdateCharxEnvironment(LibraryKind::kDefaultElbow, selection_);
      UNDO_KX_delete_mark(mark);
      KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(part_occ_);
      ROUTE_execute_callbacks(RoutingCallbackReason::kPlacePart, {&part_occ_, 1});
      DSS_REFRSH_refresh_display();
    } catch (const Exception& error) {
      if (error.ShouldRethrow()) throw;
      error.Report();
      UNDO_KX_undo_to_mark_no_status(mark);
      UNDO_KX_delete_mark(mark);
      ASSY_remove_component(part_occ_);
      throw;
    }
  }

 private:
  // Transform moves the part further; Locking and Clocking leave it as it is.
  Response refine(const ROUTE_place_solution_s& solution, PlaceAction action) {
    const auto session = journaled<VQOpen::Session>();
    const MarkId scratch = session.SetUndoMark(MarkVisibility::kHidden, "");
    const Response response = action == PlaceAction::kTransform
                                  ? route_transform_placed_part(solution, part_occ_, rcp_)
                                  : Response::kOk;
    session.DeleteUndoMark(scratch);
    return response;
  }

  bool remove() {
    ASSY_remove_component(part_occ_);
    return false;
  }

  Tag rcp_;
  const CharxMap& elbow_;
  const CharxMap& selection_;
  MarkId place_mark_ = kNoMark;
  Tag part_occ_ = kNullTag;
};

// The status line is shown again after each pick, also after the one that ends the pass.
PassEnd place_at_corners(const CharxMap& elbow, const CharxMap& selection) {
  std::optional<CornerPick> next;
  for (;;) {
    mtStatusArea(formatted("%s %s", localized("partStr", "Placing Part"),
                           ROUTE_SetStringDataFromPart(elbow)));
    const CornerPick pick = next ? *next : select_corner();
    if (pick.end != PassEnd::kDone || pick.rcp == kNullTag) return pick.end;

    const double elbow_angle = ROUTE_FindElbowAngleInCharx(elbow).value_or(0.0);
    const std::optional<double> cut_angle = ROUTE_validate_cut_elbow_crn(pick.rcp, elbow_angle);
    if (cut_angle) {
      CutElbowPlacement placement{pick.rcp, elbow, selection};
      if (!placement.add(*cut_angle)) return PassEnd::kBack;
      if (placement.choose_placement()) placement.set_in_stock();
    } else {
      refuse_corner(elbow_angle);
    }
    next = select_corner();
  }
}

// Nothing when the user chose no elbow, or the library failed.
std::optional<CharxMap> choose_elbow(CharxMap& selection) {
  CharxMap& elbow = chosen_elbow();
  try {
    if (!UI_ROUTE_ask_rovatcomp_functions().ChoosePart(LibraryKind::kCutElbow, elbow, selection) ||
        elbow.empty()) {
      return std::nullopt;
    }
  } catch (const Exception& error) {
    if (error.ShouldRethrow()) throw;
    error.Report();
    return std::nullopt;
  }
  return elbow;
}

bool is_cuttable_elbow(const CharxMap& elbow) {
  const std::string title = localized("selectPartErrorTitle", "Cut Elbow");
  if (!ROUTE_FindByTitleInCharx(elbow, charx_title::kElbowAngle)) {
    mtErrorDialog(title, localized("selectPartErrorMessage",
                                   "Unable to place part as a cut elbow. Part must be an elbow "
                                   "part."));
    return false;
  }
  if (!ROUTE_allow_cut_elbow(elbow)) {
    mtErrorDialog(title, localized("selectElbowErrorMessage",
                                   "This elbow cannot be cut because ALLOW_CUT_ELBOW is FALSE in "
                                   "its ptb file."));
    return false;
  }
  return true;
}

// One choice of an elbow and the corners that it is placed at.
PassEnd run_pass() {
  CharxMap selection;
  const ScopeExit forget{[&selection] {
    chosen_elbow().clear();
    selection.clear();
  }};
  const std::optional<CharxMap> elbow = choose_elbow(selection);
  if (!elbow) return PassEnd::kDone;
  if (!is_cuttable_elbow(*elbow)) return PassEnd::kBack;
  try {
    return place_at_corners(*elbow, selection);
  } catch (const Exception& error) {
    if (error.ShouldRethrow()) throw;
    error.Report();
    UI_ROUTE_report_part_load_error(error.askCode(), localized("errTitle", "Cut Elbow Error"),
                                    *elbow);
    return PassEnd::kBack;
  }
}

}  // namespace

void route_cut_elbow() {
  static bool is_first_run = true;
  if (std::exchange(is_first_run, false)) route_cut_elbow_clear_charx();
  const HelpContext help{"route_cut_elbow"};
  while (run_pass() == PassEnd::kBack) {
  }
}

const CharxMap& route_cut_elbow_clear_charx() {
  chosen_elbow().clear();
  return chosen_elbow();
}
