// The models of the electrical application's benchmarks: harnesses, connectors, wires and the
// segments that they are routed along. As in models.h, nicknames end in the size, N below.
#pragma once

namespace bench {

// `size` wires in 20 harnesses hK_N, each harness with two connectors whose pins the wires join
// one to one: wire wK_N joins pin K of its harness's first connector to pin K of its second.
void build_harness_wires(int wires);

}  // namespace bench
