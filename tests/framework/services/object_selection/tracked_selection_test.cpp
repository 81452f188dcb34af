// The list of objects that an action moved into or out of the selection: each once, in the order
// in which they came, whether they come in order of tag or not.
#include "framework/services/object_selection/tracked_selection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Replays short scripts of additions and removals against the list of moved objects. The table
// gives each step with the answer it must get, and the tags that must remain at the end. The test
// starts every script on a fresh list, so no case depends on another.
struct Step {
  bool adds;
  Tag object;
  bool changes;  // what the step answers
};

struct Case {
  const char* name;
  std::vector<Step> steps;
  // Compared element by element, so this is the order of coming, not a sorted list.
  Tags left;
};

TEST(TrackedSelectionMoved, KeepsEachOnceInTheOrderOfComing) {
  const Case cases[] = {
      {"in order of tag", {{true, 3, true}, {true, 5, true}, {true, 9, true}}, {3, 5, 9}},
      {"the last again", {{true, 3, true}, {true, 5, true}, {true, 5, false}}, {3, 5}},
      {"an earlier one again", {{true, 3, true}, {true, 5, true}, {true, 3, false}}, {3, 5}},
      {"out of order", {{true, 7, true}, {true, 2, true}, {true, 4, true}}, {7, 2, 4}},
      {"out of order, then an earlier one again",
       {{true, 7, true}, {true, 2, true}, {true, 7, false}, {true, 2, false}},
       {7, 2}},
      {"one that left comes last when it comes back",
       {{true, 3, true}, {true, 5, true}, {true, 8, true}, {false, 5, true}, {true, 5, true}},
       {3, 8, 5}},
      {"one that was never there does not leave",
       {{true, 3, true}, {false, 4, false}, {true, 6, true}, {false, 1, false}},
       {3, 6}},
      {"emptied, then lower ones", {{true, 6, true}, {false, 6, true}, {true, 2, true}}, {2}},
      {"all leave", {{true, 2, true}, {true, 4, true}, {false, 4, true}, {false, 2, true}}, {}},
      {"one leaves twice",
       {{true, 2, true}, {true, 4, true}, {false, 2, true}, {false, 2, false}, {true, 9, true}},
       {4, 9}},
  };
  for (const Case& each : cases) {
    TrackedSelection::Moved moved;
    // For example, 3, 5 and 8 come, 5 leaves and 3, 8 remain; when 5 comes back it goes to the
    // end, giving 3, 8, 5. A wrong answer is reported without stopping the script, so the final
    // list is still compared.
    for (const Step& step : each.steps) {
      const bool changed = step.adds ? moved.add(step.object) : moved.remove(step.object);
      EXPECT_EQ(changed, step.changes) << each.name << ", object " << step.object;
    }
    EXPECT_EQ(moved.tags(), each.left) << each.name;
    EXPECT_EQ(moved.empty(), each.left.empty()) << each.name;
  }
}

}  // namespace
