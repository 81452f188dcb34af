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
// it, each under the assembly that holds it, with the texts of the display format's columns.
Work connection_rows(int wires);

// Auto-assign of every connector of the work part: the component navigator's rows, as Expand All
// makes them, the host's own assignment of all connectors, and the update; taken back.
Work connectors_auto_assigned(int connectors);
// The same beside the rows that the navigator shows as it opens: the work part's, and those of
// the devices that no assembly holds.
Work connectors_auto_assigned_unexpanded(int connectors);

// Auto Route of the whole part at component level: the shortest way of each connection that can be
// routed, and the route along it where there is one; taken back.
Work shortest_routes_routed(int wires);

// Manual Route of the mesh's wire at component level: the ways across the mesh that the host
// offers, shortest first, and the route along the first; taken back.
Work first_of_the_ways_routed(int cells);

// Delete of the harness H0: the harness and its members deleted, and the update; taken back.
Work harness_and_members_deleted(int wires);

// Create Terminals of the multi-port mp_N: its terminal ports' names in numeric order, the
// highlight of its explicit path with every terminal's paths and then without them, and the
// mark of an Apply that creates none; taken back.
Work terminals_listed_all_then_none(int terminals);

}  // namespace bench
