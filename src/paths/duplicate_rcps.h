// After a command has copied routing objects: joining the copied control points that lie on others,
// where no segment was copied onto another.
#pragma once

#include "host/routing/duplicates.h"

// Only the lists whose duplicates hold no live segment take part, and of them only the live
// control points. Each of those is merged with the first group that holds it, through the
// journaled route manager. Answers the members of those groups that the merges logged for deletion.
Tags merge_duplicate_rcps(const ROUTE_part_duplicates_s& found, double tolerance);
