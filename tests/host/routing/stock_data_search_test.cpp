// The search for a part's stock data by their characteristics follows every change to them, to
// their existence and their undoing, and finds the first made of those that match.
#include <gtest/gtest.h>

#include "console/verbs.h"
#include "host/part/context.h"
#include "host/routing/characteristics.h"
#include "host/undo/undo.h"
#include "routing/model/stock.h"

namespace {

using KXS::Routing::AttributesManager::SetAttribute;

const CharxMap kPipe{{"NPS", 25}, {"THICKNESS", 3.2}, {"MATERIAL", "Steel"}};
const CharxMap kThickerPipe{{"NPS", 25}, {"THICKNESS", 4.5}, {"MATERIAL", "Steel"}};

class StockDataSearch : public testing::Test {
 protected:
  StockDataSearch() { console::perform("new part stock_data"); }

  Tag find(const CharxMap& charx) const { return host::find_stock_data(part_, charx); }
  Tag made_with(const CharxMap& charx) const {
    const Tag data = om::create(part_, host::StockData{});
    SetAttribute(data, charx);
    return data;
  }

  const Tag part_ = CONTEXT_ask_work_part();
};

TEST_F(StockDataSearch, MatchesTitlesAsSpeltAndValuesOfTheirOwnType) {
  const Tag pipe = made_with(kPipe);
  made_with(kThickerPipe);
  const struct {
    CharxMap charx;
    bool found;
  } kCases[] = {
      {kPipe, true},
      {{{"NPS", 25}, {"THICKNESS", 3.2}}, false},
      {{{"NPS", 25}, {"THICKNESS", 3.2}, {"MATERIAL", "Steel"}, {"OD", 33.7}}, false},
      {{{"nps", 25}, {"THICKNESS", 3.2}, {"MATERIAL", "Steel"}}, false},
      {{{"NPS", 25.0}, {"THICKNESS", 3.2}, {"MATERIAL", "Steel"}}, false},
      {{{"NPS", 25}, {"THICKNESS", 3.2}, {"MATERIAL", "steel"}}, false},
  };
  for (const auto& [charx, found] : kCases) {
    EXPECT_EQ(find(charx), found ? pipe : kNullTag) << ROUTE_SetStringDataFromPart(charx);
  }
}

// Each undo takes back one kind of change, after a search that saw it.
TEST_F(StockDataSearch, FollowsEditsCreationDeletionAndTheirUndo) {
  const Tag pipe = made_with(kPipe);
  const auto set_mark = [] { return UNDO_KX_set_mark(MarkVisibility::kVisible, "test"); };
  EXPECT_EQ(find(kPipe), pipe);

  MarkId mark = set_mark();
  SetAttribute(pipe, "THICKNESS", 4.5);
  EXPECT_EQ(find(kPipe), kNullTag);
  EXPECT_EQ(find(kThickerPipe), pipe);
  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_EQ(find(kPipe), pipe);
  EXPECT_EQ(find(kThickerPipe), kNullTag);

  mark = set_mark();
  const Tag thicker = made_with(kThickerPipe);
  EXPECT_EQ(find(kThickerPipe), thicker);
  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_EQ(find(kThickerPipe), kNullTag);

  // Of two alike, the first made is found while it lives.
  const Tag twin = made_with(kPipe);
  EXPECT_EQ(find(kPipe), pipe);
  mark = set_mark();
  om::destroy(pipe);
  EXPECT_EQ(find(kPipe), twin);
  ASSERT_EQ(UNDO_KX_undo_to_mark(mark), ErrorCode::kOk);
  EXPECT_EQ(find(kPipe), pipe);
}

}  // namespace
