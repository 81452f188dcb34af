// The stock of the work part that the stock browser offers. Oldest first.
#pragma once

#include "host/system/tag.h"

/// Each takes in the one before it.
enum class StockScope {
  kWithoutOverstock,
  kAlongSegments,
  kWithFittingOverstock,
};

namespace KXS::Routing::StockBrowserBuilder {

/// Without what is interior, flexed or internal to the model.
Tags GetEditableStocksFromWorkPart(StockScope scope);
/// The editable stock along segments, without bundles, interval overstock and stock with end forms.
Tags GetReplaceableStocksFromWorkPart();

}  // namespace KXS::Routing::StockBrowserBuilder
