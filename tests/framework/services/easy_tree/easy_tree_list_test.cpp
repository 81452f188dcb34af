// The easy tree list as a program drives it; the scenario beside this plays the user.
#include "framework/services/easy_tree/easy_tree_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/system/memory.h"
#include "host/system/text.h"

namespace {

using Texts = std::vector<std::string>;

class EasyTreeList : public testing::Test {
 protected:
  // The tree is set up through the exported function with null callbacks, so the tests of this
  // fixture drive a list that has none.
  EasyTreeList() : tree_{MT_recreate_tree_control(control_)} {
    UI_ROUTE_init_easytl(nullptr, &tree_, "Item", nullptr, nullptr, &app_);
  }
  void TearDown() override { MT_delete_tree_control(control_); }

  // Walks the rows from the first by AskNextItem, so the result shows their order in the tree and
  // not the order of adding.
  Texts labels() const {
    Texts texts;
    for (TreeItem row = tree_.AskFirstItem(); row; row = tree_.AskNextItem(row)) {
      texts.push_back(tree_.AskText({row}));
    }
    return texts;
  }

  // Must stay declared before tree_: members are initialised in this order, and the call that
  // initialises tree_ fills in this tag. Declared after it, the null initialiser would wipe the
  // tag that TearDown needs.
  Tag control_ = kNullTag;
  const KXS::TL_tree_list& tree_;
  EasyTreeHandle app_ = nullptr;
};

TEST_F(EasyTreeList, AKeyReachesItsFirstNodeUntilThatOneGoes) {
  app_->add_node(kNullTag, 7, "first");
  app_->add_node(kNullTag, 1, "group");
  app_->add_node(1, 7, "second");
  app_->add_node(kNullTag, 7, "third");

  // This takes "second" away with its parent. That node shares key 7, but the key must go on
  // answering for "first".
  app_->remove_node(1);
  EXPECT_EQ(app_->get_node_text(7), Texts{"first"});
  app_->remove_node(7);
  // The key is not handed on to "third": the row stays in the tree, as the labels show, but its
  // key no longer reaches it. Clearing must remove such a row as well.
  EXPECT_FALSE(app_->IsNodeInTree(7));
  EXPECT_EQ(labels(), Texts{"third"});
  app_->clear();
  EXPECT_EQ(labels(), Texts{});
}

TEST_F(EasyTreeList, SortedInsertionMixesWithOtherChanges) {
  app_->add_node(kNullTag, 1, "m");
  app_->add_node(kNullTag, 2, "x", kInsertSorted);
  app_->add_node(kNullTag, 3, "c", kInsertSorted | kSelectNode);
  app_->remove_node(1);
  // Added without sorting, so it goes to the end, which here happens to be its sorted place. The
  // order grows from m to m x, c m x, c x, c x z, c x y z and at last c d x y z.
  app_->add_node(kNullTag, 4, "z");
  app_->add_node(kNullTag, 5, "y", kInsertSorted);
  app_->add_node(kNullTag, 6, "d", kInsertSorted);
  EXPECT_EQ(labels(), (Texts{"c", "d", "x", "y", "z"}));
  // The row selected as it was inserted stays the selected one through the removal and the later
  // insertions.
  EXPECT_EQ(app_->ask_selected_objects(), Tags{3});
}

TEST_F(EasyTreeList, CheckStatesAndTheirIconsStayInBounds) {
  // More icons than the states can show: of the states tried below, 3 and 18 draw one and 19 does
  // not, and 3 to 18 are 16 states for 40 names.
  app_->set_checkmark_icons(Texts(40, "icon"));
  // A check state out of range is not an error; the row is added and reads back as having no check
  // box.
  app_->add_row({.key = 1, .check_state = 17});
  EXPECT_EQ(app_->get_node_checked(1), kNoCheckBox);

  const auto& node = tree_.AskNode(app_->NodeOfObject(1));
  for (const unsigned state : {0, 1, 2, 19}) EXPECT_EQ(node.GetStateIconName(state), "") << state;
  for (const unsigned state : {3, 18}) EXPECT_EQ(node.GetStateIconName(state), "icon") << state;
}

TEST_F(EasyTreeList, MissingCallbacksGiveNoMenuAndNoEditing) {
  Tag control = kNullTag;
  const auto& tree = MT_recreate_tree_control(control);
  // Each callback here lacks its partner: a background command without a background menu, and
  // can_edit without end_edit. Even though can_edit says yes, no edit may begin, since nothing
  // would receive the text.
  const EasyTree& app = create_easy_tree(nullptr, tree, "Item",
                                         {.background_command = [](auto&, int, void*) {},
                                          .can_edit = [](auto&, Tag, int, void*) { return true; }});
  app.add_node(kNullTag, 1, "row");
  const TreeItem row = app.NodeOfObject(1);
  EXPECT_TRUE(app.GetContextMenu(tree).empty());
  EXPECT_FALSE(tree.AskNode(row).OnBeginLabelEdit(tree, {row}));

  // The tag is read first because deleting the control also destroys the easy tree, after which
  // the reference must not be used.
  const Tag app_tag = app.tag();
  MT_delete_tree_control(control);
  EXPECT_FALSE(om::is_alive(app_tag));
}

TEST_F(EasyTreeList, ExportedFunctionsHandOnWhatTheyDoNotRefuse) {
  const char* const texts[] = {nullptr, "b", "beyond the columns"};
  EXPECT_EQ(UI_ROUTE_add_column_to_easytl(app_, "Second", 30), 0);
  // A count of 0 texts is refused with 1 and adds no row; the same call with 3 texts returns 0.
  EXPECT_EQ(UI_ROUTE_add_node_to_easytl(app_, 0, texts, kNullTag, 5, 1, 2, 1, 0), 1);
  EXPECT_EQ(UI_ROUTE_add_node_to_easytl(app_, 3, texts, kNullTag, 5, 1, 2, 1, 0), 0);

  int value = 0;
  UI_ROUTE_get_node_expanded_easytl(app_, 5, &value);
  EXPECT_EQ(value, 32);
  UI_ROUTE_get_node_checked_easytl(app_, 5, &value);
  EXPECT_EQ(value, 2);
  // A null tree is refused, yet the answer is still written: value goes from 2 to 0.
  EXPECT_EQ(UI_ROUTE_get_node_selected_easytl(nullptr, 5, &value), 1);
  EXPECT_EQ(value, 0);

  char** cells = nullptr;
  UI_ROUTE_get_node_column_values_easytl(app_, 5, &value, &cells);
  // With the two columns "Item" and "Second" the row has two cells: the null text reads back as an
  // empty one and the third text is dropped.
  EXPECT_EQ(Texts(cells, cells + value), (Texts{"", "b"}));
  SM_free(static_cast<void*>(cells));  // one block holds the pointers and the characters
  Tag* selected = nullptr;
  UI_ROUTE_get_selected_nodes_in_easytl(app_, &value, &selected);
  EXPECT_EQ(Tags(selected, selected + value), Tags{5});
  SM_free(selected);

  // A width of 0 is refused and column 1 keeps its 30. Column 2 does not exist, but the call is
  // handed on and returns 0 all the same; asking for its width then gives 0.
  EXPECT_EQ(UI_ROUTE_set_column_width(app_, 1, 0), 1);
  EXPECT_EQ(UI_ROUTE_set_column_width(app_, 2, 99), 0);
  EXPECT_EQ(app_->get_column_width(0), 0);
  EXPECT_EQ(app_->get_column_width(1), 30);
  EXPECT_EQ(app_->get_column_width(2), 0);
}

TEST_F(EasyTreeList, ANullAddressForAnAnswerIsRefused) {
  const char* const texts[] = {"row"};
  // Row 5 really exists, so the refusals below come from the null address and not from an unknown
  // key.
  UI_ROUTE_add_node_to_easytl(app_, 1, texts, kNullTag, 5, 1, 0, 1, 0);
  int count = 0;
  Tag* objects = nullptr;
  EXPECT_EQ(UI_ROUTE_get_app_from_tree_easytl(&tree_, nullptr), 1);
  EXPECT_EQ(UI_ROUTE_get_tag_from_item_easytl(&tree_, tree_.AskFirstItem(), nullptr), 1);
  EXPECT_EQ(UI_ROUTE_get_node_checked_easytl(app_, 5, nullptr), 1);
  EXPECT_EQ(UI_ROUTE_get_node_expanded_easytl(app_, 5, nullptr), 1);
  EXPECT_EQ(UI_ROUTE_get_node_selected_easytl(app_, 5, nullptr), 1);
  EXPECT_EQ(UI_ROUTE_get_selected_nodes_in_easytl(app_, nullptr, &objects), 1);
  EXPECT_EQ(UI_ROUTE_get_selected_nodes_in_easytl(app_, &count, nullptr), 1);
  // The call without an address for the count must not have left an array behind in objects.
  EXPECT_EQ(objects, nullptr);
}

// Would overflow the stack, or take minutes, if a step walked the siblings or recursed.
TEST_F(EasyTreeList, CopesWithWideAndDeepTrees) {
  constexpr Tag kCount = 10'000;
  for (Tag key = 1; key <= kCount; ++key) {
    // 7919 and 10,000 have no common factor, so the labels are all different and come in scattered
    // order: 07919, 05838, 03757. Padding to five digits makes the order of the texts that of the
    // numbers.
    app_->add_node(kNullTag, key, formatted("%05d", key * 7919 % kCount), kInsertSorted);
  }
  EXPECT_TRUE(std::ranges::is_sorted(labels()));
  // Each new node becomes the parent of the next: row 10,000 gets child 10,001, and so on down to
  // 20,000, a chain of 10,000 levels below one of the wide rows.
  for (Tag key = kCount; key < 2 * kCount; ++key) app_->add_node(key, key + 1, "deep");
  app_->clear();
  EXPECT_FALSE(app_->IsNodeInTree(2 * kCount));
}

// What a dialog hears as code selects rows: in a tree of one selected row, a selection takes the
// row before away, and it hears of that too.
struct SelectionCase {
  // The events are compared as a whole, so their order counts as well as their number.
  bool multiple_selection;
  std::vector<std::string> events;
};

class EasyTreeSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(EasyTreeSelection, TellsEveryRowWhoseSelectionChanged) {
  Tag control = kNullTag;
  std::vector<std::string> events;
  const EasyTree& tree = create_easy_tree(
      nullptr, MT_recreate_tree_control(control), "Item",
      {.node_event =
           [&](const EasyTree&, Tag key, NodeEvent event, void*) {
             // Events other than kSelected are written as "deselected", so an unexpected event
             // would show up as a surplus entry.
             events.push_back(formatted("%d %s", key,
                                        event == NodeEvent::kSelected ? "selected" : "deselected"));
           },
       .options = {.mask = TreeListOptions::kAll,
                   .multiple_selection = GetParam().multiple_selection}});
  for (const Tag key : {1, 2, 3}) tree.add_row({.key = key, .texts = {formatted("%d", key)}});
  tree.set_node_selected(1, true);
  tree.set_node_selected(2, true);
  // Selecting a selected row and deselecting an unselected one are silent. In single mode row 1
  // has already lost its selection to row 2, so deselecting it below is silent too, while in
  // multiple mode that gives "1 deselected".
  tree.set_node_selected(2, true);
  tree.set_node_selected(3, false);
  tree.set_node_selected(1, false);
  tree.set_node_selected(3, true);
  EXPECT_EQ(events, GetParam().events);
  MT_delete_tree_control(control);
}

INSTANTIATE_TEST_SUITE_P(Modes, EasyTreeSelection,
                         testing::Values(SelectionCase{false,
                                                       {"1 selected", "1 deselected", "2 selected",
                                                        "2 deselected", "3 selected"}},
                                         SelectionCase{true,
                                                       {"1 selected", "2 selected", "1 deselected",
                                                        "3 selected"}}));

}  // namespace
