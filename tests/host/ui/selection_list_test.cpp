/*
 * Checks the selection list against a plain vector through a long run of random changes, and then
 * by removing entries during a walk. The order is read back through the list's own iteration in
 * both tests, by way of walked. The random run also compares size, newest entry and lookup after
 * each step, so a failure shows at the step that caused it.
 */
#include "host/ui/selection_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

Tags walked(const SEL_list_s& list) {
  Tags objects;
  for (const SEL_selected_object_s& entry : list) objects.push_back(entry.object);
  return objects;
}

// Against a vector in the order of adding, through removals from anywhere, so that holes are left,
// passed over, trimmed from the end and closed up while entries keep their order.
TEST(SelectionList, KeepsTheOrderOfAddingThroughRemovalsAnywhere) {
  // The fixed seed repeats the same steps in every run.
  std::mt19937 random{7};
  // With 300 tags over 20,000 steps, objects recur often, so additions meet duplicates and
  // removals meet both held and absent objects.
  std::uniform_int_distribution<Tag> pick{1, 300};
  SEL_list_s list;
  Tags expected;
  for (int step = 0; step < 20'000; ++step) {
    const Tag object = pick(random);
    const auto held = std::ranges::find(expected, object);
    // While the list has entries, ten steps hold two removals of the newest, four removals of the
    // picked object and four additions.
    const bool removes_newest = step % 5 == 0 && !expected.empty();
    if (removes_newest) {
      ASSERT_TRUE(SEL_find_and_remove_from_list(list, expected.back()));
      expected.pop_back();
    } else if (step % 2 == 0) {
      ASSERT_EQ(SEL_find_and_remove_from_list(list, object), held != expected.end());
      if (held != expected.end()) expected.erase(held);
    } else {
      ASSERT_EQ(SEL_add_to_list(list, SEL_selected_object_s{object}), held == expected.end());
      if (held == expected.end()) expected.push_back(object);
    }
    ASSERT_EQ(list.size(), expected.size());
    ASSERT_EQ(list.newest() ? list.newest()->object : kNullTag,
              expected.empty() ? kNullTag : expected.back());
    const SEL_selected_object_s* found = SEL_find_in_list(list, object);
    // The vector may have changed since held was found, so the object is looked up anew.
    ASSERT_EQ(found != nullptr, std::ranges::find(expected, object) != expected.end());
    if (found) {
      ASSERT_EQ(found->object, object);
    }
  }
  EXPECT_EQ(walked(list), expected);
  EXPECT_EQ(list.tags(), expected);
  EXPECT_EQ(walked(SEL_list_s{list}), expected);
}

TEST(SelectionList, LetsAWalkRemoveEntriesAndLeavesAMovedListEmpty) {
  SEL_list_s list;
  for (Tag object = 1; object <= 6; ++object) SEL_add_to_list(list, SEL_selected_object_s{object});
  for (const SEL_selected_object_s& entry : list) {
    // The entry must stay readable after its own removal, because the next line reads it again.
    if (entry.object % 2 == 0) SEL_find_and_remove_from_list(list, entry.object);
    // Takes away the entry ahead of the walk, which must then end without reaching 6.
    if (entry.object == 5) SEL_find_and_remove_from_list(list, 6);
  }
  EXPECT_EQ(walked(list), (Tags{1, 3, 5}));

  SEL_list_s moved = std::move(list);
  EXPECT_TRUE(list.empty());  // NOLINT(bugprone-use-after-move): a moved list is empty
  EXPECT_EQ(list.newest(), nullptr);
  EXPECT_EQ(list.begin(), list.end());
  EXPECT_EQ(walked(moved), (Tags{1, 3, 5}));
  SEL_add_to_list(list, SEL_selected_object_s{8});
  EXPECT_EQ(walked(list), Tags{8});
}

}  // namespace
