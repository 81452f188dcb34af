// The floors of the cases that edit or select across a whole model: the least work through the
// host's own operations that gives the same answer, with no dialog and no command.
#pragma once

#include <functional>
#include <string>

#include "host/system/tag.h"

#include "floors.h"

namespace bench {

// Replace Part of every component by the library's `item`: each replaced in turn by the component
// library, which keeps its connections and run items, with the attributes that carry over and its
// reference set, and connected; taken back.
std::function<Work(int)> each_part_replaced(const std::string& item);
// The same for the components that `parts` gives, in its order.
Work parts_replaced(const std::string& item, std::function<Tags()> parts);

// Path Length across a ladder: the host's search from the first rung to the last, its first way
// selected and highlighted, that way's lengths in order with each segment's number and the total
// listed, and the selection and highlight taken off.
Work first_way_across_ladder_measured(int rungs);

// Transform Path's copy of straight_N one segment along: the host's copy, its search for the
// duplicates of the copy, and the copy removed, as Delete Set for it does, with the update; taken
// back.
Work copy_with_duplicates_removed(int segments);
// The same with `copies` copies, each one segment along from the one before, and the first of
// them removed.
Work copies_with_the_first_removed(int segments, int copies);

}  // namespace bench
