/*
 * Checks port-array letter sequences three ways: read as numbers, written from numbers, and
 * advanced by a count. Letters act as the digits 1 to 26 in base 27, and since no letter stands
 * for the digit 0, some numbers have no sequence and an advance must jump over them. Letters
 * refused by the current application view are jumped too, so the tests of refusal put their own
 * view in place for their scope.
 */
#include "host/routing/letter_sequences.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "routing/site/application_view.h"

namespace {

// The current application view, for as long as it lives, refuses these letters in sequences.
struct RefusedLetters {
  explicit RefusedLetters(std::string letters) {
    view.invalid_sequence_characters = std::move(letters);
    ROUTE_set_current_app_view(&view);
  }
  ~RefusedLetters() { ROUTE_set_current_app_view(earlier); }

  // Initialised before the constructor's body runs, so it holds the view that was current
  // beforehand, which the destructor then puts back.
  AppView* earlier = ROUTE_ask_current_app_view();
  AppView view;
};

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
    // The empty text reads as 0, yet 0 has no letters to write, so neither it nor a refused text
    // can make the way back.
    if (!number || *number == 0) continue;
    EXPECT_EQ(rt_port_array_number_to_letters(*number, LetterCase::kLower),
              std::string{letters} == "Z" ? "z" : letters);
  }
  // 27 is one 27 and no units, and the 0 in the units place has no letter.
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
  // The count is of sequences, not numbers: from "a", 25 steps reach "z" (26), and the 26th passes
  // over 27 to "aa" (28). A count of 0 gives the start back with its case unchanged.
  for (const auto& [start, count, letters, reached] : cases) {
    EXPECT_EQ(rt_port_array_advance_letters(start, count, letters), reached) << start << count;
  }
}

// Refused letters are left out however many sequences hold them, case by case.
TEST(LetterSequences, AdvancePastRefusedLetters) {
  const RefusedLetters refused{"I"};
  const struct {
    const char* start;
    LetterCase letters;
    const char* reached;
  } cases[] = {
      {"H", LetterCase::kUpper, "J"},           {"HZ", LetterCase::kUpper, "JA"},
      {"HZZZZZ", LetterCase::kUpper, "JAAAAA"}, {"ZZZZZZ", LetterCase::kUpper, "AAAAAAA"},
      {"AHZZZ", LetterCase::kUpper, "AJAAA"},   {"h", LetterCase::kLower, "i"},
  };
  // A refused letter in a leading place rules out the whole block beneath it, so "HZZZZZ" goes
  // straight to "JAAAAA".
  for (const auto& [start, letters, reached] : cases) {
    EXPECT_EQ(rt_port_array_advance_letters(start, 1, letters), reached) << start;
  }

  // The jumps meet every sequence that counting one number at a time meets, up to AAAA.
  std::optional<std::string> counted;
  // Counts down from 20440, which is AAAA, so that `counted` holds the next higher sequence that
  // exists when each lower one is advanced.
  for (std::int64_t number = 27 * 27 * 27 + 27 * 27 + 27 + 1; number > 0; --number) {
    const std::optional<std::string> letters =
        rt_port_array_number_to_letters(number, LetterCase::kUpper);
    if (!letters) continue;
    if (counted) {
      ASSERT_EQ(rt_port_array_advance_letters(*letters, 1, LetterCase::kUpper), counted);
    }
    counted = letters;
  }
}

// With Z alone allowed, the sequence after ZZZZZZ would need more than 32 bits.
TEST(LetterSequences, AdvanceNoFurtherThanThirtyTwoBits) {
  const RefusedLetters refused{"ABCDEFGHIJKLMNOPQRSTUVWXY"};
  EXPECT_EQ(rt_port_array_advance_letters("Z", 1, LetterCase::kUpper), "ZZ");
  // The next candidate, ZZZZZZZ, is 27^7 - 1 = 10460353202.
  EXPECT_EQ(rt_port_array_advance_letters("ZZZZZZ", 1, LetterCase::kUpper), std::nullopt);
}

}  // namespace
