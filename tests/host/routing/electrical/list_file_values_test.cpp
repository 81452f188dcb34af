// The values of a comma-delimited route-list line read back as they were written.
#include <gtest/gtest.h>

#include "host/routing/electrical/list_files.h"

namespace {

using Values = std::vector<std::string>;

TEST(ListFileValues, ReadBackWhatIsWritten) {
  const struct {
    Values values;
    const char* line;
  } kCases[] = {
      {{"W1", "J1", "1"}, "W1,J1,1"},
      {{"", "", ""}, ",,"},
      {{"H1,H2", "x"}, "\"H1,H2\",x"},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{" padded", "tail "}, "\" padded\",\"tail \""},
      {{"a\"b"}, "\"a\"\"b\""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(RLIST_join_delimited(c.values), c.line);
    EXPECT_EQ(RLIST_split_delimited(c.line), c.values) << c.line;
  }
}

TEST(ListFileValues, AnOpenQuoteIsNoLine) {
  EXPECT_EQ(RLIST_split_delimited("W1,\"H1,H2"), std::nullopt);
  EXPECT_EQ(RLIST_split_delimited("\"say \"\"hi"), std::nullopt);
  // A quotation mark inside an unquoted value is the value's own.
  EXPECT_EQ(RLIST_split_delimited("5\" pipe,x"), (Values{"5\" pipe", "x"}));
}

}  // namespace
