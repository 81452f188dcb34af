// The stock of the work part that the stock browser offers.
#include "host/routing/stock_browser.h"

#include "host/part/context.h"
#include "host/routing/stock.h"
#include "routing/model/stock.h"

namespace KXS::Routing::StockBrowserBuilder {
namespace {

// Gathers the stock of the work part that a user may edit, and from it the stock that may be
// replaced. Common stock is kept when it passes both the scope test and the editable test. An
// object that is not Stock, such as fitting overstock, is in scope for kWithFittingOverstock
// alone.
bool is_in_scope(Tag stock, StockScope scope) {
  if (!IsStock(stock)) return scope == StockScope::kWithFittingOverstock;
  return !IsOverstock(stock) || scope != StockScope::kWithoutOverstock;
}

bool is_editable(Tag tag) {
  const auto* stock = om::find<host::Stock>(tag);
  return !(stock && stock->interior) && !ROUTE_is_object_flexed(tag) &&
         !ROUTE_is_stock_data_internal(GetStockData(tag));
}

}  // namespace

Tags GetEditableStocksFromWorkPart(StockScope scope) {
  Tags stocks = om::objects_in<host::CommonStock>(CONTEXT_ask_work_part());
  std::erase_if(stocks,
                [&](Tag stock) { return !is_in_scope(stock, scope) || !is_editable(stock); });
  return stocks;
}

Tags GetReplaceableStocksFromWorkPart() {
  // This scope leaves out fitting overstock but keeps overstock along segments, so interval
  // overstock still has to be removed below.
  Tags stocks = GetEditableStocksFromWorkPart(StockScope::kAlongSegments);
  std::erase_if(stocks, [](Tag stock) {
    return ES_ROUTE_ask_stock_data_is_bundle(GetStockData(stock)) || IsIntervalOverstock(stock) ||
           ROUTE_stock::StockHasEndForm(stock);
  });
  return stocks;
}

}  // namespace KXS::Routing::StockBrowserBuilder
