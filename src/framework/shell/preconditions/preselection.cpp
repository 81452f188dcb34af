// Hands the persistent selection over to a button's command.
#include "framework/shell/preconditions/preselection.h"

#include <algorithm>

#include "framework/shell/preconditions/loaded_parts.h"
#include "framework/shell/preconditions/object_kinds.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/ui/persistent_selection.h"

namespace {

using namespace KXS::Routing;

Tags take_preselection() {
  // The tags are copied before the list is emptied; the other way round there would be nothing
  // left to return.
  Tags selected = SEL_PSCM_ask_tags_in_persistent_list();
  PSCM_remove_all_objects();
  return selected;
}

// A segment gives all the stocks it carries, other objects one at most. The fitting overstock is a
// second choice, used when the object has no stock of its own and the scope allows it.
Tags stocks_of(Tag object, StockScope scope) {
  if (IsSegment(object)) return ROUTE_ask_segment_all_stocks(object);
  if (!may_show_stock(object)) return {};
  Tag stock = ROUTE_ask_object_stock(object);
  if (!stock && scope == StockScope::kWithFittingOverstock) {
    stock = FittingOverstockUtils::AskObjectFittingOverstock(object);
  }
  return stock ? Tags{stock} : Tags{};
}

}  // namespace

void for_each_preselected_object(const Button& button, const std::function<void(Tag)>& take) {
  // The selection is already empty when the first object is checked. If a check raises, the
  // objects before it have been handed over and the rest are dropped.
  for (const Tag object : take_preselection()) {
    UI_ROUTE_check_object_part_loaded(object);
    if (button.AcceptsObject(object)) take(object);
  }
}

TagSet UI_ROUTE_gather_preselected_objects(const Button& button) {
  Tags accepted;
  for_each_preselected_object(button, [&](Tag object) { accepted.push_back(object); });
  // Sorted first, so that the set is built in one pass rather than with a search for each.
  std::ranges::sort(accepted);
  return {accepted.begin(), accepted.end()};
}

Tag UI_ROUTE_ask_single_preselected_object(const Button& button) {
  const TagSet accepted = UI_ROUTE_gather_preselected_objects(button);
  // Counts distinct objects, since the set holds a tag once even if it was gathered twice.
  return accepted.size() == 1 ? *accepted.begin() : kNullTag;
}

TagSet UI_ROUTE_gather_preselected_stocks(const Button& button, StockScope scope) {
  // The filter comes last, so that it sees a long stock once and not for each of its segments.
  TagSet stocks;
  for (const Tag object : take_preselection()) {
    for (const Tag stock : stocks_of(ROUTE_ask_object_in_work(object), scope)) stocks.insert(stock);
  }
  std::erase_if(stocks, [&](Tag stock) { return !button.AcceptsObject(stock); });
  if (!stocks.empty()) return stocks;

  // Reached also when stocks were selected but the button refused them all. With one editable
  // stock in the work part that stock is returned if the button accepts it; with none, or with
  // two, the result is empty.
  const Tags editable = StockBrowserBuilder::GetEditableStocksFromWorkPart(scope);
  if (editable.size() == 1 && button.AcceptsObject(editable.front())) return {editable.front()};
  return {};
}

Tag UI_ROUTE_ask_part_of_occurrence(Tag object) {
  // An object that is already a part occurrence of the other kind needs a different question, and
  // anything else gives null.
  if (OCC_is_occ_part(object)) return PART_ask_part_of_object(object);
  return OCC_is_part_occurrence(object) ? OCC_ask_part_of_part_occ_tol(object) : kNullTag;
}
