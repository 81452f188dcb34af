#include <gtest/gtest.h>

#include <functional>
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

// A walk may run towards lower tags as well as higher ones, and a stray tag may lie far below the
// rest: whichever way the tables grow, both agree with the standard containers.
TEST(VertexSet, AgreesWithASetOnWalksUpAndDown) {
  constexpr Tag kOwnVertex = std::numeric_limits<Tag>::max();
  constexpr int kSteps = 20'000;
  const struct {
    const char* name;
    std::function<Tag(int)> vertex_at;
  } walks[] = {
      {"up", [](int step) { return Tag(1'000'000 + 2 * step); }},
      {"down", [](int step) { return Tag(1'000'000 - 2 * step); }},
      {"down, with a stray far below",
       [](int step) { return step == kSteps / 2 ? Tag{40} : Tag(900'000 - step); }},
  };
  for (const auto& walk : walks) {
    host::VertexSet set{kOwnVertex};
    host::VertexMap<int> map{-1};
    std::set<Tag> expected{kOwnVertex};
    std::map<Tag, int> expected_values;
    for (int step = 0; step < kSteps; ++step) {
      const Tag vertex = walk.vertex_at(step);
      ASSERT_EQ(set.insert(vertex), expected.insert(vertex).second) << walk.name << " " << step;
      map.at(vertex) = step;
      expected_values[vertex] = step;
      if (step % 3 == 0) {  // and take an earlier one back now and then
        const Tag earlier = walk.vertex_at(step / 2);
        ASSERT_EQ(set.erase(earlier), expected.erase(earlier) != 0) << walk.name << " " << step;
      }
    }
    for (Tag vertex = 0; vertex < 1'100'000; vertex += 7) {
      ASSERT_EQ(set.contains(vertex), expected.contains(vertex)) << walk.name << " " << vertex;
    }
    for (const Tag vertex : expected) ASSERT_TRUE(set.contains(vertex)) << walk.name << vertex;
    for (const auto& [vertex, value] : expected_values) {
      ASSERT_EQ(map[vertex], value) << walk.name << " " << vertex;
    }
    EXPECT_EQ(map[kOwnVertex - 1], -1) << walk.name;
  }
}

}  // namespace
