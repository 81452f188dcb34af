/*
 * Checks formatting, cutting, number parsing and the removal of catalogue marks against literal
 * results.
 */
#include "host/system/text.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Text, AFormatCannotMisreadItsArguments) {
  EXPECT_EQ(formatted("%4d|%-3s|%6.2f|100%%", 7u, "ab", 3), "   7|ab |  3.00|100%");
  EXPECT_EQ(formatted("%s %d", 5, std::string{"five"}), "5 five");
  // An argument's own text is not scanned again, and a %n or a %s without an argument is copied as
  // it stands.
  EXPECT_EQ(formatted("%s%n%s", "%s"), "%s%n%s");
  EXPECT_EQ(formatted("50%", 1), "50%");
  EXPECT_EQ(formatted("%d|%i|%x|%03d", std::numeric_limits<long long>::min(), 0, 255, -4),
            "-9223372036854775808|0|ff|-04");
}

TEST(Text, ACutNeverSplitsACharacter) {
  // In UTF-8 é takes two bytes, so a limit of 2 would halve it and the cut falls back to "a".
  EXPECT_EQ(truncated("aéb", 2), "a");
  EXPECT_EQ(truncated("aéb", 3), "aé");
  EXPECT_EQ(truncated("ab", 9), "ab");
}

TEST(Text, OnlyWholeFiniteNumbersParse) {
  EXPECT_EQ(parse_real(" +2.5e1 "), 25.0);
  for (const char* text : {"", "1x", "nan", "inf", "1e999", "+-1"}) {
    EXPECT_FALSE(parse_real(text)) << text;
  }
  EXPECT_FALSE(parse_int("1.5"));
  EXPECT_FALSE(parse_int("99999999999"));
}

TEST(Text, CatalogueMarksGoAndOtherHashesStay) {
  // A mark is two hashes with digits right behind them: "###1x" loses its last two hashes and the
  // 1.
  const std::pair<const char*, const char*> kCases[] = {
      {"##31Path 1\n##31Path 2", "Path 1\nPath 2"},
      {"a ## b", "a ## b"},
      {"###1x", "#x"},
      {"####12", "##"},
      {"##12##", "##"},
      {"##", "##"},
      {"no marks", "no marks"},
  };
  for (const auto& [text, shown] : kCases) EXPECT_EQ(without_catalogue_marks(text), shown) << text;
}
