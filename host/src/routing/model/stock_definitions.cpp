// Stock definitions, and the wires and harnesses of a stock.
#include "host/routing/stock_definitions.h"

#include <algorithm>

#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/routing/wires.h"
#include "routing/model/stock.h"
#include "routing/model/wire.h"

namespace {

// The segments that the object is, or that end at it.
Tags segments_at(Tag object) {
  if (KXS::Routing::IsSegment(object)) return {object};
  if (KXS::Routing::IsControlPoint(object)) return ES_ROUTE_ask_rcp_segments(object);
  Tags segments;
  for (const Tag port : ROUTE_ask_object_ports(object)) {
    // A segment may end at the object's own port or at the port connected to it, so both sides are
    // tried and a null side is skipped. A segment reached twice is listed twice, which does no
    // harm to a caller that stops at the first ordinary stock.
    for (const Tag side : {port, ROUTE_ask_port_connected_port(port)}) {
      const Tag rcp = side ? ES_ROUTE_ask_rcp_on_port(side) : kNullTag;
      if (rcp) std::ranges::copy(ES_ROUTE_ask_rcp_segments(rcp), std::back_inserter(segments));
    }
  }
  return segments;
}

}  // namespace

UF_EPLIB_part_lib_part_s ROUTE_guess_stock_from_object(Tag object) {
  for (const Tag segment : segments_at(object)) {
    for (const Tag tag : ES_ROUTE_ask_segment_stock(segment)) {
      const auto& stock = om::read<host::Stock>(tag);
      // A segment can carry overstock or filler beside its ordinary stock, and those must not pass
      // for the definition that was routed.
      if (stock.kind != host::StockKind::kOrdinary) continue;
      return KXS::Routing::Routing_CopyUStringCharxMapToLegacy(
          ROUTE_AskAllCharx(stock.data, CharxOption::kKeepReferences));
    }
  }
  return {};
}

int ROUTE_ask_stock_kind(Tag stock) {
  // Whatever has no Stock prototype, fitting overstock included, answers kOverstock, so this
  // answer does not prove that the tag is stock along segments.
  const auto* along_segments = host::find_prototype<host::Stock>(stock);
  return static_cast<int>(along_segments ? along_segments->kind : host::StockKind::kOverstock);
}

// Compares the stock data by tag: two stock data objects with equal characteristics still make two
// different definitions.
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

Tags ES_ROUTE_ask_stock_wires(Tag stock) { return host::users_of<host::Wire>(stock); }

// Joins the lists without removing duplicates, so a wire that runs through two stocks of the
// segment appears twice.
Tags ES_ROUTE_ask_segment_wires(Tag segment) {
  Tags wires;
  for (const Tag stock : ES_ROUTE_ask_segment_stock(segment)) {
    const Tags carried = ES_ROUTE_ask_stock_wires(stock);
    wires.insert(wires.end(), carried.begin(), carried.end());
  }
  return wires;
}

bool ROUTE_is_route_wire(Tag object) { return om::is_a<host::Wire>(object); }

Tags ES_ROUTE_ask_wire_stocks(Tag wire) { return om::read<host::Wire>(wire).stocks; }

Tags ES_ROUTE_ask_wire_segments(Tag wire) {
  Tags segments;
  KXS::Routing::Electrical::PopulateWireSegVector(segments, wire);
  return segments;
}

// Adds to what the vector already holds and skips segments that are in it, so it can be called for
// several wires in turn. Stocks along segments 1, 2 and then 2, 3 give 1, 2, 3.
void KXS::Routing::Electrical::PopulateWireSegVector(Tags& segments, Tag wire) {
  for (const Tag stock : ES_ROUTE_ask_wire_stocks(wire)) {
    for (const Tag segment : ROUTE_stock_ask_segments(stock)) {
      if (std::ranges::find(segments, segment) == segments.end()) segments.push_back(segment);
    }
  }
}

// Reached through the wires of the stock. Wires without a harness add nothing, and a harness
// shared by several wires is listed once.
Tags ROUTE_ask_stock_harness(Tag stock) {
  TagSet harnesses;
  for (const Tag wire : ES_ROUTE_ask_stock_wires(stock)) {
    if (const Tag harness = om::read<host::Wire>(wire).harness) harnesses.insert(harness);
  }
  return {harnesses.begin(), harnesses.end()};
}
