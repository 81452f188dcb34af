// Asks the user for the name of a stock's component, on behalf of the routing model.
#pragma once

#include "host/routing/stock_naming.h"

void UI_ROUTE_name_stock_component(StockNamingRecord& record);
