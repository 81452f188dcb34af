// Each name of a component page's lists once, in the order first found.
#include <gtest/gtest.h>

#include "electrical/component_wizard/component_names.h"

namespace {

using Names = std::vector<std::string>;

struct Case {
  Names given;
  Names kept;
};

class FirstOfEachName : public testing::TestWithParam<Case> {};

TEST_P(FirstOfEachName, KeepsTheOrderOfTheFirst) {
  Names names = GetParam().given;
  keep_first_of_each(names);
  EXPECT_EQ(names, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Lists, FirstOfEachName,
                         testing::Values(Case{{}, {}}, Case{{"J1", "J2", "J3"}, {"J1", "J2", "J3"}},
                                         Case{{"B", "A", "B", "C", "A", "B"}, {"B", "A", "C"}},
                                         Case{{"plug", "PLUG", "plug"}, {"plug", "PLUG"}}));

// Many names, each repeated far from its first.
TEST(FirstOfEachName, ManyNamesWithRepeats) {
  constexpr int kDistinct = 997;
  constexpr int kGiven = 20'000;
  Names names;
  Names expected;
  for (int k = 0; k < kGiven; ++k) {
    const int n = (k * 7919) % kDistinct;
    names.push_back("name with a longer text " + std::to_string(n));
    if (k < kDistinct) expected.push_back(names.back());
  }
  keep_first_of_each(names);
  EXPECT_EQ(names, expected);
}

}  // namespace
