// The registry value of the run navigator's columns, and the order of its rows' cells.
#include <gtest/gtest.h>

#include "runnav/run_nav_columns.h"
#include "runnav/run_nav_registry.h"

namespace {

// A value, the records expected from it, and whether it was read to its end; complete is false
// when reading stopped at an invalid record.
struct Reading {
  const char* value;
  std::vector<RunNavColumnRecord> records;
  bool complete;
};

// Compares the four members one by one; both the reading test and the round trip rely on it.
bool same(const RunNavColumnRecord& a, const RunNavColumnRecord& b) {
  return a.title == b.title && a.width == b.width && a.type == b.type && a.shown == b.shown;
}

TEST(RunNavColumnValue, ReadsRecordsUpToTheFirstInvalidOne) {
  // \x1E separates the title, width, type and shown fields of a record, and \x1D separates
  // records. The literals are split after each escape because a hex escape takes in every hex
  // digit that follows: "\x1E" joined to "150" would be read as one long escape.
  const Reading readings[] = {
      {"", {}, true},
      {"Item\x1E"
       "150\x1E"
       "0\x1E"
       "1",
       {{"Item", 150, 0, true}},
       true},
      {"Run Position\x1E"
       "120\x1E"
       "6\x1E"
       "1\x1D"
       "Part Name\x1E"
       "0\x1E"
       "1\x1E"
       "0",
       {{"Run Position", 120, 6, true}, {"Part Name", 0, 1, false}},
       true},
      // The second record lacks its third separator: the layout ends before it.
      {"Item\x1E"
       "150\x1E"
       "0\x1E"
       "1\x1D"
       "Run Type\x1E"
       "90\x1E"
       "4\x1D"
       "Specification\x1E"
       "90\x1E"
       "5\x1E"
       "1",
       {{"Item", 150, 0, true}},
       false},
      // A shown field that is no number, or 0, leaves the column hidden.
      {"Item\x1E"
       "150\x1E"
       "0\x1E"
       "yes",
       {{"Item", 150, 0, false}},
       true},
  };
  for (const Reading& reading : readings) {
    const RunNavColumnReading read = RUN_NAV_parse_column_value(reading.value);
    EXPECT_EQ(read.complete, reading.complete) << reading.value;
    // Has to be an assertion, since the loop below uses one index for both lists. An incomplete
    // value still returns the records before the bad one, so the counts are compared in that case
    // too.
    ASSERT_EQ(read.records.size(), reading.records.size()) << reading.value;
    for (std::size_t i = 0; i < read.records.size(); ++i) {
      EXPECT_TRUE(same(read.records[i], reading.records[i])) << reading.value << " record " << i;
    }
  }
}

TEST(RunNavColumnValue, WritesWhatItReads) {
  const std::vector<RunNavColumnRecord> layout{
      {"Item", 150, 0, true}, {"Later", 80, 9, true}, {"Run Position", 100, 6, false}};
  // Numbers are written in decimal and shown as 1 or 0, with no separator after the last record.
  const std::string value = RUN_NAV_format_column_value(layout);
  EXPECT_EQ(value,
            "Item\x1E"
            "150\x1E"
            "0\x1E"
            "1\x1D"
            "Later\x1E"
            "80\x1E"
            "9\x1E"
            "1\x1D"
            "Run Position\x1E"
            "100\x1E"
            "6\x1E"
            "0");
  // Reading back must give the same three records, the hidden column included; the exact text
  // above guards values that are already stored.
  const RunNavColumnReading read = RUN_NAV_parse_column_value(value);
  ASSERT_EQ(read.records.size(), layout.size());
  for (std::size_t i = 0; i < layout.size(); ++i) EXPECT_TRUE(same(read.records[i], layout[i]));
}

TEST(RunNavCellOrder, NumbersAsNumbersAndOtherTextsByCharacters) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // "9" comes before "10" because both are numbers. "9a" is not one, so "10" and "9a" are compared
  // by characters and "1" comes before "9". 1.5 and 1.50000000000001 differ by so little that they
  // count as equal.
  const Case cases[] = {
      {"9", "10", -1},    {"10", "9", 1},   {"1.5", "1.50000000000001", 0},
      {"abc", "abd", -1}, {"10", "9a", -1}, {"", "", 0},
  };
  for (const Case& c : cases) {
    const int order = RUN_NAV_compare_cell_texts(c.a, c.b);
    // Turns the result into -1, 0 or 1, since the test relies on its sign and not on its size.
    EXPECT_EQ((order > 0) - (order < 0), c.order) << c.a << " against " << c.b;
  }
}

}  // namespace
