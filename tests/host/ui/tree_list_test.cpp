// The tree list's sorting, the arithmetic of its rows' states, and its rows under failing changes.
#include "host/ui/tree_list.h"

#include <gtest/gtest.h>

#include "host/system/errors.h"
#include "host/undo/undo.h"
#include "system/store.h"
#include "ui/merge_sort.h"
#include "ui/tree_list.h"

namespace {

using Texts = std::vector<std::string>;

// Numbers before numbers by value, other texts by their characters: "9" < "10" < "1a" < "9".
bool goes_before(const std::string& a, const std::string& b) {
  // Only unbroken digits count as a number, so "9.5x" and the empty text are compared as text. The
  // digits must fit an int, since std::stoi throws beyond that.
  const bool numbers = !a.empty() && !b.empty() &&
                       a.find_first_not_of("0123456789") == std::string::npos &&
                       b.find_first_not_of("0123456789") == std::string::npos;
  return numbers ? std::stoi(a) < std::stoi(b) : a < b;
}

struct SortCase {
  Texts given;
  Texts sorted;
};

// GoogleTest finds this function by its name and argument type, and uses it to show the input of a
// failing case.
void PrintTo(const SortCase& sort_case, std::ostream* out) {
  for (const std::string& text : sort_case.given) *out << text << ' ';
}

class MergeSort : public testing::TestWithParam<SortCase> {};

TEST_P(MergeSort, GivesOneOrderWhateverTheComparisonAnswers) {
  // A copy, because the sort works in place and the parameter is const.
  Texts texts = GetParam().given;
  host::merge_sort(texts, goes_before);
  EXPECT_EQ(texts, GetParam().sorted);
}

// Where the comparison runs in a circle, the expected order follows from the merging. For "9",
// "10", "1a" the first two are merged to "9", "10"; then "1a" goes before "9" and lands in front,
// giving "1a", "9", "10".
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeSort,
    testing::Values(SortCase{{}, {}}, SortCase{{"x"}, {"x"}},
                    SortCase{{"10", "9", "9.5x", "2"}, {"2", "9", "10", "9.5x"}},
                    // The cycle of three: each start gives its own order, and nothing is lost.
                    SortCase{{"9", "10", "1a"}, {"1a", "9", "10"}},
                    SortCase{{"1a", "9", "10"}, {"10", "1a", "9"}},
                    SortCase{{"10", "1a", "9"}, {"9", "10", "1a"}},
                    SortCase{{"9", "10", "1a", "9", "10", "1a", "2"},
                             {"1a", "2", "9", "9", "10", "10", "1a"}}));

TEST(MergeSortStability, KeepsTiesInTheirOrder) {
  std::vector<std::pair<int, char>> pairs{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}};
  // Compares the numbers alone, so the letters reveal the starting order: 1b stays before 1d, and
  // 2a before 2c.
  host::merge_sort(pairs, [](const auto& x, const auto& y) { return x.first < y.first; });
  EXPECT_EQ(pairs,
            (std::vector<std::pair<int, char>>{{0, 'e'}, {1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
}

// A node that has children to give, and says what state its row had when it was asked.
struct LazyNode : om::Stored<LazyNode, KXS::TL_tree_list_item> {
  bool ItemHasChildren(const KXS::TL_tree_list&, TreeItem) const override { return true; }
  void OnExpand(const KXS::TL_tree_list& tree, TreeItem item) const override {
    // Recorded before the child is inserted, with all bits asked for, so a test sees the row just
    // as it was when the tree asked.
    states_when_asked().push_back(tree.AskItemState(item, ~0u));
    tree.InsertItem(item, TreePosition::kLast,
                    om::read<LazyNode>(om::create(kNullTag, LazyNode{})));
  }
  // One list for all nodes, since a test has no direct hold on the node that is asked. It outlives
  // each test, so the fixture must clear it.
  static std::vector<unsigned>& states_when_asked() {
    static std::vector<unsigned> states;
    return states;
  }
};

class RowState : public testing::Test {
 protected:
  // Members are initialised in the order of their declaration, so control_ has to be declared
  // before tree_; otherwise its null initialiser would run afterwards and wipe out the tag written
  // here.
  RowState() : tree_{MT_recreate_tree_control(control_)} {
    tree_.InsertColumn(-1, "Name", 10);
    row_ = tree_.InsertItem(nullptr, TreePosition::kLast,
                            om::read<LazyNode>(om::create(kNullTag, LazyNode{})));
    // Cleared after the row is in, so that the tests count only what they cause themselves.
    LazyNode::states_when_asked().clear();
  }
  void TearDown() override { MT_delete_tree_control(control_); }

  Tag control_ = kNullTag;
  const KXS::TL_tree_list& tree_;
  TreeItem row_ = nullptr;
};

TEST_F(RowState, TheStateImageAloneIsItsPlainNumber) {
  tree_.SetItemState(row_, kItemStateImage, 14);
  EXPECT_EQ(tree_.AskItemState(row_, kItemStateImage), 14u);
  EXPECT_EQ(tree_.AskStateImage(row_), 14u);
  // With another bit in the mask the image keeps its place in the state word, so 14 reads as 14 <<
  // 12, or 57344. Asked for alone it is shifted down to 14.
  EXPECT_EQ(tree_.AskItemState(row_, kItemStateImage | kItemSelected), 14u << 12);

  // A set with several bits in its mask takes the image in its shifted place as well.
  tree_.SetItemState(row_, kItemStateImage | kItemSelected, (7u << 12) | kItemSelected);
  EXPECT_EQ(tree_.AskItemState(row_, ~0u), (7u << 12) | kItemSelected);
  // Only bits in the mask change, so the image survives the deselection.
  tree_.SetItemState(row_, kItemSelected, 0);
  EXPECT_EQ(tree_.AskItemState(row_, kItemStateImage | kItemSelected), 7u << 12);
}

TEST_F(RowState, AQueryThatCreatesChildrenMarksTheRowExpandedBeforeButNotExpanded) {
  EXPECT_TRUE(tree_.AskItemHasChildren(row_));
  // The node says that it has children, but a plain query makes none of them.
  EXPECT_EQ(tree_.AskFirstChild(row_), nullptr);
  const TreeItem child = tree_.AskFirstChild(row_, ChildQuery::kCreating);
  ASSERT_NE(child, nullptr);
  // The expanded-before bit is already set when the node is asked, while the expanded bit is not.
  EXPECT_EQ(LazyNode::states_when_asked(), std::vector<unsigned>{kItemExpandedBefore});
  EXPECT_EQ(tree_.AskItemState(row_, kItemExpanded | kItemExpandedBefore), kItemExpandedBefore);

  tree_.Expand(row_, true);
  EXPECT_EQ(tree_.AskFirstChild(row_, ChildQuery::kCreating), child);
  // The later expansion and query find the bit set and do not ask again, so one entry remains.
  EXPECT_EQ(LazyNode::states_when_asked().size(), 1u);
  EXPECT_EQ(tree_.AskItemState(row_, kItemExpanded), unsigned{kItemExpanded});
}

TEST_F(RowState, ClearingExpandedBeforeAsksForTheChildrenAgain) {
  tree_.Expand(row_, true);
  tree_.Expand(row_, false);
  tree_.DeleteItem(tree_.AskFirstChild(row_));
  // Without this, the row would count as asked already and stay without children after its only
  // child was deleted.
  tree_.SetItemState(row_, kItemExpandedBefore, 0);
  // Setting the bit directly asks for the children just as Expand does, which gives the second
  // recorded state.
  tree_.SetItemState(row_, kItemExpanded, kItemExpanded);
  EXPECT_EQ(LazyNode::states_when_asked(),
            (std::vector<unsigned>{kItemExpandedBefore, kItemExpandedBefore}));
  EXPECT_NE(tree_.AskFirstChild(row_), nullptr);
}

TEST_F(RowState, TheSelectedRowsAreWalkedInTheOrderOfTheirMaking) {
  // Put above row_ and selected before it, so neither the position on show nor the order of
  // selecting would give the expected walk, in which row_ comes first.
  const TreeItem second = tree_.InsertItem(nullptr, TreePosition::kFirst,
                                           om::read<LazyNode>(om::create(kNullTag, LazyNode{})));
  tree_.Select(second, true);
  tree_.Select(row_, true);
  EXPECT_EQ(tree_.AskFirstSelected(), row_);
  EXPECT_EQ(tree_.AskNextSelected(row_), second);
  EXPECT_EQ(tree_.AskNextSelected(second), nullptr);
  tree_.DeleteItem(row_);
  EXPECT_EQ(tree_.AskSelectedItems(), std::vector<TreeItem>{second});
}

// Places are indexes into rows, which is the order of making; each later row goes in at the top,
// so the order on show is the reverse. Selecting 5, 1, 3, 0 must therefore still walk as 0, 1, 3,
// 5.
TEST_F(RowState, RowsSelectedInAnyOrderAreWalkedInTheirOrderAlsoAfterAnUndo) {
  std::vector<TreeItem> rows{row_};
  for (int i = 1; i < 6; ++i) {
    rows.push_back(tree_.InsertItem(nullptr, TreePosition::kFirst,
                                    om::read<LazyNode>(om::create(kNullTag, LazyNode{}))));
  }
  const auto select = [&](std::initializer_list<int> places, bool selected) {
    for (const int place : places) tree_.Select(rows[place], selected);
  };
  const auto selected = [&](std::initializer_list<int> places) {
    std::vector<TreeItem> expected;
    for (const int place : places) expected.push_back(rows[place]);
    return expected;
  };
  select({5, 1, 3, 0}, true);
  EXPECT_EQ(tree_.AskSelectedItems(), selected({0, 1, 3, 5}));
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "Before");
  select({1}, false);
  select({4, 2}, true);
  EXPECT_EQ(tree_.AskSelectedItems(), selected({0, 2, 3, 4, 5}));
  // Takes back the deselection of 1 and the selection of 4 and 2, so the walk returns from 0, 2,
  // 3, 4, 5 to 0, 1, 3, 5.
  UNDO_KX_undo_to_mark_no_status(mark);
  EXPECT_EQ(tree_.AskSelectedItems(), selected({0, 1, 3, 5}));
  // Changes after the undo show that the restored order can still be added to and removed from.
  select({2}, true);
  select({5}, false);
  EXPECT_EQ(tree_.AskSelectedItems(), selected({0, 1, 2, 3}));
  UNDO_KX_delete_mark(mark);
}

// A node that goes when its row does, as the navigators' nodes do.
struct PassingNode : om::Stored<PassingNode, KXS::TL_tree_list_item> {
  void OnRemoveFromTree(const KXS::TL_tree_list&, TreeItem) const override { om::destroy(tag()); }
};

// Whether every row that the tree reaches, through its children or its selection, has its node,
// and each row's neighbours point back at it.
bool is_whole(const KXS::TL_tree_list& tree) {
  TreeItem previous = nullptr;
  for (TreeItem row = tree.AskFirstChild(nullptr); row; row = tree.AskNextSibling(row)) {
    // Whether the row is alive is tested first, since the other two tests read through the
    // pointer. The walk covers the top-level rows, which are all that the fault test makes.
    if (!tree.IsItemAlive(row) || row->previous != previous || !om::is_alive(row->node)) {
      return false;
    }
    previous = row;
  }
  const std::vector<TreeItem> selected = tree.AskSelectedItems();
  return std::ranges::all_of(selected, [&](TreeItem row) {
    return tree.IsItemAlive(row) && tree.AskItemState(row, kItemSelected) != 0;
  });
}

// Runs the same three changes again and again, with the first change to the store failing, then
// the second, and so on. Each round has a fresh tree, so no damage carries over.
TEST(RowsUnderFaults, AFailingChangeLeavesTheTreeWholeWhereverItFalls) {
  constexpr std::size_t kChangesTried = 24;
  for (std::size_t n = 1; n <= kChangesTried; ++n) {
    Tag control = kNullTag;
    const KXS::TL_tree_list& tree = MT_recreate_tree_control(control);
    tree.InsertColumn(-1, "Name", 10);
    std::vector<TreeItem> rows;
    for (int i = 0; i < 3; ++i) {
      rows.push_back(tree.InsertItem(nullptr, TreePosition::kLast,
                                     om::read<PassingNode>(om::create(kNullTag, PassingNode{}))));
      tree.Select(rows.back(), true);
    }

    // Armed only after the rows are made and selected, so that counting starts with the deletion
    // below.
    host::fail_nth_change(n);
    // A failure skips the steps after it, so the tree is judged in whatever state the failing step
    // left it.
    try {
      tree.DeleteItem(rows[1]);
      tree.InsertItem(nullptr, TreePosition::kFirst,
                      om::read<PassingNode>(om::create(kNullTag, PassingNode{})));
      tree.Select(rows[2], false);
    } catch (const KXS::Error::Severe&) {
    }
    // Switched off before the checks and the cleanup, so that a count not yet used up cannot
    // strike there.
    host::fail_nth_change(0);
    EXPECT_TRUE(is_whole(tree)) << "with change " << n << " failing";
    MT_delete_tree_control(control);
  }
}

}  // namespace
