// The models that the benchmarks work on, each built once for each size in a part of its own.
#pragma once

#include <functional>
#include <string>

namespace bench {

using Builder = std::function<void(int size)>;

// Displays the part of the model that `build` makes for `size`, building it the first time.
void use_model(const std::string& name, int size, const Builder& build);

// Staircases of ten segments, each with a stock, side by side: `size` segments in all.
void build_plant(int segments);
// One path of `size` straight segments in a zigzag along X, without stock.
void build_chain(int segments);
// Two rails joined by `size` rungs, without stock.
void build_ladder(int rungs);
// `size` stocks of one segment each.
void build_stocks(int stocks);
// `size` lines that meet end to end, in a row along X or in a column along Y.
void build_row(int lines);
void build_column(int lines);
// `size` valves in pairs, a ball valve mated on the outlet of a gate valve in each.
void build_valve_pairs(int valves);

// An assembly `size` levels deep in which each part holds a stock and two instances of the part
// of the next level: a part shared along many routes.
void build_shared_levels(int levels);

// Where the benchmarks of a builder find what they act on.
std::string chain_end(int segments);  // the last segment of build_chain
std::string ladder_far_corner(int rungs);

}  // namespace bench
