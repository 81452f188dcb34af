// The models of the electrical application's benchmarks: harnesses, connectors, wires and the
// segments that they are routed along. As in models.h, nicknames end in the size, N below. Each
// ends with the model's update, as a command would, so that the navigators have heard of all.
#pragma once

namespace bench {

// `size` wires in 20 harnesses hK_N (fewer when there are fewer wires), each harness with two
// connectors whose pins the wires join one to one: wire wK_N lies in harness K mod 20 and joins
// pin K / 20 + 1 of its first connector to the same pin of its second.
void build_harness_wires(int wires);

// `size` plugs plugK_N in a row and `size` connectors jK_N of one pin each, every one in both
// harnesses ha_N and hb_N and asking for a plug by the part's name.
void build_shared_connectors(int connectors);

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

}  // namespace bench
