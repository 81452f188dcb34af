// Stock data: the work part's for an entry of the part library, and what keeps any of it in use.
#pragma once

#include <string>

#include "host/routing/characteristic_map.h"
#include "host/routing/preferences.h"
#include "host/system/tag.h"

// The null tag when the work part has none with just these characteristics.
Tag ROUTE_FindStockData(const CharxMap& stock);

// The same, but makes it when it is missing, with the anchors of the profile part that PART_NAME
// names. The null tag when the characteristics give the stock no shape: neither such a part, nor a
// diameter, nor the thickness of an overstock. Raises when the part cannot be loaded.
Tag ROUTE_RetrieveStockData(const CharxMap& stock, const std::string& anchor, StockStyle style);

// The stock data that has the anchor or the cross section.
Tags ROUTE_ask_stock_data_using(Tag object);
inline Tags ES_ROUTE_ask_cross_stock_data(Tag cross_section) {
  return ROUTE_ask_stock_data_using(cross_section);
}
// Whether any stock, a wire's or a fitting's overstock too, is made of it.
bool ROUTE_is_stock_data_in_use(Tag stock_data);

// Deletes the stock data that is not in use, with its anchors. That of the default stock stays, and
// so does what the part itself defines: all of a stock part's, and any with cross sections.
void ROUTE_remove_unused_stock_data(Tag part);
