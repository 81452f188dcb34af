#include "host/routing/letter_sequences.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterSequences, CountInBaseTwentySevenWithoutZero) {
  const struct {
    const char* letters;
    std::optional<std::int32_t> number;
  } cases[] = {
      {"", 0},         {"a", 1},     {"Z", 26},
      {"aa", 28},      {"az", 53},   {"ba", 55},
      {"zz", 728},     {"aaa", 757}, {"zzzzzz", 387420488},
      {"aaaaaaa", {}}, {"a1", {}},   {"b-", {}},
  };
  for (const auto& [letters, number] : cases) {
    EXPECT_EQ(rt_port_array_letters_to_number(letters), number) << letters;
    if (!number || *number == 0) continue;
    EXPECT_EQ(rt_port_array_number_to_letters(*number, LetterCase::kLower),
              std::string{letters} == "Z" ? "z" : letters);
  }
  EXPECT_EQ(rt_port_array_number_to_letters(27, LetterCase::kLower), std::nullopt);
  EXPECT_EQ(rt_port_array_number_to_letters(0, LetterCase::kUpper), std::nullopt);
}

TEST(LetterSequences, AdvancePastTheNumbersThatHaveNoLetters) {
  const struct {
    const char* start;
    int count;
    LetterCase letters;
    std::optional<std::string> reached;
  } cases[] = {
      {"z", 1, LetterCase::kLower, "aa"},  {"az", 1, LetterCase::kLower, "ba"},
      {"Az", 0, LetterCase::kUpper, "Az"}, {"Az", 1, LetterCase::kUpper, "BA"},
      {"Az", 2, LetterCase::kUpper, "BB"}, {"zz", 1, LetterCase::kLower, "aaa"},
      {"a", 26, LetterCase::kLower, "aa"}, {"a1", 1, LetterCase::kLower, {}},
  };
  for (const auto& [start, count, letters, reached] : cases) {
    EXPECT_EQ(rt_port_array_advance_letters(start, count, letters), reached) << start << count;
  }
}

}  // namespace
