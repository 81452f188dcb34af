// What every row of the run navigator shares: entering and leaving the tree, its cells, icons and
// check box, highlighting on selection, the choice of its menu, the commands Hide and Show, and
// its expansion.
#include <sstream>
#include <typeinfo>
#include <unordered_set>

#include "framework/services/undo_marks.h"
#include "host/geometry/update.h"
#include "host/journal/display_manager.h"
#include "host/journal/session.h"
#include "host/part/context.h"
#include "host/part/layers.h"
#include "host/routing/runs.h"
#include "host/system/errors.h"
#include "host/system/tag_table.h"
#include "host/system/text.h"
#include "host/ui/menubar.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_columns.h"
#include "runnav/run_nav_menu.h"
#include "runnav/run_nav_selection.h"

namespace KXS {
namespace {

// The menubar's states in which the user interface is busy, and a node offers only the menu that
// all nodes share.
constexpr int kBusyMenubarStates[] = {139, 90, kStateDialogOpen, 4, 6, 68, 109};

// Being marked as not returning lets the abstract methods below end without a return value.
[[noreturn]] void raise_abstract(std::string_view method, const RUN_NAV_node& node) {
  std::ostringstream address;
  address << static_cast<const void*>(&node);
  ERROR_raise(ErrorCode::kAbstractMethod,
              formatted("Attempt to invoke abstract method RUN_NAV_node::%s on &%p of class %s",
                        method, address.str(), typeid(node).name()));
}

// One matching state is enough, and a running model update counts as busy even when the menubar is
// in none of them.
bool is_busy() {
  for (const int state : kBusyMenubarStates) {
    if (kxUImenuBarInState(state)) return true;
  }
  return UPDATE_is_in_update();
}

// Where a mark may not be set, the caller's change still goes ahead, without a mark of its own.
void set_mark_when_safe(std::string_view name) {
  if (BUI_safe_to_add_undo_mark()) UNDO_KX_set_mark(MarkVisibility::kVisible, nat110(name));
}

// One call for all the rows, so that the display tells its change once and not once a row.
void hide_or_show_selected(const TL_tree_list& tree, bool hide) {
  // The mark comes before the display changes, so that undoing to it takes them back.
  set_mark_when_safe(hide ? "Hide" : "Show");
  const Tags selected = RUN_NAV_ask_selected_objects(tree);
  if (selected.empty()) return;
  // Two selected rows can show the same object. Rows that show a, b and b, c give the list a, b,
  // c, in the order first met and with b once.
  TagSet seen;
  Tags displayed;
  for (const Tag object : selected) {
    const auto shown = RUN_NAV_ask_associated_displayable_objs(object);
    for (const Tag one : shown->tags()) {
      if (seen.insert(one).second) displayed.push_back(one);
    }
  }
  const auto manager = journaled<VQOpen::DisplayManager>();
  hide ? manager.BlankObjects(displayed) : manager.UnblankObjects(displayed);
}

}  // namespace

// Called by the factories right after creation, when the node has its object but stands in no tree
// yet; OnInsertIntoTree() comes later.
void RUN_NAV_node::init_object(Tag object) const {
  auto node = om::edit<RUN_NAV_node>(tag());
  node->object_ = object;
  node->reset_tree_references();
}

// The kind of node picks its rules through ask_rule_type(). The result is null without a module
// root; ItemHasChildren() then answers no and OnExpand() makes no rows.
const NAV_rules* RUN_NAV_node::AskRules() const {
  const RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  return root ? &root->ask_rule(ask_rule_type()) : nullptr;
}

bool RUN_NAV_node::ItemHasChildren(const TL_tree_list&, TreeItem) const {
  const NAV_rules* rules = AskRules();
  return rules && rules->HasChildren(object_, *this, 0);
}

void RUN_NAV_node::OnInsertIntoTree(const TL_tree_list& tree, TreeItem item) const {
  // The base class goes first: init_object() has reset the tree references, and without a tree
  // update_node() would write nothing and ask_navigator() would find nobody.
  NAV_shared_node::OnInsertIntoTree(tree, item);
  update_node();
  if (const RUN_NAV_nav* navigator = ask_navigator()) navigator->add_to_map(object_, *this);
}

void RUN_NAV_node::OnRemoveFromTree(const TL_tree_list& tree, TreeItem item) const {
  // Takes the highlight off the row's objects while the node still stands in the tree; this is
  // skipped when there is no work part.
  if (CONTEXT_ask_work_part() != kNullTag) OnSelected(tree, {item, 0}, false);
  // Asked before the base class takes the node out, because the navigator is reached through the
  // node's tree.
  const RUN_NAV_nav* navigator = ask_navigator();
  NAV_shared_node::OnRemoveFromTree(tree, item);
  if (navigator) navigator->del_from_map(object_, *this);
  // Must stay last: the unmapping edits the node, and nothing may use the node after this.
  om::destroy(tag());
}

void RUN_NAV_node::OnInsertColumn(const TL_tree_list&, TreeItem, int column) const {
  const RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  if (!root) return;
  // Fills the cell of the column that came in and leaves the row's other cells as they are.
  for (const NAV_column* layout : root->ask_column_data()) {
    if (layout->ask_tl_column() == column) set_label(*layout);
  }
}

// The children are made under a hidden mark, which an error takes the model back to.
void RUN_NAV_node::OnExpand(const TL_tree_list& tree, TreeItem item) const {
  const VQOpen::Session session = journaled<VQOpen::Session>();
  // Set before the rules run, so that rows made halfway can be taken back as a whole.
  const MarkId mark = session.SetUndoMark(MarkVisibility::kHidden, "Run Navigator Expand");
  try {
    if (const NAV_rules* rules = AskRules()) rules->CreateChildNodes(object_, *this, item, tree, 0);
  } catch (const Error::Exception& error) {
    // The mark may be gone by the time the error arrives, so it is looked for before the undo.
    if (UNDO_KX_ask_mark_exist(mark)) session.UndoToMark(mark);
    const RUN_NAV_nav* navigator = ask_navigator();
    // The error ends here as a warning and is not passed on to the tree. The fixed title serves
    // when the navigator cannot be reached from the node.
    mtWarningDialog(navigator ? navigator->LongName() : nat110("Run Navigator"),
                    {ERROR_decode_translated(error.askCode())});
  }
}

void RUN_NAV_node::OnStateChange(const TL_tree_list&, TreeItem, unsigned state) const {
  // The state is what the box showed before the click, so a checked box hides. A partly shown one
  // is treated like an unchecked one: the first click shows everything, the next hides it. Other
  // states, such as the dashed one, do nothing.
  if (state == kVisibilityShown) {
    set_mark_when_safe("Hide");
    RUN_NAV_set_object_hidden(object_, true);
  } else if (state == kVisibilityHidden || state == kVisibilityPartlyShown) {
    set_mark_when_safe("Show");
    RUN_NAV_set_object_hidden(object_, false);
  }
}

void RUN_NAV_node::OnSelected(const TL_tree_list&, TreeCell, bool selected) const {
  // The cell and the tree play no part, so OnRemoveFromTree() can pass column 0 to clear the
  // highlight.
  if (object_ == kNullTag) return;
  RUN_NAV_highlight_objects(*RUN_NAV_ask_associated_displayable_objs(object_), selected);
}

std::string RUN_NAV_node::GetIcon(const TL_tree_list&, std::string_view name) const {
  const RUN_NAV_nav* navigator = ask_navigator();
  const KXTL_tree_list_manager* window = navigator ? navigator->ask_manager() : nullptr;
  return window ? window->GetIcon(name) : std::string{};
}

TreeMenu RUN_NAV_node::GetContextMenu(const TL_tree_list& tree, TreeCell cell) const {
  // The menu and the commands work on the selection and not on the clicked row, so that row has to
  // be in it first.
  if (!tree.IsSelected(cell.item)) tree.Select(cell.item, true);
  TreeMenu menu;
  // Being busy outweighs the selection: even a single row then gets the shared menu.
  if (is_busy()) {
    menu = get_multi_node_type_menu();
  } else {
    // A single menu and a menu for one class both come from the clicked row, which can speak for
    // the others because they are of its class. Mixed classes are left with what every node
    // shares.
    switch (RUN_NAV_ask_selection_kind(tree)) {
      case RunNavSelectionKind::kOneNode:
        menu = get_single_menu();
        break;
      case RunNavSelectionKind::kOneClass:
        menu = get_multi_menu();
        break;
      case RunNavSelectionKind::kSeveralClasses:
        menu = get_multi_node_type_menu();
        break;
    }
  }
  // Applied after the choice, so these rules hold for whichever menu was taken. A selection with
  // both shown and hidden objects keeps Hide and Show side by side.
  RUN_NAV_set_entry_hidden(menu, kHideCommand, !RUN_NAV_any_selected_shown(tree));
  RUN_NAV_set_entry_hidden(menu, kShowCommand, !RUN_NAV_any_selected_hidden(tree));
  RUN_NAV_set_entry_hidden(menu, kAssignFlowCommand, !RUN_NAV_is_flow_assignable(tree));
  return menu;
}

void RUN_NAV_node::OnMenuCommand(const TL_tree_list& tree, TreeItem, int command, void*) const {
  switch (command) {
    case kHideCommand:
      return hide_or_show_selected(tree, true);
    case kShowCommand:
      return hide_or_show_selected(tree, false);
    case kInformationCommand:
      return RUN_NAV_list_information(RUN_NAV_ask_selected_objects(tree));
    default:
      return;
  }
}

// Refuses the edit, so the text of a cell cannot be typed over in the tree.
bool RUN_NAV_node::OnBeginLabelEdit(const TL_tree_list&, TreeCell) const { return false; }

std::string RUN_NAV_node::GetStateIconName(unsigned state) const {
  switch (state) {
    case kVisibilityHidden:
      return "checkbox_vis_unchecked_sc";
    case kVisibilityShown:
      return "checkbox_vis_checked_sc";
    case kVisibilityPartlyShown:
      return "checkbox_vis_dimcheck_sc";
    case kVisibilityDashed:
      return "checkbox_vis_dashed";
    // A state without a box, such as the one item set rows use, gets an empty name.
    default:
      return {};
  }
}

// The three steps are separate so that a kind of node can replace one alone: run rows have their
// own icon, item set rows their own state image.
void RUN_NAV_node::update_node() const {
  update_icon();
  update_state_icon();
  update_labels();
}

void RUN_NAV_node::update_labels() const {
  const RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  if (!root) return;
  for (const NAV_column* column : root->ask_column_data()) {
    // A hidden column has no place in the tree, so its cell is not worked out.
    if (RUN_NAV_is_column_shown(*column)) set_label(*column);
  }
}

void RUN_NAV_node::update_icon() const { set_icon(""); }

void RUN_NAV_node::set_icon(std::string_view name) const {
  if (const TL_tree_list* tree = GetTreeList()) tree->SetIcon(GetItem(), name);
}

void RUN_NAV_node::update_state_icon() const {
  if (const TL_tree_list* tree = GetTreeList()) {
    // Worked out from the display at each call and not kept in the node, so it has to be called
    // again after objects are blanked or unblanked.
    tree->SetStateImage(GetItem(), RUN_NAV_ask_visibility_state(object_));
  }
}

// Null while the node stands in no tree, or in one whose application is not a run navigator.
const RUN_NAV_nav* RUN_NAV_node::ask_navigator() const {
  const TL_tree_list* tree = GetTreeList();
  return tree ? dynamic_cast<const RUN_NAV_nav*>(tree->AskApplication()) : nullptr;
}

const RUN_NAV_node* RUN_NAV_node::ask_parent_node() const {
  return dynamic_cast<const RUN_NAV_node*>(GetParentNode());
}

std::vector<const RUN_NAV_node*> RUN_NAV_node::ask_child_nodes() const {
  std::vector<const RUN_NAV_node*> children;
  const TL_tree_list* tree = GetTreeList();
  if (!tree) return children;
  host::TagTable met;
  for (TreeItem child = tree->AskFirstChild(GetItem(), ChildQuery::kCreating); child;
       child = tree->AskNextSibling(child)) {
    const auto* node = dynamic_cast<const RUN_NAV_node*>(&tree->AskNode(child));
    // The table's insert fails for a tag already met, so a node reached twice is listed once. Rows
    // of other classes are left out.
    if (node && met.insert(node->tag(), 0)) children.push_back(node);
  }
  return children;
}

// This method and the three after it must be replaced by a kind of node that uses them. Reaching
// the base version raises an error with the method and the class.
RUN_NAV_rules_types_e RUN_NAV_node::ask_rule_type() const {
  raise_abstract("ask_rule_type", *this);
}
std::string RUN_NAV_node::ask_label(const NAV_column&) const { raise_abstract("ask_label", *this); }
TreeMenu RUN_NAV_node::get_single_menu() const { raise_abstract("get_single_menu", *this); }
TreeMenu RUN_NAV_node::get_multi_menu() const { raise_abstract("get_multi_menu", *this); }

TreeMenu RUN_NAV_node::get_multi_node_type_menu() const { return RUN_NAV_common_menu(); }

void RUN_NAV_node::reset_collapsed_node() const {
  const TL_tree_list* tree = GetTreeList();
  // An expanded row keeps its children; so does a call on a node outside a tree, where there is
  // nothing to do.
  if (!tree || tree->IsExpanded(GetItem())) return;
  const TreeItem item = GetItem();
  while (const TreeItem child = tree->AskFirstChild(item)) tree->DeleteItem(child);
  // The row is to count as not yet expanded, so that the next expansion makes its children anew.
  tree->SetItemState(item, kItemExpandedBefore, 0);
  // With the child rows deleted, the tree cannot tell that the row can be opened, so the rules are
  // asked and the expander is set by hand.
  if (ItemHasChildren(*tree, item)) tree->SetItemHasChildren(item, true);
}

void RUN_NAV_node::set_label(const NAV_column& column) const {
  // The label is worked out inside the test, so a node outside a tree costs no lookup.
  if (const TL_tree_list* tree = GetTreeList()) {
    tree->SetText({GetItem(), column.ask_tl_column()}, ask_label(column));
  }
}

void RUN_NAV_node::links(om::Links& links) {
  NAV_shared_node::links(links);
  // The object is used and not owned: the node is a view of it.
  links.uses(object_);
}

}  // namespace KXS

KXS::RunNavVisibility RUN_NAV_ask_visibility_state(Tag object) {
  const Tags displayed = RUN_NAV_ask_associated_displayable_objs(object)->tags();
  // Of three displayed objects, none blanked reads as shown, three as hidden, and one or two as
  // partly shown.
  const auto blanked = std::ranges::count_if(displayed, ES_is_blanked);
  // The test for empty is needed in both cases, since with nothing displayed a count of 0 would
  // match each of them. An object with nothing to display falls through to the last two answers.
  if (!displayed.empty() && blanked == 0) return KXS::kVisibilityShown;
  if (!displayed.empty() && blanked == static_cast<std::ptrdiff_t>(displayed.size())) {
    return KXS::kVisibilityHidden;
  }
  // Where another row's box would be partly shown, a virtual stub's is dashed.
  if (ROUTE_is_route_stub_item(object) && ROUTE_is_route_virtual_stub_item(object)) {
    return KXS::kVisibilityDashed;
  }
  return KXS::kVisibilityPartlyShown;
}

namespace {

// What a set of displayed objects shows, in a form that two sets combine to their union's.
enum class Showing { kNothing, kAllShown, kAllHidden, kMixed };

// kNothing leaves the other value unchanged, equal values stay, and different ones become mixed.
// The order of combining therefore does not matter, and a mixed result stays mixed.
Showing combined(Showing one, Showing other) {
  if (one == Showing::kNothing) return other;
  if (other == Showing::kNothing || one == other) return one;
  return Showing::kMixed;
}

Showing showing_of(const Tags& displayed) {
  Showing showing = Showing::kNothing;
  for (const Tag object : displayed) {
    showing = combined(showing, ES_is_blanked(object) ? Showing::kAllHidden : Showing::kAllShown);
    // No further object can change a mixed result, so the rest need not be asked.
    if (showing == Showing::kMixed) break;
  }
  return showing;
}

KXS::RunNavVisibility visibility_of(Showing showing) {
  switch (showing) {
    case Showing::kAllShown:
      return KXS::kVisibilityShown;
    case Showing::kAllHidden:
      return KXS::kVisibilityHidden;
    // Nothing shown and mixed both read as partly shown, as they do for a routing in
    // RUN_NAV_ask_visibility_state().
    default:
      return KXS::kVisibilityPartlyShown;
  }
}

// The objects that a run gives its routing's box: the run's own and its ends'.
Tags routing_objects_of_run(Tag run) {
  // A set, because an end item may show an object that the run shows too, and it should be there
  // once.
  auto set = OM_create_tag_set();
  const auto add = [&](Tag object) {
    const auto shown = RUN_NAV_ask_associated_displayable_objs(object);
    for (const Tag one : shown->tags()) set->insert(one);
  };
  add(run);
  for (const Tag item : ROUTE_run_ask_from_items(run)) add(item);
  for (const Tag item : ROUTE_run_ask_to_items(run)) add(item);
  return set->tags();
}

// Whether a run of the routing besides those given shows anything; most often the first does.
bool others_show_something(Tag routing, const std::unordered_set<Tag>& besides) {
  for (const Tag run : ROUTE_ask_routing_runs(routing)) {
    // Cheap test first: the objects of a run are gathered only when it is not among those given.
    if (!besides.contains(run) && !routing_objects_of_run(run).empty()) return true;
  }
  return false;
}

}  // namespace

// Derives the box from its earlier state and the changed runs, to spare going through the whole
// routing. The caller must pass the state from before the change. If a fully shown routing gains a
// run that is all hidden, the result is partly shown.
KXS::RunNavVisibility RUN_NAV_ask_routing_visibility_after(Tag routing,
                                                           KXS::RunNavVisibility before,
                                                           const Tags& changed) {
  Tags joined;
  bool any_left = false;
  for (const Tag run : changed) {
    // Whether the run is alive is tested first, because a deleted run must not be asked for its
    // routing.
    const bool in_routing = om::is_alive(run) && ROUTE_ask_run_routing(run) == routing;
    in_routing ? joined.push_back(run) : void(any_left = true);
  }
  // For a wholly shown or wholly hidden routing, runs that left do not matter: what stays is still
  // in that one state.
  const bool whole = before == KXS::kVisibilityShown || before == KXS::kVisibilityHidden;
  const bool partial = before == KXS::kVisibilityPartlyShown;
  // A run that left a partly shown routing may have taken all its hidden or shown objects along.
  if ((!whole && !partial) || (partial && any_left)) return RUN_NAV_ask_visibility_state(routing);
  const std::unordered_set<Tag> besides(joined.begin(), joined.end());
  Showing showing = Showing::kNothing;
  // The earlier state says something about the unchanged runs only if they show anything. If a
  // shown routing has no such run and the joined ones are all hidden, the count starts from
  // nothing and the answer is hidden.
  if (others_show_something(routing, besides)) {
    showing = partial
                  ? Showing::kMixed
                  : (before == KXS::kVisibilityShown ? Showing::kAllShown : Showing::kAllHidden);
  }
  for (const Tag run : joined) {
    // Once the result is mixed, the objects of the remaining runs need not be gathered.
    if (showing == Showing::kMixed) break;
    showing = combined(showing, showing_of(routing_objects_of_run(run)));
  }
  return visibility_of(showing);
}

// Sets no undo mark itself; OnStateChange() sets one before it calls this.
void RUN_NAV_set_object_hidden(Tag object, bool hide) {
  const Tags displayed = RUN_NAV_ask_associated_displayable_objs(object)->tags();
  const auto manager = journaled<VQOpen::DisplayManager>();
  hide ? manager.BlankObjects(displayed) : manager.UnblankObjects(displayed);
}
