// A navigator's rows of an object come back in the order in which they were added, whichever
// of them goes.
#include <gtest/gtest.h>

#include "enav/enav_object_rows.h"

namespace {

TEST(ObjectRows, KeepTheOrderOfAddingWhicheverRowGoes) {
  KXS::ENAV_object_rows rows;
  rows.add(7, 100);
  rows.add(7, 101);
  rows.add(7, 102);
  rows.add(8, 200);
  EXPECT_EQ(rows.rows_of(7), (Tags{100, 101, 102}));
  EXPECT_TRUE(rows.contains(7, 101));
  EXPECT_FALSE(rows.contains(8, 101));

  rows.remove(7, 101);
  EXPECT_EQ(rows.rows_of(7), (Tags{100, 102}));
  rows.remove(7, 100);
  EXPECT_EQ(rows.rows_of(7), (Tags{102}));
  rows.add(7, 103);
  EXPECT_EQ(rows.rows_of(7), (Tags{102, 103}));
  rows.remove(7, 102);
  rows.remove(7, 103);
  EXPECT_TRUE(rows.rows_of(7).empty());
  rows.remove(7, 103);  // no longer there
  rows.remove(9, 1);    // never there

  const KXS::ENAV_object_rows copy = rows;
  rows.clear();
  EXPECT_EQ(copy.rows_of(8), (Tags{200}));
  EXPECT_TRUE(rows.rows_of(8).empty());
}

}  // namespace
