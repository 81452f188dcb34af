/*
 * Checks that deleting lines from a dialog's list counts hidden lines too and is all or nothing.
 */
#include "host/ui/dialog.h"

#include <gtest/gtest.h>

#include "host/system/errors.h"

TEST(DialogList, DeletingLinesLeavesTheOthersWhetherShownOrNot) {
  Dialog dialog{.items = {item::multiple_list("Lines", {"a", "b", "c", "d"})}};
  MT_change_vis_within_item(dialog, 0, 1, false);

  // Position 2 goes once though given twice, and both positions count from the list before the
  // call.
  mtDeleteFromListItem(dialog, 0, {2, 0, 2});
  EXPECT_EQ(mtQueryList(dialog, 0).lines, (Labels{"b", "d"}));

  EXPECT_THROW(mtDeleteFromListItem(dialog, 0, {0, 5}), KXS::Error::Severe);
  EXPECT_EQ(mtQueryList(dialog, 0).lines, (Labels{"b", "d"}));
}
