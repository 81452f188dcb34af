// The stock that a user chose by its definitions.
#include "paths/selected_stock.h"

#include "host/routing/stock.h"

Tags stocks_of_definitions(const ROUTE_sel_opt_s& options) {
  Tags stocks;
  for (const ROUTE_stock_def_s& definition : options.stock_definitions) {
    const Tags of_data = ES_ROUTE_ask_stock_data_stocks(definition.stock_data);
    stocks.insert(stocks.end(), of_data.begin(), of_data.end());
  }
  return stocks;
}
