/*
 * Checks the names that rt_port_array_names gives to the instances of arrays, and the order in
 * which it gives them. names_of turns a result into one line of "i,j=name" entries, so a single
 * comparison covers position, name and order. In these layouts i runs along a row and j counts
 * rows from the bottom, so the top left of a 3 by 2 array is 0,1. The tests cover rectangular
 * walks, names made of column and row, suppressed instances and circular arrays.
 */
#include "parts/qualify/terminals/array_naming.h"

#include <gtest/gtest.h>

#include "host/system/text.h"

namespace {

std::string names_of(const ArrayNaming& naming, const std::vector<ArrayLayout>& arrays) {
  std::vector<std::string> names;
  // The entries do not tell which array an instance belongs to, so with two arrays 0,0 can appear
  // twice.
  for (const NamedInstance& instance : rt_port_array_names(naming, arrays)) {
    names.push_back(formatted("%d,%d=%s", instance.i, instance.j, instance.name));
  }
  return joined(names, " ");
}

ArrayNaming numbered(StartingCorner corner, StartingDirection direction,
                     RectangularNaming rectangular) {
  return {
      .rectangular = rectangular, .corner = corner, .direction = direction, .row = {.start = "1"}};
}

TEST(ArrayNaming, WalksARectangularArrayFromItsCorner) {
  using enum StartingCorner;
  using enum StartingDirection;
  using enum RectangularNaming;
  // With kAlongRowsOrColumns the second row starts again at the same side, 0,0=4; with kWrapped it
  // runs back from where the first ended, 2,0=4.
  const struct {
    ArrayNaming naming;
    const char* names;
  } cases[] = {
      {numbered(kTopLeft, kHorizontal, kAlongRowsOrColumns), "0,1=1 1,1=2 2,1=3 0,0=4 1,0=5 2,0=6"},
      {numbered(kTopLeft, kHorizontal, kWrapped), "0,1=1 1,1=2 2,1=3 2,0=4 1,0=5 0,0=6"},
      {numbered(kBottomRight, kVertical, kAlongRowsOrColumns),
       "2,0=1 2,1=2 1,0=3 1,1=4 0,0=5 0,1=6"},
      {numbered(kBottomRight, kVertical, kWrapped), "2,0=1 2,1=2 1,1=3 1,0=4 0,0=5 0,1=6"},
  };
  for (const auto& [naming, names] : cases) EXPECT_EQ(names_of(naming, {{.n = 3, .m = 2}}), names);
}

TEST(ArrayNaming, NamesByColumnAndRow) {
  ArrayNaming naming{.rectangular = RectangularNaming::kColumnRow,
                     .row = {.start = "1"},
                     .column = {.start = "A", .method = NamingMethod::kUpperLetters}};
  EXPECT_EQ(names_of(naming, {{.n = 3, .m = 2}}), "0,1=1A 0,0=2A 1,1=1B 1,0=2B 2,1=1C 2,0=2C");
  // For column and row names the direction changes which part comes first, 1A or A1, while the
  // instances keep their order.
  naming.direction = StartingDirection::kHorizontal;
  EXPECT_EQ(names_of(naming, {{.n = 3, .m = 2}}), "0,1=A1 0,0=A2 1,1=B1 1,0=B2 2,1=C1 2,0=C2");

  // A second array goes on after the rows, or the columns, of the first.
  naming.corner = StartingCorner::kBottomLeft;
  // Horizontally the columns go on: the first array uses A, so the second begins at B, and the row
  // stays 1.
  EXPECT_EQ(names_of(naming, {{.n = 1, .m = 1}, {.n = 2, .m = 1}}), "0,0=A1 0,0=B1 1,0=C1");
  naming.direction = StartingDirection::kVertical;
  EXPECT_EQ(names_of(naming, {{.n = 1, .m = 1}, {.n = 1, .m = 2}}), "0,0=1A 0,0=2A 0,1=3A");
}

TEST(ArrayNaming, SuppressedInstancesUseUpNamesUnlessReused) {
  const ArrayLayout array{.n = 3, .is_suppressed = [](int i, int) { return i == 1; }};
  ArrayNaming naming = numbered(StartingCorner::kBottomLeft, StartingDirection::kHorizontal,
                                RectangularNaming::kAlongRowsOrColumns);
  // The suppressed instance 1 still uses up the name 2, so the next one is 3; with reuse it is 2.
  EXPECT_EQ(names_of(naming, {array}), "0,0=1 2,0=3");
  naming.reuses_suppressed_names = true;
  EXPECT_EQ(names_of(naming, {array}), "0,0=1 2,0=2");
  naming.rectangular = RectangularNaming::kColumnRow;
  naming.reuses_suppressed_names = false;
  naming.column = {.start = "a", .method = NamingMethod::kLowerLetters};
  // The suppressed column uses up its letter in the same way: b is skipped.
  EXPECT_EQ(names_of(naming, {array}), "0,0=a1 2,0=c1");
}

TEST(ArrayNaming, GoesRoundACircularArrayFromItsStart) {
  ArrayNaming naming{.type = ArrayType::kCircular,
                     .circular = CircularNaming::kCounterclockwise,
                     .row = {.prefix = "P", .start = "007"}};
  const std::vector<ArrayLayout> arrays{{.n = 8, .start_instance = 3}};
  // Counting starts at instance 3 and passes from 7 to 0. The start is read as a number, so its
  // leading zeros go.
  EXPECT_EQ(names_of(naming, arrays),
            "3,0=P7 4,0=P8 5,0=P9 6,0=P10 7,0=P11 0,0=P12 1,0=P13 2,0=P14");
  naming.circular = CircularNaming::kClockwise;
  naming.row = {.start = "Az", .method = NamingMethod::kUpperLetters};
  // The first name keeps the case of its start, and the letters carry: after Az comes BA.
  EXPECT_EQ(names_of(naming, {{.n = 4, .start_instance = 3}}), "3,0=Az 2,0=BA 1,0=BB 0,0=BC");
}

}  // namespace
