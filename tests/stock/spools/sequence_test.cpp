/*
 * Pins how a counter becomes letters or a padded number between prefix and suffix; asking for an
 * identifier also advances the sequence.
 */
#include "stock/spools/sequence.h"

#include <gtest/gtest.h>

#include <limits>

#include "host/system/errors.h"

TEST(Sequence, LettersCountInBase26) {
  // A is the digit zero, so 26 = 1 * 26 + 0 gives "BA", not "AA".
  const std::pair<int, const char*> kCases[] = {{0, "A"},   {25, "Z"},   {26, "BA"},
                                                {27, "BB"}, {675, "ZZ"}, {676, "BAA"}};
  for (const auto& [counter, letters] : kCases) EXPECT_EQ(letter_form(counter, 'A'), letters);
}

TEST(Sequence, NumbersArePaddedButNeverCutOrWrapped) {
  // The "%s" must come through as plain text. The second identifier is 10 + 1224 = 1234, wider
  // than the padding yet whole.
  Sequence sequence{.prefix = "%s", .suffix = "_A", .increment = 1224, .start_value = 10};
  EXPECT_EQ(next_identifier(sequence), "%s010_A");
  EXPECT_EQ(next_identifier(sequence), "%s1234_A");

  // Adding the increment to the largest int would overflow, so this throws.
  sequence.start_value = std::numeric_limits<int>::max();
  EXPECT_THROW(next_identifier(sequence), KXS::Error::Severe);
  sequence.digits = 0;
  EXPECT_EQ(next_identifier(sequence), std::nullopt);
}
