// The duplicate finder: which of some groups of routing objects lie where others of their part
// already are, as after a copy that overlaps what it copied.
#pragma once

#include <span>
#include <vector>

#include "host/system/tag.h"

struct ROUTE_part_duplicates_s {
  // One for each group given: those of its segments and control points that coincide with another
  // of the part, in the group's order. Segments coincide when their ends and their midpoints do.
  std::vector<Tags> duplicates;
  // Groups of control points that lie together, each holding a duplicate control point of some
  // group, ordered by tag. A control point is in one group at most.
  std::vector<Tags> coincident_rcps;

  bool found_any() const;
};

// Within `tolerance`, in the coordinates of `part` (the work part for the null tag). Objects that
// are logged for deletion are no longer there.
ROUTE_part_duplicates_s ROUTE_find_part_duplicate_sets(Tag part, std::span<const Tags> groups,
                                                       double tolerance);
