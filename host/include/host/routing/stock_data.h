// The work part's stock data for an entry of the part library.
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
