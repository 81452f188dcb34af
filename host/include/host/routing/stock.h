// Stock: the pipe, tube or duct that runs along an unbranched chain of segments. Its *stock data*
// says what it is made of, and is shared by all like stock of a part.
//
// Queries accept an occurrence and answer objects of its prototype's part. Each test is false for
// an object of another kind.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "host/geometry/update.h"
#include "host/system/tag.h"

// Routing objects are updated with all the others.
inline void ROUTE_perform_update() { UPDATE_do_update(); }

// The stock that the object is or belongs to: that of a body, face, edge, feature, stock port or
// stock component, or the first one of a segment. The null tag when there is none.
Tag ROUTE_ask_object_stock(Tag object);
Tag ROUTE_stock_body_ask_stock(Tag body);
Tag ROUTE_stock_component_ask_stock(Tag component);

// In the order in which they were assigned; none for an object that is no segment.
// Read where the segment keeps them, for a caller that only reads: valid until the model changes.
std::span<const Tag> ROUTE_segment_stocks_in_place(Tag segment);
inline Tags ES_ROUTE_ask_segment_stock(Tag segment) {
  const std::span<const Tag> stocks = ROUTE_segment_stocks_in_place(segment);
  return {stocks.begin(), stocks.end()};
}
inline Tags ROUTE_ask_segment_all_stocks(Tag segment) {
  return ES_ROUTE_ask_segment_stock(segment);
}
Tags ROUTE_ask_segment_filler_stocks(Tag segment);
// The null tag when the segment has none.
Tag ROUTE_ask_segment_spaceReservation(Tag segment);

// From one end of the stock to the other.
Tags ROUTE_stock_ask_segments(Tag stock);
// The first of them, without the cost of listing all; the null tag for a stock that has none.
Tag ROUTE_stock_ask_first_segment(Tag stock);
Tags ROUTE_stock_ask_bodies(Tag stock);
// The displayable objects that belong to the stock beside its bodies: the ports at its two ends,
// which interior stock and stock of other kinds lack.
Tags ROUTE_stock_ask_related_objects(Tag stock);
// True when a fitting takes the place of the stock on this segment.
bool ROUTE_is_stock_interior(Tag stock, Tag segment);

// The outside diameter; nothing when the stock data has none.
std::optional<double> ROUTE_ask_stock_dia(Tag stock);
// Along the centre line, without what runs inside fittings.
double ROUTE_compute_stock_length(Tag stock);
// True for two stocks of one kind that have the same stock data.
bool ROUTE_is_stock_equal(Tag first, Tag second);

// True for a segment or a stock that is deformed in this assembly, and for such a stock's bodies.
bool ROUTE_is_object_flexed(Tag object);
// The same, for a caller that has asked the object's stock (ROUTE_ask_object_stock) already; with
// no stock given it is asked here.
bool ROUTE_is_object_flexed(Tag object, Tag known_stock);

Tags ES_ROUTE_ask_stock_data_stocks(Tag stock_data);
// In the order in which they were added.
Tags ES_ROUTE_ask_stock_data_anchors(Tag stock_data);
bool ES_ROUTE_ask_stock_data_is_bundle(Tag stock_data);
// True for stock data that the model keeps for a purpose of its own; users do not edit its stock.
bool ROUTE_is_stock_data_internal(Tag stock_data);

// Whether a control point at one of the component's ports bounds an overstock along an interval.
bool ROUTE_part_has_overstockdefining_dependent_rcps(Tag part_occ);

namespace KXS::Routing {

bool IsStock(Tag object);
bool IsOverstock(Tag object);
bool IsIntervalOverstock(Tag object);
bool IsFillerStock(Tag object);
bool IsSpaceReservation(Tag object);
bool IsStockTransition(Tag object);

// The null tag for an object that is no stock, or has none.
Tag GetStockData(Tag stock);
// The component that holds the stock's bodies; the null tag while the stock has none.
Tag GetSlaveComponent(Tag stock);

namespace CommonStockUtils {
// The bodies of a stock or a fitting overstock; none for any other object. Read where the stock
// keeps them, for a caller that only reads: valid until the model changes.
std::span<const Tag> StockBodiesInPlace(Tag object);
inline Tags AskStockBodies(Tag object) {
  const std::span<const Tag> bodies = StockBodiesInPlace(object);
  return {bodies.begin(), bodies.end()};
}
}  // namespace CommonStockUtils

// Fitting overstock covers a component, and has no segments.
namespace FittingOverstockUtils {
bool IsFittingOverstock(Tag object);
// The one that covers the component, or the null tag.
Tag AskComponentFittingOverstock(Tag component);
// The one that covers a component, or that a body or feature belongs to; else the null tag.
Tag AskObjectFittingOverstock(Tag object);
// The part occurrence that it covers.
Tag AskAppliedPart(Tag fitting_overstock);
}  // namespace FittingOverstockUtils

}  // namespace KXS::Routing

namespace KXS::ROUTE_stock {

// The stock that this one was derived from, or else this one.
Tag GetSourceStock(Tag stock);
bool IsDuctReinforcementStock(Tag object);
// True too for a stock that has no component.
bool IsComponentStockFullyLoaded(Tag stock);

bool StockHasEndForm(Tag stock);
std::map<Tag, Tag> GetStockPortToEndformMap(Tag stock);

}  // namespace KXS::ROUTE_stock
