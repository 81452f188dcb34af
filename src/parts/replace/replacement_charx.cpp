// What Replace Part knows of characteristics: those of the old parts that carry over, and those
// that choose the new part.
#include "parts/replace/replacement_charx.h"

#include "framework/services/characteristic_lists.h"
#include "framework/services/companions.h"
#include "framework/services/part_load_error.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristics.h"
#include "host/routing/part_library.h"
#include "host/system/objects.h"
#include "host/ui/application_id.h"
#include "parts/place/place_part.h"
#include "parts/replace/replace_part.h"
#include "stock/characteristics/characteristic_search.h"

namespace {

// Set on the temporary attribute holder, so that the titles are asked for as for a part being
// placed, although this is a replacement.
constexpr std::string_view kPlacePartOperation = "PlacePart";

// Titles that the part lacks keep the value that the map has.
void take_values_of(Tag part_occ, CharxMap& charx) {
  // Resolved values of the part replace those in the map. The loop runs over the map's titles, so
  // a title that only the part has is not added.
  const CharxMap own = ROUTE_AskAllCharx(part_occ, CharxOption::kResolved);
  for (auto& [title, value] : charx) {
    if (const CharxValue* found = ROUTE_FindByTitleInCharx(own, title)) {
      ROUTE_ModifyOrInsertCharx(charx, title, *found, true);
    }
  }
}

// Logical Routing works with symbol parts, so the same characteristics lead to a different loader
// there. Elsewhere the route manager loads the part for the work part. The caller must check for
// the null tag.
Tag load_chosen_part(const CharxMap& charx) {
  if (APP_is_current_application(ApplicationId::kLogicalRouting)) {
    return ROUTE_LoadSymbolPartByCharx(charx);
  }
  return journaled<VQOpen::Routing::RouteManager>().LoadPartByList(CONTEXT_ask_work_part(),
                                                                   characteristic_list(charx));
}

}  // namespace

CharxMap route_replace_part_ask_view_charx(Tag instance) {
  const AppView* view = ROUTE_ask_current_app_view();
  CharxMap charx = ROUTE_AskAppViewPartRequiredCharx(view);
  // Merging leaves a title that is already present alone, so one that is both required and
  // optional keeps its required entry. The part's values are applied last and override either.
  charx.merge(ROUTE_AskAppViewPartOptionalCharx(view));
  take_values_of(OCC_ask_part_occ_of_instance(instance), charx);
  return charx;
}

// The site's titles are asked for through a holder object that exists just for this call. With no
// description for the holder, nothing is carried over.
void route_replace_part_carry_charx(const CharxMap& old_part, CharxMap& new_part) {
  const Tag holder = journaled<VQOpen::Routing::RouteManager>().CreateAttributeHolder(
      KXS::Part::Context::GetCoreWorkPartTag());
  journaled<VQOpen::Routing::AttributeHolder>().SetOperation(holder,
                                                             std::string{kPlacePartOperation});
  namespace Depositories = KXS::Routing::AttributeDepositories;
  if (const auto titles = Depositories::GetRoutingAttributeDescriptionDepository(holder)) {
    for (const std::string& title : *titles) {
      if (const CharxValue* value = ROUTE_FindByTitleInCharx(old_part, title)) {
        // Does not overwrite: if the old part has Color red and the new one Color blue, blue
        // stays; if the new one has no Color, red is added.
        new_part.emplace(title, *value);
      }
    }
  }
  // The holder was created in the work part and must be removed on every way through, so a return
  // added above this line would leave it behind.
  om::destroy(holder);
}

int route_replace_part_choose_part(std::span<const Tag> instances, NewPartSelection selection,
                                   const CharxMap& preset, const CharxMap& old_part,
                                   NewPart& chosen) {
  // The part library takes the preset through Place Part and starts from the old part's values.
  // Characteristic Search takes the preset directly and makes no use of `old_part`, and
  // `chosen.origin` then keeps its default.
  if (selection == NewPartSelection::kSpecifyItem) {
    if (!preset.empty()) route_place_part_set_charx(preset);
    // A copy, because the call takes a map that it may change while `old_part` is const; whatever
    // it changes is dropped.
    CharxMap applied = old_part;
    if (!UI_ROUTE_ask_rovatcomp_functions().ChoosePart(LibraryKind::kReplacementPart, chosen.charx,
                                                       applied, &chosen.origin)) {
      return kReplaceDone;
    }
  } else {
    // The search is given part occurrences, while the callers hold instances.
    Tags part_occs;
    for (const Tag instance : instances)
      part_occs.push_back(OCC_ask_part_occ_of_instance(instance));
    const Response response =
        UI_ROUTE_characteristic_search(LibraryKind::kPart, part_occs, preset, chosen.charx);
    if (response != Response::kOk) return static_cast<int>(response);
  }

  chosen.part = load_chosen_part(chosen.charx);
  // At this point `chosen.charx` is already filled, which lets the message say what could not be
  // loaded. The caller must go by the answer and not by the map.
  if (chosen.part == kNullTag) {
    UI_ROUTE_report_part_load_error(ErrorCode::kRouteReplacementNotLoaded, "Replace Part",
                                    chosen.charx);
    return kReplaceLoadFailed;
  }
  return static_cast<int>(Response::kOk);
}
