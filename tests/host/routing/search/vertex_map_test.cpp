#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>
#include <set>

#include "routing/search/vertex_set.h"

namespace {

// Against a map, past the size at which the values move from the hash into the table by tag, with
// the search's own vertices at the top of the range staying hashed throughout.
TEST(VertexMap, AgreesWithAMapBeforeAndAfterMovingIntoItsTable) {
  constexpr Tag kOwnVertex = std::numeric_limits<Tag>::max();
  constexpr double kAbsent = -1.0;
  std::mt19937 random{3};
  std::uniform_int_distribution<Tag> pick{5'000, 25'000};
  host::VertexMap<double> values{kAbsent};
  std::map<Tag, double> expected;
  values.at(kOwnVertex) = 0.5;
  expected[kOwnVertex] = 0.5;
  for (int step = 0; step < 30'000; ++step) {
    const Tag vertex = step == 9'000 ? 17 : pick(random);  // one below the table's first tag
    values.at(vertex) = step;
    expected[vertex] = step;
    const Tag probe = pick(random) - 4'000;
    const auto found = expected.find(probe);
    ASSERT_EQ(values[probe], found == expected.end() ? kAbsent : found->second) << probe;
  }
  for (const auto& [vertex, value] : expected) ASSERT_EQ(values[vertex], value) << vertex;
  EXPECT_EQ(values[kOwnVertex - 1], kAbsent);
}

// Against a set, with erasures, past the size at which the set turns from hashed to marked, with
// the search's own vertices at the top of the range staying hashed throughout.
TEST(VertexSet, AgreesWithASetBeforeAndAfterMarking) {
  constexpr Tag kOwnVertex = std::numeric_limits<Tag>::max();
  std::mt19937 random{5};
  std::uniform_int_distribution<Tag> pick{5'000, 25'000};
  host::VertexSet vertices{kOwnVertex};
  std::set<Tag> expected{kOwnVertex};
  for (int step = 0; step < 30'000; ++step) {
    const Tag vertex = pick(random);
    if (step % 3 == 2) {
      ASSERT_EQ(vertices.erase(vertex), expected.erase(vertex) == 1) << vertex;
    } else {
      ASSERT_EQ(vertices.insert(vertex), expected.insert(vertex).second) << vertex;
    }
    const Tag probe = pick(random) - 4'000;
    ASSERT_EQ(vertices.contains(probe), expected.contains(probe)) << probe;
  }
  for (const Tag vertex : expected) ASSERT_TRUE(vertices.contains(vertex)) << vertex;
  EXPECT_TRUE(vertices.erase(kOwnVertex));
  EXPECT_FALSE(vertices.contains(kOwnVertex));
}

}  // namespace
