// The run navigator's Find dialog, and the selection and highlighting of rows that the routing
// model and the navigator's commands ask for.
#include "runnav/ui_run_nav_dialogs.h"

#include <algorithm>

#include "host/part/entity_types.h"
#include "host/routing/runs.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "host/system/regular_expressions.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_items.h"
#include "host/ui/messages.h"
#include "host/ui/response.h"
#include "host/ui/selection.h"
#include "host/ui/selection_mask.h"
#include "lumvar/highlighting.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_registry.h"

namespace {

using KXS::RUN_NAV_nav;
using KXS::RUN_NAV_node;
using KXS::TL_tree_list;

// Null when there is no module root or the root has no navigator, so a caller tests the result
// before asking it for its tree.
const RUN_NAV_nav* open_navigator() {
  const KXS::RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  return root ? root->ask_run_nav() : nullptr;
}

constexpr char kNothingShown[] = "No displayable objects associated with the node";

// The displayable objects are asked for afresh on the on call and on the off call, so turning off
// reaches those associated with the object at that moment. FindDialog instead keeps the tags it
// highlighted.
void highlight_in_selection(Tag object, bool on) {
  const Tags shown = RUN_NAV_ask_associated_displayable_objs(object)->tags();
  ERROR_assert(!shown.empty(), kNothingShown);
  // Stops here if ERROR_assert comes back to its caller, so that the highlight calls do not get an
  // empty array.
  if (shown.empty()) return;
  const int count = static_cast<int>(shown.size());
  on ? UI_ROUTE_selobj_hilite_tags(count, shown.data())
     : UI_ROUTE_selobj_unhilite_tags(count, shown.data());
}

// Selects the row from code, and shows it.
void select_row(const RUN_NAV_node& node, bool select) {
  const TL_tree_list* tree = node.GetTreeList();
  if (!tree) return;
  tree->Select(node.GetItem(), select);
  tree->EnsureVisible({node.GetItem(), 0});
}

// A mode other than kFindRun falls through to the item rows. The casts also accept classes derived
// from the ones named.
bool is_searched(const RUN_NAV_node& node, RunNavFindMode mode) {
  if (mode == RunNavFindMode::kFindRun) {
    return dynamic_cast<const KXS::RUN_NAV_run_node*>(&node) != nullptr;
  }
  return dynamic_cast<const KXS::RUN_NAV_comp_item_node*>(&node) ||
         dynamic_cast<const KXS::RUN_NAV_stock_item_node*>(&node) ||
         dynamic_cast<const KXS::RUN_NAV_run_item_node*>(&node);
}

// An asterisk stands for any run of characters, a question mark for any one.
std::string wildcard_pattern(std::string_view text) {
  std::string pattern;
  // The text is put in upper case to pair with the upper-cased cell text in collect_under. For
  // example, "ab*1?" becomes "AB.*1.".
  for (const char c : to_upper(text)) {
    if (c == '*')
      pattern += ".*";
    else if (c == '?')
      pattern += '.';
    else
      pattern += c;
  }
  return pattern;
}

// The Find dialog: it steps through the rows whose Item cell matches the search text, or those of
// an object picked in the graphics window. It holds the navigator, its tree and the rows by their
// tags, since an undo while it is open may take the navigator's opening back: a navigator that is
// gone has no rows to match.
class FindDialog {
 public:
  FindDialog(RunNavFindMode mode, const RUN_NAV_nav& navigator, const TL_tree_list& tree)
      : mode_{mode}, navigator_{navigator.tag()}, tree_{tree.tag()} {}

  void run() {
    if (const TL_tree_list* tree = this->tree()) {
      RUN_NAV_nav::QuietlyExpandNodes(*tree, tree->AskFirstItem());
    }
    set_up_selection();
    const Response response = mtDialogExtended(dialog_);
    // Whatever the response, the row is deselected and the highlight taken off. The tag in
    // current_ stays, so that find_next after OK can step on from the last match rather than start
    // again.
    clear_current();
    SEL_free_list(selection_.list);
    if (response == Response::kOk) find_next();
    if (const TL_tree_list* tree = this->tree())
      RUN_NAV_nav::PruneNodes(*tree, tree->AskFirstItem());
    mtClearStatusArea();
  }

 private:
  // These three look the object up at each use and give null once it is gone. Test the result, and
  // do not keep the pointer from one callback to the next.
  const TL_tree_list* tree() const { return om::find<TL_tree_list>(tree_); }
  const RUN_NAV_nav* navigator() const { return om::find<RUN_NAV_nav>(navigator_); }
  const RUN_NAV_node* current() const { return om::find<RUN_NAV_node>(current_); }

  void set_up_selection() {
    SEL_set_defaults(
        selection_, Gestures::kSelect,
        [this](SelectionCandidate& candidate) { return is_findable(candidate.object); },
        [this](const SelectionEvent& event) { on_pick(event); });
    SEL_enable_all_std_types(selection_.mask);
  }

  // The text as typed, with wildcards.
  void on_text() {
    // This must come before current_ is reset, because clear_current finds the row to deselect
    // through current_. With current_ null, show_next then starts at the first match.
    clear_current();
    current_ = kNullTag;
    matches_.clear();
    collect(REXP_compile(wildcard_pattern(text_), true));
    show_next();
  }

  // Apply takes the text as it stands, and moves on to the next match.
  void find_next() {
    // Unlike on_text, this leaves current_ alone, which is what makes show_next advance. The
    // matches are collected anew, so rows added or removed since the last search are taken into
    // account.
    matches_.clear();
    if (!text_.empty()) collect(REXP_compile(text_, true));
    show_next();
  }

  // A pattern that does not compile matches nothing.
  void collect(const std::shared_ptr<const CompiledPattern>& pattern) {
    const KXS::NAV_column* item_column = find_item_column();
    const TL_tree_list* tree = this->tree();
    if (!pattern || !item_column || !tree) return;
    collect_under(*tree, tree->AskFirstItem(), *pattern, *item_column);
  }

  // Walks siblings in a loop and children by recursion, so a parent is collected before its
  // children and matches_ follows the tree from top to bottom. A row that does not match, or is
  // not of a searched kind, still has its children searched.
  void collect_under(const TL_tree_list& tree, TreeItem item, const CompiledPattern& pattern,
                     const KXS::NAV_column& column) {
    for (; item; item = tree.AskNextSibling(item)) {
      const auto* node = dynamic_cast<const RUN_NAV_node*>(&tree.AskNode(item));
      if (node && is_searched(*node, mode_) &&
          REXP_match_i(pattern, to_upper(node->ask_label(column)))) {
        matches_.push_back(node->tag());
      }
      collect_under(tree, tree.AskFirstChild(item, ChildQuery::kCreating), pattern, column);
    }
  }

  // The first column of the Item type, or null when there is none, in which case collect finds
  // nothing.
  static const KXS::NAV_column* find_item_column() {
    for (const KXS::NAV_column* column : RUN_NAV_ask_module_root()->ask_column_data()) {
      if (column->ask_type() == kItemColumn) return column;
    }
    return nullptr;
  }

  // The common last step of typing, Apply and picking: each fills matches_ and leaves the choice
  // of row to this method.
  void show_next() {
    clear_current();
    // Rows deleted since they were collected are dropped first, so that the position and total in
    // the status line count only rows that still exist.
    std::erase_if(matches_, [](Tag node) { return !om::find<RUN_NAV_node>(node); });
    if (matches_.empty()) {
      current_ = kNullTag;
      return mtStatusArea(nat110("No matches found"));
    }
    auto next = std::ranges::find(matches_, current_);
    // Steps on by one and wraps round. With matches a, b, c and current_ at b, next is c, shown as
    // "Match 3 of 3"; from c, or from a row not in the list, it is a. The test for end comes first
    // because next + 1 is not valid there.
    next = next == matches_.end() || next + 1 == matches_.end() ? matches_.begin() : next + 1;
    // Set before select_current, which reads the row from current_.
    current_ = *next;
    select_current();
    const auto position = static_cast<int>(next - matches_.begin()) + 1;
    mtStatusAreaImmediate(
        formatted(nat110("Match %d of %d"), position, static_cast<int>(matches_.size())));
  }

  void select_current() {
    const RUN_NAV_node* node = current();
    const TL_tree_list* tree = this->tree();
    if (!node || !tree || !node->GetTreeList()) return;
    tree->Select(node->GetItem(), true);
    tree->EnsureVisible({node->GetItem(), 0});
    highlighted_ = RUN_NAV_ask_associated_displayable_objs(node->AskObject())->tags();
    ERROR_assert(!highlighted_.empty(), kNothingShown);
    if (!highlighted_.empty()) {
      UI_ROUTE_selobj_hilite_tags(static_cast<int>(highlighted_.size()), highlighted_.data());
    }
  }

  // The highlight comes off even when the row or the tree is gone, since it rests on the tags in
  // highlighted_ and not on the node. Emptying that list makes a second call harmless, as when
  // on_text and then show_next both call this.
  void clear_current() {
    const RUN_NAV_node* node = current();
    const TL_tree_list* tree = this->tree();
    if (node && tree && node->GetTreeList()) tree->Select(node->GetItem(), false);
    if (!highlighted_.empty()) {
      UI_ROUTE_selobj_unhilite_tags(static_cast<int>(highlighted_.size()), highlighted_.data());
    }
    highlighted_.clear();
  }

  // Must accept what nodes_of_pick can resolve. A stock without rows passes if it has an owning
  // run; should that run have no rows either, the pick ends in "No matches found".
  bool is_findable(Tag picked) const {
    const Tag object = RUN_NAV_object_shown_for(picked);
    const RUN_NAV_nav* navigator = this->navigator();
    if (object == kNullTag || !navigator) return false;
    if (!navigator->ask_object_nodes(object).empty()) return true;
    return KXS::Routing::IsStock(object) && ROUTE_run_return_owning_run(object) != kNullTag;
  }

  // A stock's own rows come first; a stock without rows is found by its run's.
  std::vector<const RUN_NAV_node*> nodes_of_pick(Tag picked) const {
    const Tag object = RUN_NAV_object_shown_for(picked);
    const RUN_NAV_nav* navigator = this->navigator();
    if (!navigator) return {};
    auto nodes = navigator->ask_object_nodes(object);
    if (nodes.empty() && KXS::Routing::IsStock(object)) {
      nodes = navigator->ask_object_nodes(ROUTE_run_return_owning_run(object));
    }
    return nodes;
  }

  void on_pick(const SelectionEvent& event) {
    if (event.selected.empty()) return;
    const Tag picked = event.selected.front();
    clear_current();
    current_ = kNullTag;
    matches_.clear();
    for (const RUN_NAV_node* node : nodes_of_pick(picked)) {
      // Climbs from the object's row to the nearest row of a searched kind, starting with the row
      // itself. A pick with no such row above it adds nothing.
      const RUN_NAV_node* found = node;
      while (found && !is_searched(*found, mode_)) found = found->ask_parent_node();
      if (found) matches_.push_back(found->tag());
    }
    show_next();
    SEL_find_and_remove_from_list(selection_.list, picked);
  }

  RunNavFindMode mode_;
  Tag navigator_;
  Tag tree_;
  std::string text_;
  Tags matches_;
  // The row last shown, or null before the first search and after one without matches.
  Tag current_ = kNullTag;
  Tags highlighted_;
  GraphicsSelection selection_;
  // Declared last because its initializer reads mode_ and binds text_ and selection_, and members
  // are initialized in order of declaration. The callbacks capture this, so a FindDialog must not
  // be copied or moved.
  Dialog dialog_{
      .title = mode_ == RunNavFindMode::kFindItem ? "Find Item" : "Find Run",
      .cue = "Select an object or enter a search string",
      .items = {item::text("Search String", text_).on_change([this] { on_text(); }),
                item::selection(selection_)},
      .navigation = {.apply = NavState::kSensitive},
      .on_apply = [this] { find_next(); },
  };
};

}  // namespace

void RUN_NAV_find_dialog(RunNavFindMode mode) {
  const RUN_NAV_nav* navigator = open_navigator();
  const TL_tree_list* tree = navigator ? navigator->ask_tree() : nullptr;
  if (!tree) return;
  // The temporary lives until run returns, which keeps the captured this valid while the dialog is
  // open.
  FindDialog{mode, *navigator, *tree}.run();
}

void RUN_NAV_highlight_nodes_and_items(const RUN_NAV_highlight_data_t* data) {
  const RUN_NAV_nav* navigator = open_navigator();
  const TL_tree_list* tree = navigator ? navigator->ask_tree() : nullptr;
  if (!data || !data->objects || data->objects->empty() || !tree) return;
  // Expanded before ask_object_nodes is called, so that rows not yet made can be found.
  RUN_NAV_nav::QuietlyExpandNodes(*tree, tree->AskFirstItem());
  for (const Tag object : *data->objects) {
    for (const RUN_NAV_node* node : navigator->ask_object_nodes(object)) {
      select_row(*node, data->on);
      // For a run only the rows are selected; other objects are highlighted in the graphics window
      // too.
      if (!KXS::Routing::IsRun(object)) highlight_in_selection(node->AskObject(), data->on);
    }
  }
  // The on call leaves the tree expanded, and pruning waits for the off call.
  if (!data->on) RUN_NAV_nav::PruneNodes(*tree, tree->AskFirstItem());
}

void RUN_NAV_select_run_and_routing_nodes(Tag run, bool select) {
  const RUN_NAV_nav* navigator = open_navigator();
  const TL_tree_list* tree = navigator ? navigator->ask_tree() : nullptr;
  if (!tree) return;
  RUN_NAV_nav::QuietlyExpandNodes(*tree, tree->AskFirstItem());
  RUN_NAV_select_object_node(*navigator, run, select);
  const Tag routing = ROUTE_ask_run_routing(run);
  // The run's routing may be null or deleted, and then only the run's row is selected.
  if (om::is_alive(routing)) RUN_NAV_select_object_node(*navigator, routing, select);
}

void RUN_NAV_select_object_node(const RUN_NAV_nav& navigator, Tag object, bool select) {
  const auto nodes = navigator.ask_object_nodes(object);
  // With no row, or with several, nothing is selected.
  if (nodes.size() != 1) return;
  select_row(*nodes.front(), select);
  // A run's row also has its OnSelected handler called directly, with the same select flag; rows
  // of other objects are only selected in the tree.
  if (KXS::Routing::IsRun(object)) {
    if (const TL_tree_list* tree = nodes.front()->GetTreeList()) {
      nodes.front()->OnSelected(*tree, {nodes.front()->GetItem(), 0}, select);
    }
  }
}
