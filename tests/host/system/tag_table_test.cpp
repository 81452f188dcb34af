#include "host/system/tag_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

// Against a map, over runs of neighbouring tags (as a model makes them) and scattered ones, with
// enough erasing that the slots after a hole move up across the end of the table too.
TEST(TagTable, AgreesWithAMapThroughInsertsErasesAndGrowth) {
  for (const Tag spread : {Tag{1}, Tag{7919}, Tag{1} << 24}) {
    SCOPED_TRACE(spread);
    std::mt19937 random{spread};
    std::uniform_int_distribution<Tag> pick{0, 600};
    host::TagTable table;
    std::map<Tag, std::uint32_t> expected;
    for (std::uint32_t step = 0; step < 20'000; ++step) {
      const Tag tag = pick(random) * spread;
      if (step % 3 == 0) {
        ASSERT_EQ(table.erase(tag), expected.erase(tag) == 1) << tag;
      } else {
        ASSERT_EQ(table.insert(tag, step), expected.emplace(tag, step).second) << tag;
      }
      ASSERT_EQ(table.size(), expected.size());
      const Tag probe = pick(random) * spread;
      const auto found = expected.find(probe);
      ASSERT_EQ(table.find(probe),
                found == expected.end() ? host::TagTable::kAbsent : found->second);
    }
    std::map<Tag, std::uint32_t> walked;
    table.for_each([&](Tag tag, std::uint32_t value) { walked.emplace(tag, value); });
    EXPECT_EQ(walked, expected);
  }
}

TEST(TagTable, RenumbersAndEmptiesAndLeavesAMovedTableEmpty) {
  host::TagTable table;
  EXPECT_FALSE(table.erase(kNullTag));
  EXPECT_TRUE(table.insert(kNullTag, 4));  // the null tag is a tag like any other here
  EXPECT_TRUE(table.insert(9, 5));
  table.renumber(9, 6);
  EXPECT_EQ(table.find(9), 6u);
  EXPECT_EQ(table.find(kNullTag), 4u);

  host::TagTable moved = std::move(table);
  EXPECT_TRUE(table.empty());  // NOLINT(bugprone-use-after-move): a moved table is empty
  EXPECT_FALSE(table.contains(9));
  EXPECT_EQ(moved.size(), 2u);
  moved.clear();
  EXPECT_FALSE(moved.contains(kNullTag));
  EXPECT_TRUE(moved.insert(9, 1));
}

}  // namespace
