// Paths: segments in order. A *path definition* is a value; a *path object* is kept in a part, and
// may be a master that others (its slaves) run parallel to.
#pragma once

#include <optional>
#include <span>

#include "host/system/tag.h"

namespace KXS::Routing {

// An unbranched chain of segments. Segment i runs from control point i to control point i + 1,
// whichever way it points itself; in a closed chain the first and the last are the same.
struct PathDef {
  Tags segments;
  Tags rcps;

  void Reverse();
  bool IsEqual(const PathDef& other) const {
    return segments == other.segments && rcps == other.rcps;
  }
  // True when segment `index` points against the chain.
  bool IsSegmentReversed(std::size_t index) const;
};

namespace PathFinder {
// Orders the segments, so that the first of them is not reversed. Nothing when there are none, or
// when they branch, have a gap, or hold anything but segments.
std::optional<PathDef> BuildSinglePath(std::span<const Tag> segments);
}  // namespace PathFinder

}  // namespace KXS::Routing

// The path objects that hold the segment.
Tags ES_ROUTE_ask_segment_paths(Tag segment);
Tags ES_ROUTE_ask_path_segments(Tag path);

bool ES_ROUTE_ask_path_is_master(Tag path);
bool ES_ROUTE_ask_path_is_slave(Tag path);
// Oldest first.
Tags ES_ROUTE_ask_master_slave_paths(Tag master);
// The null tag for a path that is no slave.
Tag ES_ROUTE_ask_slave_master_path(Tag slave);
