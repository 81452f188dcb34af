// After a command has copied routing objects: the duplicates that the user chooses to remove, and
// joining the copied control points that lie on others, where no segment was copied onto another.
#pragma once

#include <vector>

#include "host/routing/duplicates.h"

// Lets the user decide, set by set, whether the copies that overlap others go. Each list of `sets`
// is a set, and `found` what the duplicate finder reported of them. Answers the objects that go;
// nothing is deleted here.
Tags chosen_for_removal(const std::vector<Tags>& sets, const ROUTE_part_duplicates_s& found);

// Only the lists whose duplicates hold no live segment take part, and of them only the live
// control points. Each of those is merged with the first group that holds it, through the
// journaled route manager. Answers the members of those groups that the merges logged for deletion.
Tags merge_duplicate_rcps(const ROUTE_part_duplicates_s& found, double tolerance);
