// Stock as components: each stock gets a part of its own, which holds its bodies.
#pragma once

#include "host/system/tag.h"

// A temporary stock component part is made anew in each session; a permanent one is saved.
bool ROUTE_stock_is_component_permanent(Tag part);

// Copies the stock's own characteristics to its component, if it has one.
void ROUTE_stock_sync_component_attrs(Tag stock);

namespace KXS::Routing::StockAsComponentHandler {

enum class SpaceReservationSACMode { kLeave = 0, kConvert = 1 };
enum class PermanentComponentMode { kTemporary = 0, kPermanent = 1 };

// How many stock component parts were made.
struct Conversion {
  int temporary = 0;
  int permanent = 0;
  bool affects_end_forms = false;
};

// The number of parts that the conversion would make.
int PredictStockConversionToComponentMode(Tag part, SpaceReservationSACMode reservations);
// Converts the stocks of `part` that have no component yet.
Conversion ConvertAllStocksToComponentMode(Tag part, PermanentComponentMode permanence,
                                           SpaceReservationSACMode reservations);

}  // namespace KXS::Routing::StockAsComponentHandler
