// Replace Stock, whose entry point is exported (lumvar/parts.h).
#pragma once

#include "host/system/tag.h"

// Gives the stock the values of its stock data's characteristics for the titles that it has,
// spelt alike.
void route_replace_stock_refresh_charx(Tag stock);
