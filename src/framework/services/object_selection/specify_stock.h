// Specify Stock: the user chooses among the kinds of stock that some segments carry.
#pragma once

#include <span>

#include "host/routing/stock_definitions.h"

struct GraphicsSelection;

// Those of `objects` that are no segments do not count. OK replaces `chosen`, which also says what
// starts out chosen; Back and Cancel leave it.
void UI_ROUTE_specify_stock_dialog(std::span<const Tag> objects, StockDefinitions& chosen);

// For a dialog's Back and Cancel: frees its selection list and lets it close.
bool UI_ROUTE_free_selection_cb(GraphicsSelection& selection);
