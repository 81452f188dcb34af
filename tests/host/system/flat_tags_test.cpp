/*
 * Compares the flat tag map with std::map while it grows, and checks that map and set refuse the
 * null tag.
 */
#include "system/flat_tags.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Tags in order and spread out, through several growths, each compared with an ordinary map.
TEST(FlatTags, AnswersAsAnOrdinaryMapThroughItsGrowth) {
  // The largest key, 1001 * 2^20, stays below 2^30, so the products do not wrap round.
  for (const Tag step : {1u, 7u, 1u << 20}) {
    SCOPED_TRACE(step);
    host::FlatTagMap<Tag> table;
    std::map<Tag, Tag> expected;
    for (Tag i = 1; i <= 1000; ++i) {
      const Tag key = i * step;
      ASSERT_TRUE(table.try_emplace(key, key + 1).second);
      expected.emplace(key, key + 1);
      // A second addition keeps the first value.
      const auto [value, added] = table.try_emplace(key, 0);
      ASSERT_FALSE(added);
      ASSERT_EQ(*value, key + 1);
    }
    EXPECT_EQ(table.size(), expected.size());
    for (const auto& [key, value] : expected) ASSERT_EQ(*table.find(key), value);
    // This is the first multiple past the last one added, so the lookup must miss.
    EXPECT_EQ(table.find(1001 * step), nullptr);
    std::map<Tag, Tag> visited;
    table.for_each([&](Tag key, Tag value) { visited.emplace(key, value); });
    EXPECT_EQ(visited, expected);
  }
}

// Refusing the null tag leaves the size alone, and the map returns a null pointer for the value,
// which callers must check before they read it.
TEST(FlatTags, NeverHoldsTheNullTag) {
  host::FlatTagSet set;
  EXPECT_FALSE(set.contains(kNullTag));
  EXPECT_FALSE(set.insert(kNullTag));
  EXPECT_TRUE(set.insert(5));
  EXPECT_FALSE(set.insert(5));
  EXPECT_FALSE(set.contains(kNullTag));
  EXPECT_EQ(set.size(), 1u);
  host::FlatTagMap<int> map;
  EXPECT_EQ(map.try_emplace(kNullTag, 3).first, nullptr);
  EXPECT_EQ(map.size(), 0u);
}

}  // namespace
