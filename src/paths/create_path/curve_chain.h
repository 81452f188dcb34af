// Finding the curves that are connected end to end.
#pragma once

#include <span>
#include <vector>

#include "host/geometry/math.h"
#include "host/system/tag.h"

namespace create_path {

struct CP_chain_curve_s {
  Tag curve = kNullTag;
  Vec3 start;
  Vec3 end;
};

// `picked` and all that is connected to it, depth first; nothing when it is not among `curves`.
// From each curve the walk takes those that start at its start, then at its end, then those that
// end there; among several, the one whose joining end has the least x comes first.
Tags CP_chain_connected_curves(std::span<const CP_chain_curve_s> curves, Tag picked,
                               double tolerance);

}  // namespace create_path
