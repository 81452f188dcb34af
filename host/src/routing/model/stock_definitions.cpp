// Stock definitions, and the wires and harnesses of a stock.
#include "host/routing/stock_definitions.h"

#include <algorithm>

#include "host/part/occurrences.h"
#include "host/routing/stock.h"
#include "host/routing/wires.h"
#include "routing/model/stock.h"
#include "routing/model/wire.h"

int ROUTE_ask_stock_kind(Tag stock) {
  const auto* along_segments = om::find<host::Stock>(OCC_ask_prototype_of_occ(stock));
  return static_cast<int>(along_segments ? along_segments->kind : host::StockKind::kOverstock);
}

bool ROUTE_is_same_stock_def(const ROUTE_stock_def_s& first, const ROUTE_stock_def_s& second) {
  return first.stock_data == second.stock_data && first.stock_kind == second.stock_kind;
}

bool ROUTE_find_specified_stock(Tag stock, std::span<const ROUTE_stock_def_s> definitions) {
  const ROUTE_stock_def_s own{.stock_kind = ROUTE_ask_stock_kind(stock),
                              .stock_data = KXS::Routing::GetStockData(stock)};
  return std::ranges::any_of(definitions, [&](const ROUTE_stock_def_s& definition) {
    return ROUTE_is_same_stock_def(own, definition);
  });
}

Tags ES_ROUTE_ask_stock_wires(Tag stock) {
  return om::referrers<host::Wire>(OCC_ask_prototype_of_occ(stock));
}

Tags ROUTE_ask_stock_harness(Tag stock) {
  TagSet harnesses;
  for (const Tag wire : ES_ROUTE_ask_stock_wires(stock)) {
    if (const Tag harness = om::read<host::Wire>(wire).harness) harnesses.insert(harness);
  }
  return {harnesses.begin(), harnesses.end()};
}
