// The floors of the electrical cases over a whole model: the least work through the host's own
// operations that gives the same answer, with no navigator and no command.
#pragma once

#include <string>

#include "floors.h"
#include "host/routing/characteristic_map.h"

namespace bench {

// A device's property as a navigator's cell shows it: a real with six decimals.
std::string cell_text(const CharxValue& value);

// Expand All of the connection navigator: a row for the work part and one for each device below
// it, with the texts of the display format's columns.
Work connection_rows(int wires);

// Auto-assign of every connector of the work part: the component navigator's rows, as Expand All
// makes them, the host's own assignment of all connectors, and the update; taken back.
Work connectors_auto_assigned(int connectors);

// Auto Route of the whole part at component level: the shortest way of each connection that can be
// routed, and the route along it where there is one; taken back.
Work shortest_routes_routed(int wires);

}  // namespace bench
