// The stock browser, where the user chooses stock when none was preselected.
#pragma once

#include "host/ui/block_commands.h"

using StockBrowserMode = ROUTE_stock_browser_input_s::Mode;

inline void open_stock_browser(StockBrowserMode mode, const TagSet& stocks = {}) {
  UIFW_create_command("KXS::RoutingUI::StockBrowserUI", ROUTE_stock_browser_input_s{mode, stocks});
}
