// The models of the electrical application's benchmarks: harnesses, connectors, wires and the
// segments that they are routed along. As in models.h, nicknames end in the size, N below. Each
// ends with the model's update, as a command would, so that the navigators have heard of all.
#pragma once

namespace bench {

// `size` wires in 20 harnesses HK (fewer when there are fewer wires), each harness with two
// connectors whose pins the wires join one to one: wire WK lies in harness HK mod 20 and joins
// pin K / 20 + 1 of its first connector to the same pin of its second.
void build_harness_wires(int wires);

// The same wires in one harness H0, their connectors in none.
void build_wires_in_one_harness(int wires);
// `size` plugs in a row and `size` connectors JK of one pin each, every one in both harnesses HA
// and HB and asking for a plug by the part's name.
void build_shared_connectors(int connectors);
// The same with one harness HA.
void build_connectors_for_plugs(int connectors);

// The wires of build_harness_wires, each routed at pin level along the one segment trunk_N.1, 100
// long, with the cut-length multiplier 1.
void build_routed_wires(int wires);

// One harness hr_N of `size` wires along a line of 2,000 segments, net_N, on which 100 plugs sit,
// one every 20 segments, each with a connector; 50 stray plugs lie off it. Every other group of
// 50 wires runs between neighbouring plugs on the line, the others from a plug on the line to a
// stray one, which no path reaches.
void build_routing_network(int wires);
// A square mesh of `size` x `size` cells of 100, on segments along X and Y, with a plug at one
// corner and another at the far one, and one wire wm_N between their connectors in harness hm_N.
void build_mesh(int cells);

// The wires of build_harness_wires, each shown by a routing wire on a stock of its own, on one
// segment sK_N.1.
void build_displayed_wires(int wires);
// The wires of build_harness_wires, and a plug work_plug_N beside them that can be the work part.
void build_wires_and_a_plug(int wires);

// A multi-port mp_N with `size` terminal ports 1 to N beside it, at the start of a segment that
// is its explicit path.
void build_multiport(int terminals);

// Displays the model of build_harness_wires for `wires` in a part of its own, with both
// navigators open and expanded, for the memory they take beside the other models; and closes them
// again.
void open_navigators_on_wires(int wires);
void close_navigators_on_wires();

}  // namespace bench
