// The models that the benchmarks work on, each built once for each size in a part of its own. Their
// objects have nicknames that end in the size, N below, since nicknames are the session's.
#pragma once

#include <functional>
#include <string>

namespace bench {

using Builder = std::function<void(int size)>;

// Displays the part of the model that `build` makes for `size`, building it the first time, in
// the application named, with nothing selected, and sets the case's mark: a case calls it once,
// first, and then runs alike whatever ran before it.
void use_model(const std::string& name, int size, const Builder& build,
               const std::string& application = "mechanical");

// Staircases of ten segments, each with a stock, side by side: `size` segments in all. The first
// stock is line0_N, its first segment line0_N.1, from (0, 0, 0) to (0, 100, 0).
void build_plant(int segments);
// One path of `size` straight segments in a zigzag along X, without stock: chain_N.1 to chain_N.N.
void build_chain(int segments);
// One straight path of `size` segments along X, without stock: straight_N.1 to straight_N.N.
void build_straight(int segments);
// Two rails joined by `size` rungs, rung0_N to rungN-1_N, without stock.
void build_ladder(int rungs);
// `size` stocks of one segment each.
void build_stocks(int stocks);
// `size` lines that meet end to end, in a row along X or in a column along Y; the first is row_N or
// column_N.
void build_row(int lines);
void build_column(int lines);
// `size` valves in pairs, a ball valve ballK_N mated on the outlet of
// a gate valve gateK_N in each.
void build_valve_pairs(int valves);
// `size` valves in pairs, a ball valve on the outlet of a gate valve in each, their ports
// connected.
void build_connected_valves(int valves);

// `size` fitting ports, and a multi-port plug_N with `size` terminals that have no port yet.
void build_qualification(int ports);

// An assembly `size` levels deep in which each part holds a stock and two instances of the part
// of the next level: a part shared along many routes.
void build_shared_levels(int levels);

}  // namespace bench
