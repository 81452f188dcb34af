// The wires that a stock carries, and their harnesses. Both answer oldest first.
#pragma once

#include "host/system/tag.h"

Tags ES_ROUTE_ask_stock_wires(Tag stock);
// Those of all the stock that lies on the segment.
Tags ES_ROUTE_ask_segment_wires(Tag segment);
Tags ROUTE_ask_stock_harness(Tag stock);

// A route wire: what a wire device is assigned to, carried along stocks.
bool ROUTE_is_route_wire(Tag object);
Tags ES_ROUTE_ask_wire_stocks(Tag wire);
// The segments of its stocks, in order, each once.
Tags ES_ROUTE_ask_wire_segments(Tag wire);
namespace KXS::Routing::Electrical {
// Appends those of the wire's segments that `segments` lacks.
void PopulateWireSegVector(Tags& segments, Tag wire);
}  // namespace KXS::Routing::Electrical

// The wires that end at a component.
Tags ELEC_ask_component_wires(Tag part_occ);
// The device that owns a wire's stock, which is the wire itself.
inline Tag ELEC_get_wire_stock_device(Tag wire) { return wire; }

namespace KXS::Routing::Electrical {
// Unroutes the devices. A stock that then carries no wire is logged for deletion.
void ELEC_remove_stock(const Tags& devices);
}  // namespace KXS::Routing::Electrical
