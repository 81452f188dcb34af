// Replace Stock: the user chooses another stock definition of the part library in Characteristic
// Search, and each given stock takes it, with the characteristics that it brings.
#include "parts/replace/replace_stock.h"

#include "lumvar/parts.h"

#include <span>

#include "framework/services/characteristic_lists.h"
#include "framework/services/part_load_error.h"
#include "host/geometry/update.h"
#include "host/journal/characteristics.h"
#include "host/journal/session.h"
#include "host/journal/stock.h"
#include "host/journal/update.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/routing/characteristics.h"
#include "host/routing/plugins.h"
#include "host/routing/stock.h"
#include "host/system/objects.h"
#include "stock/characteristics/characteristic_search.h"

namespace {

using VQOpen::Routing::CharacteristicList;
using VQOpen::Routing::ICharacteristic;

// What the first stock is decides what the search offers.
LibraryKind search_kind_of(Tag stock) {
  using namespace KXS::Routing;
  // The order decides for a stock that passes more than one test: the first match wins. A stock
  // that is not alive is not asked whether it is filler, and goes on to the other tests.
  if (om::is_alive(stock) && IsFillerStock(stock)) return LibraryKind::kFillerStock;
  if (IsOverstock(stock)) return LibraryKind::kOverstock;
  if (IsSpaceReservation(stock)) return LibraryKind::kSpaceReservation;
  return LibraryKind::kStock;
}

// False when the work part has no stock data for the list, and the stock is left as it was.
bool give_stock_data(Tag stock, const CharacteristicList& list) {
  // Moves the stock to the data that matches the list. The objects that its definitions refer to
  // are looked up in the new data first and set afterwards, so the stock does not go on pointing
  // into the old data.
  const Tag work = CONTEXT_ask_work_part();
  const Tag data = journaled<VQOpen::Routing::StockDataCollection>().FindStockData(work, list);
  if (data == kNullTag) return false;

  const auto stocks = journaled<VQOpen::Routing::Stock>();
  const auto stock_data = journaled<VQOpen::Routing::StockData>();
  // Read while the stock still has its old data. A null tag means that no named object is in use;
  // it is passed on as null without a search.
  Tag named = stocks.GetNamedDefinitionObject(stock);
  if (named != kNullTag) {
    named = stock_data.FindObjectByName(data, KXS::OM::UserObjectName(named), named);
  }
  const Tag mapped = stock_data.MapObject(data, stocks.GetMappedDefinitionObject(stock));
  // The data goes first, then the mapped and named objects, which were found in that same data.
  stocks.SetStockData(stock, data);
  stocks.SetMappedDefinitionObject(stock, mapped);
  stocks.SetNamedDefinitionObject(stock, named);
  return true;
}

}  // namespace

// Goes through the titles of the stock data and writes back those that the stock itself has, so no
// title is added. The stock must already have its new data when this is called, because the values
// come from there.
void route_replace_stock_refresh_charx(Tag stock) {
  const auto characteristics = journaled<ICharacteristic>();
  const Tag data = journaled<VQOpen::Routing::Stock>().GetStockData(stock);
  const CharacteristicList own = characteristics.GetCharacteristics(stock);
  const CharacteristicList defined = characteristics.GetCharacteristics(data);
  const CharxMap& titles = own.GetCharacteristics();
  for (const auto& [title, value] : defined.GetCharacteristics()) {
    // The map finds a title whatever its case; the refresh takes only the same spelling.
    const auto found = titles.find(title);
    // If the stock has "Color" and the data has "COLOR", the lookup succeeds but the spellings
    // differ, and the stock keeps its value.
    if (found == titles.end() || found->first != title) continue;
    // A list of one title at a time, so the call names no other characteristic of the stock.
    characteristics.SetCharacteristics(stock, characteristic_list({{title, value}}));
  }
}

void UI_ROUTE_replace_stock(int count, const Tag* stocks) {
  // Also protects front() below, which needs at least one stock.
  if (count < 1 || stocks == nullptr) return;
  const std::span<const Tag> given{stocks, static_cast<std::size_t>(count)};

  CharxMap chosen;
  // Any answer but kOk leaves before the undo mark is set, so a cancelled search adds no step of
  // undo.
  if (UI_ROUTE_characteristic_search(search_kind_of(given.front()), given, {}, chosen) !=
      Response::kOk) {
    return;
  }
  const MarkId mark =
      journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, "Replace Stock");
  const CharacteristicList list = characteristic_list(chosen);

  // Gathered over the loop so that the user gets one message at the end, however many stocks had
  // no data.
  bool any_without_data = false;
  const Tag work = CONTEXT_ask_work_part();
  for (const Tag stock : given) {
    if (!KXS::Routing::IsOverstock(stock)) {
      if (!give_stock_data(stock, list)) {
        any_without_data = true;
        // Leaves out the refresh, the rebuilding and the logging for a stock that did not change;
        // the remaining stocks are still handled.
        continue;
      }
    } else {
      journaled<VQOpen::Routing::OverstockApplicationCollection>().Apply(work, list, stock);
    }
    // Must follow the assignment above, since it reads the stock's current data, and precedes the
    // rebuilding so that the bodies are made from the refreshed values.
    route_replace_stock_refresh_charx(stock);
    journaled<VQOpen::Routing::Stock>().RebuildBodies(stock, true);
    journaled<ICharacteristic>().SetCharacteristic(stock, charx_title::kRoutingLevel,
                                                   ROUTE_ask_current_tile());
    UPDATE_log_entity_to_update(stock);
    journaled<VQOpen::Routing::Stock>().LogForCheck(stock);
  }

  // One update after the loop serves all the stocks logged in it, instead of one for each.
  journaled<VQOpen::Update>().DoUpdate(mark);
  // The callbacks receive the full list, including stocks that were passed over for want of data.
  ROUTE_execute_callbacks(RoutingCallbackReason::kReplaceStock, given);
  if (any_without_data) {
    UI_ROUTE_report_part_load_error(ErrorCode::kRouteNoStockData, "Replace Stock", chosen);
  }
}
