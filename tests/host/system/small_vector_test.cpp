#include "system/small_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Words = host::SmallVector<std::string, 2>;

std::vector<std::string> contents(const Words& words) { return {words.begin(), words.end()}; }

// Sizes on both sides of what is kept in place, so that copies and moves go both ways.
TEST(SmallVector, CopiesMovesAndErasesInPlaceAndOnTheHeap) {
  for (std::size_t size = 0; size <= 5; ++size) {
    SCOPED_TRACE(size);
    std::vector<std::string> expected;
    Words words;
    for (std::size_t i = 0; i < size; ++i) {
      expected.emplace_back(20, char('a' + i));  // too long for a string's own buffer
      words.push_back(expected.back());
    }
    const Words copy = words;
    EXPECT_EQ(contents(copy), expected);

    Words moved = std::move(words);
    EXPECT_EQ(contents(moved), expected);
    EXPECT_TRUE(words.empty());  // NOLINT(bugprone-use-after-move): a moved list is empty
    words.push_back("again");
    EXPECT_EQ(contents(words), std::vector<std::string>{"again"});

    Words assigned{Words{}};
    assigned.push_back("old");
    assigned = std::move(moved);
    EXPECT_EQ(contents(assigned), expected);

    const auto is_odd = [&](const std::string& word) { return (word[0] - 'a') % 2 == 1; };
    assigned.erase(std::remove_if(assigned.begin(), assigned.end(), is_odd), assigned.end());
    std::erase_if(expected, is_odd);
    EXPECT_EQ(contents(assigned), expected);
  }
}

}  // namespace
