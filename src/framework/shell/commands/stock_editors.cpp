// Choosing the editor for the stock that the user means.
#include "framework/shell/commands/stock_editors.h"

#include <algorithm>
#include <functional>

#include "framework/shell/commands/stock_browser.h"
#include "framework/shell/preconditions/loaded_parts.h"
#include "framework/shell/preconditions/object_kinds.h"
#include "framework/shell/preconditions/preselection.h"
#include "host/part/files.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/tag_table.h"
#include "host/ui/messages.h"

namespace {

using namespace KXS::Routing;

// Finds out which stock the preselection means and opens the editor that fits it. The walk over
// the preselection sorts it into stocks and bare segments, segments may then be traded for the
// reservations or fillers they belong to, and the outcome decides between editing one stock,
// starting from segments and opening the stock browser. Editing a single stock goes through one
// shared step that checks for unloaded parts first. The characteristics editors take whole sets
// instead.
constexpr auto kStockEditor = "KXS::RoutingUI::StockUI";
constexpr auto kOverstockEditor = "KXS::RoutingUI::OverstockUI";
constexpr auto kFillerEditor = "KXS::RoutingUI::FillerStockUI";
constexpr auto kTransitionEditor = "KXS::RoutingUI::StockTransition";
constexpr auto kReservationEditor = "KXS::RoutingUI::SpaceReservationUI";
constexpr auto kFittingOverstockEditor = "KXS::RoutingUI::FittingOverstock";
constexpr auto kCharacteristicsEditor = "KXS::RoutingUI::EditCharacteristics";

const char* editor_for(Tag stock) {
  // The first matching kind decides, so the order matters for a stock that answers to more than
  // one test. A stock of none of these kinds gets the plain stock editor.
  if (IsOverstock(stock)) return kOverstockEditor;
  if (IsFillerStock(stock)) return kFillerEditor;
  if (IsStockTransition(stock)) return kTransitionEditor;
  if (IsSpaceReservation(stock)) return kReservationEditor;
  return FittingOverstockUtils::IsFittingOverstock(stock) ? kFittingOverstockEditor : kStockEditor;
}

bool covers_unloaded_part(Tag stock) {
  // The applied part is asked for only once the stock is known to be a fitting overstock.
  return FittingOverstockUtils::IsFittingOverstock(stock) &&
         OM_is_stub(OCC_ask_prototype_of_occ(FittingOverstockUtils::AskAppliedPart(stock)));
}

void edit_if_loaded(const Button& button, const char* editor, Tag stock) {
  const KXS::UString title = UI_ROUTE_ask_button_label(button);
  // Two conditions must hold before the editor opens: the components of the stock are loaded, and
  // a fitting overstock's applied part is more than a stub.
  if (!UI_ROUTE_check_stock_components_loaded(stock, title)) return;
  if (covers_unloaded_part(stock)) {
    mtErrorDialog(title, {"The overstock applied part is not loaded.",
                          "Please load the part to edit the overstock."});
    return;
  }
  UIFW_edit_with_undo_command(editor, stock);
}

// What was preselected for one of the editors that can also start from bare segments.
struct Candidates {
  TagSet stocks;
  Tags segments;  // sorted by tag, each once
};

// In one walk over the preselection. `on_segment`, when given, hears of each segment as it is met,
// while what the button's filter read of it is at hand.
Candidates gather_candidates(const Button& button,
                             const std::function<void(Tag)>& on_segment = {}) {
  Candidates found;
  for_each_preselected_object(button, [&](Tag selected) {
    const Tag object = ROUTE_ask_object_in_work(selected);
    // A segment is a curve, which shows no stock, so that its type need not be asked.
    if (IsSegment(object)) {
      // Repeats are still possible at this point, so the callback may hear of one segment twice.
      found.segments.push_back(object);
      if (on_segment) on_segment(object);
    } else if (may_show_stock(object)) {
      found.stocks.insert(ROUTE_ask_object_stock(object));
    }
  });
  // Sorting comes first because unique drops only neighbouring repeats: 7, 3, 7 becomes 3, 7, 7
  // and then 3, 7. The order is also what the binary search in gather_reservations relies on.
  std::ranges::sort(found.segments);
  found.segments.erase(std::ranges::unique(found.segments).begin(), found.segments.end());
  return found;
}

// Segments stand for a reservation only when all of its segments are among them.
Candidates gather_reservations(const Button& button) {
  Tags reservations;  // each once
  host::TagTable seen;
  Candidates found = gather_candidates(button, [&](Tag segment) {
    const Tag reservation = ROUTE_ask_segment_spaceReservation(segment);
    // The insertion succeeds only at the first sight of a reservation, so the later segments of
    // the same one add nothing. Flexed reservations are left out.
    if (reservation && seen.insert(reservation, 0) && !ROUTE_is_object_flexed(reservation)) {
      reservations.push_back(reservation);
    }
  });
  // This may be used only after the walk has returned, when the segments are complete and sorted.
  const auto is_selected = [&](Tag segment) {
    return std::ranges::binary_search(found.segments, segment);
  };
  for (const Tag reservation : reservations) {
    // For a reservation with segments 3, 7 and 9, selecting 3 and 7 adds nothing, and the two stay
    // bare segments. Selecting 9 as well adds the reservation to the stocks.
    if (std::ranges::all_of(ROUTE_stock_ask_segments(reservation), is_selected)) {
      found.stocks.insert(reservation);
    }
  }
  return found;
}

void edit_candidates(const Button& button, const char* editor, const Candidates& candidates,
                     bool (*suits_editor)(Tag)) {
  const auto& [stocks, segments] = candidates;
  // A single suitable stock wins even when segments were gathered too, which is how a fully
  // selected reservation comes to be edited as a whole. One unsuitable stock with two segments
  // opens the editor on the segments and drops the stock. Without segments, the browser shows
  // whatever stocks were found, possibly none.
  if (stocks.size() == 1 && suits_editor(*stocks.begin())) {
    edit_if_loaded(button, editor, *stocks.begin());
  } else if (!segments.empty()) {
    UIFW_edit_with_undo_command(editor, {}, TagSet(segments.begin(), segments.end()));
  } else {
    open_stock_browser(StockBrowserMode::kEdit, stocks);
  }
}

}  // namespace

void UI_ROUTE_edit_stock(const Button& button) {
  const TagSet stocks =
      UI_ROUTE_gather_preselected_stocks(button, StockScope::kWithFittingOverstock);
  // None and several are handled alike: the browser opens, listing the stocks that were found.
  if (stocks.size() != 1) return open_stock_browser(StockBrowserMode::kEdit, stocks);
  edit_if_loaded(button, editor_for(*stocks.begin()), *stocks.begin());
}

void edit_space_reservation(const Button& button) {
  edit_candidates(button, kReservationEditor, gather_reservations(button), IsSpaceReservation);
}

void edit_stock_transition(const Button& button) {
  // The gathering is the same as for space reservations and only the final test differs, so a lone
  // stock that is not a transition is passed over for the segments.
  edit_candidates(button, kTransitionEditor, gather_reservations(button), IsStockTransition);
}

void edit_filler_stock(const Button& button) {
  Candidates found = gather_candidates(button);
  for (const Tag segment : found.segments) {
    // One segment is enough to bring in its fillers, unlike a reservation, which needs all of its
    // segments. If two different fillers turn up, no single stock is left and the editor starts
    // from the segments.
    for (const Tag filler : ROUTE_ask_segment_filler_stocks(segment)) found.stocks.insert(filler);
  }
  edit_candidates(button, kFillerEditor, found, IsFillerStock);
}

void edit_stock_style(const Button& button) {
  UIFW_create_command("KXS::RoutingUI::StockStyleUI",
                      UI_ROUTE_gather_preselected_stocks(button, StockScope::kAlongSegments));
}

void new_fitting_overstock(const Button& button) {
  TagSet fittings = UI_ROUTE_gather_preselected_objects(button);
  // Anything that is not a component of the work part is dropped, and the command opens even if
  // that leaves nothing.
  std::erase_if(fittings, std::not_fn(is_component_of_work_part));
  UIFW_create_command(kFittingOverstockEditor, {}, fittings);
}

void edit_fitting_overstock(const Button& button) {
  const Tag overstock = FittingOverstockUtils::AskObjectFittingOverstock(
      UI_ROUTE_ask_single_preselected_object(button));
  // An object without a fitting overstock, or no single object, opens the same editor to make a
  // new one.
  if (overstock) {
    edit_if_loaded(button, kFittingOverstockEditor, overstock);
  } else {
    UIFW_create_command(kFittingOverstockEditor);
  }
}

void edit_stock_characteristics(const Button& button) {
  constexpr auto kMode = StockBrowserMode::kCharacteristics;
  const TagSet stocks =
      UI_ROUTE_gather_preselected_stocks(button, StockScope::kWithFittingOverstock);
  if (stocks.empty()) return open_stock_browser(kMode);
  // One check covers the whole set, so a failure keeps the editor closed for all the stocks.
  if (UI_ROUTE_check_set_stock_components_loaded(stocks, UI_ROUTE_ask_button_label(button))) {
    UIFW_edit_with_undo_command(kCharacteristicsEditor, ROUTE_stock_browser_input_s{kMode, stocks});
  }
}

void edit_part_characteristics(const Button& button) {
  ROUTE_stock_browser_input_s input{StockBrowserMode::kEdit};
  for (const Tag selected : UI_ROUTE_gather_preselected_objects(button)) {
    const Tag object = ROUTE_ask_object_in_work(selected);
    // Objects that are not part occurrences get the null tag and are skipped below.
    const Tag part =
        OCC_is_part_occurrence(object) ? OCC_ask_part_of_part_occ_tol(object) : kNullTag;
    // Occurrences of the work part itself are left out. The occurrence goes into the input, not
    // its part, so two occurrences of one part both count.
    if (part && part != CONTEXT_ask_work_part()) input.objects.insert(object);
  }
  UIFW_create_command(kCharacteristicsEditor, input);
}
