// Characteristic values, and the filters that narrow the part library.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/routing/legacy_characteristics.h"
#include "routing/site/filter.h"

namespace {

TEST(CharacteristicValue, RealsSurviveTheirText) {
  for (const double real : {0.0, 0.1, 33.7, 1.0 / 3, -1e-7, 100000.0, 1e15, 1.7976931348623157e308,
                            -1.2345678901234567e-6}) {
    // Values such as 0.1 and 1.0 / 3 have no exact binary or short decimal form, so the text must
    // carry enough digits to give back the very same double.
    const std::string text = CharxValue{real}.GetString();
    EXPECT_EQ(CharxValue::FromText(CharxType::kReal, text), CharxValue{real}) << text;
  }
  // A text such as 1e+05 would pass the round trip too, so the plain form is checked by itself.
  EXPECT_EQ(CharxValue{100000.0}.GetString(), "100000");
}

TEST(CharacteristicValue, IntegersAreReadFromTheStartOfAText) {
  // Leading blanks are skipped and reading stops at the first character that cannot continue the
  // integer, so "1.5" gives 1. No digits give 0, and too large a number stops at 2147483647.
  const std::pair<const char*, int> cases[] = {
      {"1.5", 1}, {" -12abc", -12}, {"abc", 0}, {"99999999999999999999", 2147483647}};
  for (const auto& [text, integer] : cases) {
    EXPECT_EQ(CharxValue::FromText(CharxType::kInteger, text), CharxValue{integer}) << text;
  }
}

TEST(CharacteristicValue, EveryTypeSurvivesTheLegacyForm) {
  using namespace KXS::Routing;
  const CharxMap charx{{"a", 1}, {"B", 2.5}, {"c", "text"}, {"D", CharxValue::Reference{"B"}}};
  const UF_EPLIB_part_lib_part_s records = Routing_CopyUStringCharxMapToLegacy(charx);
  const auto text = std::ranges::find(records, "c", &UF_EPLIB_charx_s::title);
  // Asserted, since the next line reads through the iterator.
  ASSERT_NE(text, records.end());
  EXPECT_EQ(text->type, LegacyCharxType::kString);
  EXPECT_EQ(Routing_CopyLegacyCharxToCharxMap(records), charx);
}

TEST(LibraryFilter, ComparesNumbersByAmountAndTextsWithoutCase) {
  const CharxMap entry{{"NPS", 25}, {"OD", 33.7}, {"MATERIAL", "Steel"}};
  // As texts "25" would sort after "100", so "NPS<100" shows that amounts are compared. An entry
  // without the title, as with RATING, is admitted, while a malformed expression admits nothing.
  const std::pair<const char*, bool> cases[] = {
      {"NPS = 25.0", true}, {"NPS<100", true},          {"NPS > 25", false},
      {"OD >= 33.7", true}, {"material = STEEL", true}, {"MATERIAL != Steel", false},
      {"RATING = 1", true}, {"NPS 25", false},          {"NPS => 25", false},
      {"= 25", false},      {"RATING =", false}};
  for (const auto& [expression, admitted] : cases) {
    EXPECT_EQ(host::Filter{expression}.admits(entry), admitted) << expression;
  }
}

}  // namespace
