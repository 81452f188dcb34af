#include "host/geometry/shared_array.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// More than two blocks, so that a change falls in a block that copies share.
std::vector<int> counted(int count) {
  std::vector<int> values(static_cast<std::size_t>(count));
  std::iota(values.begin(), values.end(), 0);
  return values;
}

TEST(SharedArray, AChangeToACopyLeavesTheOriginalAsItWas) {
  const std::vector<int> values = counted(300);
  struct Change {
    const char* what;
    void (*change)(SharedArray<int>&);
  };
  const Change changes[] = {
      {"set in the first block", [](SharedArray<int>& a) { a.set(5, -1); }},
      {"set in the last block", [](SharedArray<int>& a) { a.set(299, -1); }},
      {"cut inside a block, then grown",
       [](SharedArray<int>& a) {
         a.resize(130);
         a.append(40, -1);
       }},
      {"cut at a block's end, then grown",
       [](SharedArray<int>& a) {
         a.resize(128);
         a.push_back(-1);
       }},
      {"a stretch replaced by a longer one",
       [](SharedArray<int>& a) { a.replace(100, 140, std::vector<int>(60, -1)); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    const SharedArray<int> original{values};
    SharedArray<int> copy = original;
    change(copy);
    EXPECT_EQ(original.to_vector(), values);
    EXPECT_FALSE(copy == original);
  }
}

TEST(SharedArray, ReplaceAndResizeGiveWhatAVectorGives) {
  SharedArray<int> array{counted(300)};
  std::vector<int> expected = counted(300);
  array.replace(120, 260, std::vector<int>(10, -1));
  expected.erase(expected.begin() + 120, expected.begin() + 260);
  expected.insert(expected.begin() + 120, 10, -1);
  EXPECT_EQ(array.to_vector(), expected);

  array.resize(129);
  array.resize(131, 7);
  expected.resize(129);
  expected.resize(131, 7);
  EXPECT_EQ(array.to_vector(), expected);
  EXPECT_EQ(array.back(), 7);
}

}  // namespace
