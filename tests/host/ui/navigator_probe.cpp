// A small navigator over things that hold things, for the navigators' own scenario: its rows are
// made on first expansion, a row deletes itself in its own command, it sorts by a comparison that
// is no strict order, and an undo takes rows back with the model.
#include <cstdlib>

#include "console/verbs.h"
#include "host/part/context.h"
#include "host/system/objects.h"
#include "host/ui/messages.h"
#include "host/ui/navigators.h"
#include "host/undo/undo.h"
#include "system/store.h"

namespace {

using KXS::NAV_node;
using KXS::NAV_shared_node;
using KXS::TL_tree_list;

// The model object behind a row. The hierarchy hangs on parent alone: a Thing keeps no list of its
// children, and children_of finds them from the other end.
struct Thing : om::Stored<Thing> {
  std::string name;
  std::string number;
  std::string colour = "red";
  Tag parent = kNullTag;
  bool ticked = false;

  void links(om::Links& links) override { links.needs(parent); }
  std::string describe() const override { return name; }
};

// For a real parent the children are the Things that refer to it. The null tag stands for the top
// level, where there is no object to ask about, so the Things are walked and those without a
// parent kept.
Tags children_of(Tag parent) {
  if (parent != kNullTag) return om::referrers<Thing>(parent);
  Tags top;
  for (const Tag thing : om::objects_in<Thing>(kNullTag)) {
    if (om::read<Thing>(thing).parent == kNullTag) top.push_back(thing);
  }
  return top;
}

// Numbers compare as numbers and other texts byte by byte, so that "9" < "10" < "1a" < "9".
int compare_numbers(const TL_tree_list& tree, int column, TreeItem a, TreeItem b) {
  // Both texts stay in locals because the end pointers from strtod point into them.
  const std::string first = tree.AskText({a, column});
  const std::string second = tree.AskText({b, column});
  char* first_end = nullptr;
  char* second_end = nullptr;
  const double x = std::strtod(first.c_str(), &first_end);
  const double y = std::strtod(second.c_str(), &second_end);
  // Both texts must be read to their end to count as numbers: "1a" stops at the "a", so "10"
  // against "1a" is compared as text. An empty text would stop on its terminator at once and pass
  // for 0, hence the tests for empty.
  if (!first.empty() && !second.empty() && *first_end == '\0' && *second_end == '\0') {
    return x < y ? -1 : x > y ? 1 : 0;
  }
  return first.compare(second);
}

// The values serve as the tree's column numbers, so they must follow the order in which
// create_navigator inserts the columns.
enum Column { kNameColumn, kNumberColumn };
enum Command { kDelete = 1, kRename, kMark, kRed, kBlue, kSecret, kArchive };
// These numbers overlap those of Command, kSelectAll and kDelete both being 1. That works because
// the background menu and the row menu come back to different OnMenuCommand methods.
enum BackgroundCommand { kSelectAll = 1, kExpandAll, kCollapseAll, kRebuild, kToggleNumbers };

// Decides which children an object has and makes their rows. The answer depends on the object
// alone; node and location are only passed along.
struct ThingRules : om::Stored<ThingRules, KXS::NAV_rules> {
  // A null object has no children here, although children_of would take the null tag as a request
  // for the top level.
  Tags AskChildEntities(Tag object, const NAV_shared_node&, int) const override {
    return object == kNullTag ? Tags{} : children_of(object);
  }
  bool HasChildren(Tag object, const NAV_shared_node& node, int location) const override {
    return !AskChildEntities(object, node, location).empty();
  }
  void CreateChildNodes(Tag object, const NAV_shared_node& node, TreeItem parent,
                        const TL_tree_list& tree, int location) const override;
};

// The node behind one row. It holds the tags of its Thing and of its rules and looks both up on
// each use. Questions about children and expansion are handed to the rules, while names, ticks,
// colours and drops go straight to the Thing.
struct ThingNode : om::Stored<ThingNode, NAV_shared_node> {
  Tag thing = kNullTag;
  Tag rules = kNullTag;
  // A copy of the Thing's name, which kDelete can still print after the Thing is destroyed.
  // Insertion and label edits keep it in step.
  std::string label;

  const Thing& model() const { return om::read<Thing>(thing); }
  Tag AskObject() const override { return thing; }
  const KXS::NAV_rules* AskRules() const override { return om::find<ThingRules>(rules); }

  bool ItemHasChildren(const TL_tree_list&, TreeItem) const override {
    return AskRules()->HasChildren(thing, *this, AskLocation());
  }
  void OnExpand(const TL_tree_list& tree, TreeItem item) const override {
    AskRules()->CreateChildNodes(thing, *this, item, tree, AskLocation());
  }

  void OnInsertIntoTree(const TL_tree_list& tree, TreeItem item) const override {
    NAV_shared_node::OnInsertIntoTree(tree, item);
    // The method is const, so the node changes itself through the store by its own tag.
    om::edit<ThingNode>(tag())->label = model().name;
    tree.SetText({item, kNameColumn}, model().name);
    tree.SetText({item, kNumberColumn}, model().number);
    tree.SetStateImage(item, model().ticked ? kChecked : kUnchecked);
  }
  void OnRemoveFromTree(const TL_tree_list& tree, TreeItem item) const override {
    // The base class has its turn while the node is still in the store; destroying the node has to
    // come last.
    NAV_shared_node::OnRemoveFromTree(tree, item);
    om::destroy(tag());
  }

  void OnSelected(const TL_tree_list&, TreeCell, bool selected) const override {
    listUIfprintf("%s %s", selected ? "selected" : "deselected", label);
  }
  void OnStateChange(const TL_tree_list& tree, TreeItem item, unsigned state) const override {
    // The state passed in is treated as the one being left: kUnchecked ticks the Thing, and any
    // other value unticks it. The image is then set from the model.
    om::edit<Thing>(thing)->ticked = state == kUnchecked;
    tree.SetStateImage(item, model().ticked ? kChecked : kUnchecked);
  }

  TreeMenu GetContextMenu(const TL_tree_list&, TreeCell) const override {
    using Entry = TL_menu_entry_s;
    // Read from the Thing at each call, so the chosen entry follows the last colour command. A
    // colour other than "red" marks Blue.
    const bool red = model().colour == "red";
    const TreeMenu colours{
        {.command = kRed, .text = "Red", .flags = red ? Entry::kChosen : Entry::kUnchosen},
        {.command = kBlue, .text = "Blue", .flags = red ? Entry::kUnchosen : Entry::kChosen}};
    return NAV_create_translated_menu(
        {{.command = kRename, .text = "Rename", .flags = Entry::kDefault},
         {.command = kMark, .text = "##7Mark", .kind = Entry::Kind::kSubmenu, .submenu = colours},
         {.command = kSecret, .text = "Secret", .flags = Entry::kHidden},
         {.command = kArchive, .text = "Archive", .flags = Entry::kGreyed},
         {.kind = Entry::Kind::kSeparator},
         {.command = kDelete, .text = "##12Delete"}});
  }
  void OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command, void*) const override;

  bool OnBeginLabelEdit(const TL_tree_list&, TreeCell cell) const override {
    return cell.column == kNameColumn;
  }
  LabelEditResult OnEndLabelEdit(const TL_tree_list&, TreeCell,
                                 std::string_view text) const override {
    // An empty name is refused before anything changes. Otherwise the Thing and the label copy
    // change together.
    if (text.empty()) return LabelEditResult::kRefused;
    om::edit<Thing>(thing)->name = text;
    om::edit<ThingNode>(tag())->label = text;
    return LabelEditResult::kAccepted;
  }

  bool IsDragAllowed(const TL_tree_list&, TreeItem) const override { return true; }
  // Refuses a drop that would make a Thing its own ancestor, by walking from the target up through
  // the parents. With A over B over C, dropping A on C visits C, B and A and is refused, while
  // dropping C on A visits only A and is accepted. The walk starts at the target, so a drop on
  // itself is refused too. A node of another kind casts to null, skips the loop and is refused.
  DropAnswer kxIsDropValid(const NAV_node& dragged) const override {
    const auto* node = dynamic_cast<const ThingNode*>(&dragged);
    for (Tag above = thing; node && above != kNullTag; above = om::read<Thing>(above).parent) {
      if (above == node->thing) return kDropRefused;
    }
    return node ? kDropAccepted : kDropRefused;
  }
  void kxReceiveDrop(const NAV_node& dragged, const TL_tree_list& tree, TreeCell dragged_cell,
                     TreeCell target_cell) const override {
    // Relies on kxIsDropValid having turned away other kinds of node, since this cast to a
    // reference throws std::bad_cast for them.
    const Tag moved = dynamic_cast<const ThingNode&>(dragged).thing;
    // The parent changes before any row is made, so that the target's rules already count the
    // moved Thing among the children.
    om::edit<Thing>(moved)->parent = thing;
    tree.DeleteItem(dragged_cell.item);
    // A row that was expanded before is not asked for its children again by Expand, so the missing
    // row is made here. A target never expanded gets its rows from the Expand below.
    if (tree.AskItemState(target_cell.item, kItemExpandedBefore)) OnExpand(tree, target_cell.item);
    // A target that was childless until now has to be marked as having children before it is
    // expanded.
    tree.SetItemHasChildren(target_cell.item, true);
    tree.Expand(target_cell.item, true);
  }

  void links(om::Links& links) override {
    NAV_shared_node::links(links);
    // Neither object belongs to the node: the Thing is part of the model, and ProbeNavigator owns
    // the rules that the nodes share.
    links.uses(thing);
    links.uses(rules);
  }
};

// A node deletes its own row, and so itself, while this runs: its memory lasts until it returns.
void ThingNode::OnMenuCommand(const TL_tree_list& tree, TreeItem item, int command, void*) const {
  switch (command) {
    case kDelete:
      // The mark precedes both deletions, so that one undo brings back the row and the Thing
      // together.
      UNDO_KX_set_mark(MarkVisibility::kVisible, "Delete Thing");
      // This leads to OnRemoveFromTree, which destroys the node. What follows reads only its own
      // members, thing and label, and never model(), whose Thing is destroyed next.
      tree.DeleteItem(item);
      om::destroy(thing);
      listUIfprintf("%s deleted its own row and node: %s", label,
                    om::is_alive(tag()) ? "alive" : "gone");
      return;
    case kRename:
      // Only starts the edit; the new text arrives later in OnEndLabelEdit.
      return tree.EditInPlace({item, kNameColumn});
    case kRed:
    case kBlue:
      om::edit<Thing>(thing)->colour = command == kRed ? "red" : "blue";
      return;
    default:
      return;
  }
}

// Stores a node and returns the stored one, not the local. Both tags are set first because
// OnInsertIntoTree reads the Thing as soon as the row goes in.
const ThingNode& make_node(Tag thing, Tag rules) {
  ThingNode node;
  node.thing = thing;
  node.rules = rules;
  return om::read<ThingNode>(om::create(kNullTag, std::move(node)));
}

// Makes rows only for those children that have none yet, so it can run again on a row already
// filled, as a drop does. With children a, b and c and rows for a and c, only b is left in missing
// and gets a row.
void ThingRules::CreateChildNodes(Tag object, const NAV_shared_node& node, TreeItem parent,
                                  const TL_tree_list& tree, int location) const {
  Tags missing = AskChildEntities(object, node, location);
  // Asks for existing children only, so that this walk does not itself set off the making of
  // children.
  for (const NAV_node* child = node.GetChildNode(ChildQuery::kExisting); child;
       child = child->GetNextNode()) {
    std::erase(missing, dynamic_cast<const ThingNode*>(child)->thing);
  }
  listUIfprintf("children of %s made: %s", om::read<Thing>(object).name, host::labels_of(missing));
  for (const Tag thing : missing) {
    // The rules hand on their own tag, so every level below shares this one object.
    tree.InsertItem(parent, TreePosition::kSorted, make_node(thing, tag()));
  }
}

// The navigator itself: it holds the window, the rules and the saved tree states by tag, fills the
// top level and runs the background menu. Deeper rows are left to the nodes and their rules.
struct ProbeNavigator : om::Stored<ProbeNavigator, KXS::KXTL_tree_list_application> {
  Tag window = kNullTag;
  Tag rules = kNullTag;
  Tag states = kNullTag;

  std::string ShortName() const override { return "TESTNAV"; }
  std::string LongName() const override { return "Test Navigator"; }
  std::string Identifier() const override { return "TESTNAV"; }

  bool OnNotify(TreeNotification notification) const override {
    listUIfprintf("notified %d", static_cast<int>(notification));
    return false;
  }

  TreeMenu GetContextMenu(const TL_tree_list& tree) const override {
    const bool shown = tree.AskColumnData(kNumberColumn).shown.value_or(false);
    const unsigned number_flags = shown ? TL_menu_entry_s::kChosen : TL_menu_entry_s::kUnchosen;
    return NAV_create_translated_menu(
        {{.command = kSelectAll, .text = "Select All"},
         {.command = kExpandAll, .text = "Expand All"},
         {.command = kCollapseAll, .text = "Collapse All"},
         {.command = kRebuild, .text = "Rebuild"},
         {.command = kToggleNumbers, .text = "Number Column", .flags = number_flags}});
  }

  // What the library does from code: the rows and the application hear nothing of it.
  void OnMenuCommand(const TL_tree_list& tree, int command) const override {
    // The next row is asked for after the current one has been expanded, so that rows made by the
    // expansion can be reached in the same pass.
    for (TreeItem row = tree.AskFirstItem(); row; row = tree.AskNextItem(row)) {
      if (command == kSelectAll) tree.Select(row, true);
      if (command == kExpandAll) tree.Expand(row, true);
    }
    if (command == kRebuild) rebuild(tree);
    if (command == kToggleNumbers) {
      tree.SetColumnData(kNumberColumn,
                         {.shown = !tree.AskColumnData(kNumberColumn).shown.value_or(true)});
    }
    if (command == kCollapseAll) {
      // Siblings of the first row are enough, because collapsing a top-level row deletes
      // everything beneath it.
      for (TreeItem row = tree.AskFirstItem(); row; row = tree.AskNextSibling(row))
        collapse(tree, row);
    }
  }

  // New nodes for every row, which come back expanded and selected as the old ones were.
  void rebuild(const TL_tree_list& tree) const {
    const Tag part = CONTEXT_ask_work_part();
    // The state has to be taken before the rows go, and is applied only once new top-level rows
    // exist.
    saved_states().StoreStateForPart(part, KXS::UITools::TreeListStateFactory::CreateObject(tree));
    while (const TreeItem row = tree.AskFirstItem()) tree.DeleteItem(row);
    insert_top_level(tree);
    if (const auto* state = saved_states().RetrieveStateForPart(part)) state->ApplyTo(tree);
  }

  void insert_top_level(const TL_tree_list& tree) const;

  const KXS::UITools::PerPartTreeListState& saved_states() const {
    // Covers both a tag never set and one whose object has since gone. The method is const, so the
    // new tag is written through the store.
    if (!om::is_alive(states)) {
      om::edit<ProbeNavigator>(tag())->states =
          KXS::UITools::PerPartTreeListStateFactory::Create().tag();
    }
    return om::read<KXS::UITools::PerPartTreeListState>(states);
  }

  // Drops the children, which the next expansion makes afresh.
  static void collapse(const TL_tree_list& tree, TreeItem row) {
    tree.Expand(row, false);
    while (const TreeItem child = tree.AskFirstChild(row)) tree.DeleteItem(child);
    // With this bit left set, the next expansion would not ask the node for its children.
    tree.SetItemState(row, kItemExpandedBefore, 0);
    // The row has no child rows left to judge by, so the node answers from the model.
    tree.SetItemHasChildren(row, tree.AskNode(row).ItemHasChildren(tree, row));
  }

  void links(om::Links& links) override {
    links.uses(window);
    links.owns(rules);
    links.owns(states);
  }
};

void ProbeNavigator::insert_top_level(const TL_tree_list& tree) const {
  for (const Tag thing : children_of(kNullTag)) {
    tree.InsertItem(nullptr, TreePosition::kLast, make_node(thing, rules));
  }
}

// Null until the navigator is first created. Being a tag, it lets create_navigator notice that the
// navigator no longer exists.
Tag navigator_tag = kNullTag;

// Shows the existing window if there is one and otherwise builds everything. The navigator must be
// in the store before its window is made, since the window is created for the stored object and
// its tag is then written back.
void create_navigator() {
  if (const auto* navigator = om::find<ProbeNavigator>(navigator_tag)) {
    return om::read<KXS::KXTL_tree_list_manager>(navigator->window).SetVisibility(true);
  }
  ProbeNavigator created;
  created.rules = om::create(kNullTag, ThingRules{});
  navigator_tag = om::create(kNullTag, std::move(created));
  const auto& navigator = om::read<ProbeNavigator>(navigator_tag);
  const auto& window = KXTL_create_tree_manager(navigator);
  om::edit<ProbeNavigator>(navigator_tag)->window = window.tag();

  const TL_tree_list& tree = window.CreateTreeList();
  tree.InsertColumn(-1, "Name", 20);
  // Only this column gets the comparison; its number comes from the insertion just made.
  tree.SetColumnData(tree.InsertColumn(0, "Number", 8), {.compare = compare_numbers});
  navigator.insert_top_level(tree);
  window.SetTreeList(tree);
  window.SetTitle("Test Navigator");
}

void make_thing(console::Words& words) {
  Thing thing;
  thing.name = words.text();
  thing.number = words.text();
  if (words.accept("under")) thing.parent = words.object();
  // Checked before the Thing is created, so that surplus words do not leave one behind.
  words.expect_end();
  // The name is copied out first because the next statement moves the Thing away.
  const std::string name = thing.name;
  host::set_nickname(om::create(kNullTag, std::move(thing)), name);
}

const console::Verb kVerbs[] = {
    {"probe-navigator", "", "register the test navigator once more",
     [](console::Words&) {
       // The condition holds only while some Thing without a parent exists.
       MT_register_navigator(
           "TESTNAV", "probe", "Test Navigator", [] { return !children_of(kNullTag).empty(); },
           create_navigator);
     }},
    {"thing", "NAME NUMBER [under THING]", "make a thing for the test navigator to show",
     make_thing},
};

}  // namespace
