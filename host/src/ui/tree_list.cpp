// Tree lists: the linking of rows, their children made on demand, and the rows' states.
#include "ui/tree_list.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/call_text.h"
#include "system/change_log.h"
#include "system/store.h"

namespace {

using host::TreeList;
using host::WholeOperation;
using host::tree_detail::change;
using host::tree_detail::is_alive;
using host::tree_detail::stored;
using KXS::TL_tree_list;

constexpr int kMultipleSelectionBit = 0x10;
constexpr unsigned kStateImageShift = 12;

// An undo forgets an index of rows. One note in each stretch between two marks serves however
// often the index changes in it, since an undo goes back no further than a mark: `noted` is the
// stretch of the last note.
void forget_at_undo(std::uint64_t& noted, void (*forget)()) {
  if (noted == host::change_log::epoch()) return;
  noted = host::change_log::epoch();
  om::on_undo(forget);
}

TreeItem create_row(Tag node) {
  TL_item_s row;
  row.node = node;
  return &om::read<TL_item_s>(om::create(kNullTag, std::move(row)));
}

void join(TreeItem parent, TreeItem first, TreeItem second) {
  (first ? change(first)->next : change(parent)->first_child) = second;
  (second ? change(second)->previous : change(parent)->last_child) = first;
}

// `successor` is null for the end of the list. The lists of rows change as a whole, or not at all.
void link(TreeItem row, TreeItem parent, TreeItem successor) {
  const WholeOperation whole;
  change(row)->parent = parent;
  join(parent, successor ? successor->previous : parent->last_child, row);
  join(parent, row, successor);
}

void unlink(TreeItem row) {
  const WholeOperation whole;
  join(row->parent, row->previous, row->next);
}

// The selected rows, oldest row first.
void join_selected(const TL_tree_list& tree, TreeItem first, TreeItem second) {
  (first ? change(first)->next_selected : change(tree)->first_selected) = second;
  (second ? change(second)->previous_selected : change(tree)->last_selected) = first;
}

// The selected rows of each tree by their age, kept from one change of the selection to the next
// so that a row selected among many finds its place without a walk along them. An undo forgets
// them.
class SelectionIndex {
 public:
  // The selected row that `row` goes after; null when it goes first.
  static TreeItem predecessor_of(const TL_tree_list& tree, TreeItem row) {
    const Rows& rows = of(tree);
    const auto after = rows.upper_bound(row->tag());
    return after == rows.begin() ? nullptr : std::prev(after)->second;
  }

  static void added(const TL_tree_list& tree, TreeItem row) { of(tree).emplace(row->tag(), row); }
  static void removed(const TL_tree_list& tree, TreeItem row) { of(tree).erase(row->tag()); }

 private:
  using Rows = std::map<Tag, TreeItem>;

  static Rows& of(const TL_tree_list& tree) {
    static std::uint64_t noted = 0;
    forget_at_undo(noted, [] { by_tree().clear(); });
    const auto [entry, is_new] = by_tree().try_emplace(tree.tag());
    if (is_new) {
      for (TreeItem row = stored(tree).first_selected; row; row = row->next_selected) {
        entry->second.emplace(row->tag(), row);
      }
    }
    return entry->second;
  }

  static std::unordered_map<Tag, Rows>& by_tree() {
    static std::unordered_map<Tag, Rows> indexes;
    return indexes;
  }
};

void add_to_selection(const TL_tree_list& tree, TreeItem row) {
  const WholeOperation whole;
  const TreeItem before = SelectionIndex::predecessor_of(tree, row);
  const TreeItem after = before ? before->next_selected : stored(tree).first_selected;
  change(row)->selected = true;
  join_selected(tree, before, row);
  join_selected(tree, row, after);
  SelectionIndex::added(tree, row);
}

void remove_from_selection(const TL_tree_list& tree, TreeItem row) {
  const WholeOperation whole;
  SelectionIndex::removed(tree, row);
  join_selected(tree, row->previous_selected, row->next_selected);
  const auto changed = change(row);
  changed->selected = false;
  changed->previous_selected = changed->next_selected = nullptr;
}

// The children of a row by their labels, kept from one sorted insertion to the next so that a
// series of them does not walk the siblings each time. Any other change to them forgets it.
class LabelIndex {
 public:
  // The sibling before which `row`, so far the last child of its parent, belongs.
  static TreeItem successor_of(TreeItem row) {
    static std::uint64_t noted = 0;
    forget_at_undo(noted, [] { by_parent().clear(); });
    const auto [entry, is_new] = by_parent().try_emplace(row->parent->tag());
    Siblings& siblings = entry->second;
    if (is_new) {
      for (TreeItem other = row->parent->first_child; other; other = other->next) {
        if (other != row) siblings.emplace(label_of(other), other);
      }
    }
    const auto next = std::next(siblings.emplace(label_of(row), row));
    return next == siblings.end() ? nullptr : next->second;
  }

  static void forget(TreeItem parent) { by_parent().erase(parent->tag()); }

 private:
  using Siblings = std::multimap<std::string, TreeItem>;

  static std::string label_of(TreeItem row) { return row->texts.empty() ? "" : row->texts[0]; }
  static std::unordered_map<Tag, Siblings>& by_parent() {
    static std::unordered_map<Tag, Siblings> indexes;
    return indexes;
  }
};

// The first sibling that `row`, so far the last child, goes before: after those it ties with.
TreeItem successor_in(const host::tree_detail::RowOrder& goes_before, TreeItem row) {
  for (TreeItem other = row->parent->first_child; other != row; other = other->next) {
    if (goes_before(row, other)) return other;
  }
  return nullptr;
}

// The children of a row in the order of the column that the tree is sorted by, kept from one
// sorted insertion to the next as their labels are when it is sorted by none. They serve only
// while they stand in that order; where a changed cell has put them out of it, each insertion
// walks them as before.
class OrderIndex {
 public:
  static TreeItem successor_of(const host::tree_detail::RowOrder& goes_before, TreeItem row) {
    static std::uint64_t noted = 0;
    forget_at_undo(noted, [] { by_parent().clear(); });
    const auto [entry, is_new] = by_parent().try_emplace(row->parent->tag());
    Siblings& siblings = entry->second;
    if (is_new) {
      for (TreeItem other = row->parent->first_child; other; other = other->next) {
        if (other != row) siblings.add(siblings.rows.end(), other);
      }
      if (!std::ranges::is_sorted(siblings.rows, goes_before)) {
        by_parent().erase(entry);
        return successor_in(goes_before, row);
      }
    }
    const auto at = std::ranges::partition_point(
        siblings.rows, [&](TreeItem other) { return !goes_before(row, other); });
    const TreeItem successor = at == siblings.rows.end() ? nullptr : *at;
    siblings.add(at, row);
    return successor;
  }

  static void forget(TreeItem parent) { by_parent().erase(parent->tag()); }

  // A cell of a row that has its place among them has changed.
  static void forget_row(TreeItem row) {
    const auto entry = by_parent().find(row->parent->tag());
    if (entry != by_parent().end() && entry->second.members.contains(row)) by_parent().erase(entry);
  }

 private:
  struct Siblings {
    std::vector<TreeItem> rows;
    std::unordered_set<TreeItem> members;
    void add(std::vector<TreeItem>::iterator at, TreeItem row) {
      rows.insert(at, row);
      members.insert(row);
    }
  };

  static std::unordered_map<Tag, Siblings>& by_parent() {
    static std::unordered_map<Tag, Siblings> indexes;
    return indexes;
  }
};

TreeItem sorted_successor(const TL_tree_list& tree, TreeItem row) {
  if (const auto order = host::tree_detail::sorting_order(tree)) {
    LabelIndex::forget(row->parent);
    return OrderIndex::successor_of(order, row);
  }
  OrderIndex::forget(row->parent);
  return LabelIndex::successor_of(row);
}

// Any change to the children but a sorted insertion.
void forget_orders(TreeItem parent) {
  LabelIndex::forget(parent);
  OrderIndex::forget(parent);
}

void move_before(TreeItem row, TreeItem successor) {
  if (!successor || !is_alive(row)) return;
  const WholeOperation whole;
  unlink(row);
  link(row, row->parent, successor);
}

// Asks the node once for the row's children.
void populate(const TL_tree_list& tree, TreeItem row) {
  if (!row || row->expanded_before || !row->node) return;
  change(row)->expanded_before = true;
  tree.AskNode(row).OnExpand(tree, row);
  if (is_alive(row) && !row->first_child && row->promises_children) {
    change(row)->promises_children = false;
  }
}

// The next row that does not lie below `row`.
TreeItem row_after_subtree(TreeItem row) {
  while (row && !row->next) row = row->parent;
  return row ? row->next : nullptr;
}

void remove_leaf(const TL_tree_list& tree, TreeItem row) {
  if (const auto* node = om::find<KXS::TL_tree_list_item>(row->node)) {
    node->OnRemoveFromTree(tree, row);
  }
  if (!is_alive(row)) return;
  const WholeOperation whole;
  const auto& edited = stored(tree).edited_cell;
  if (edited && edited->item == row) change(tree)->edited_cell.reset();
  if (row->selected) remove_from_selection(tree, row);
  unlink(row);
  forget_orders(row->parent);
  om::destroy(row->tag());
}

}  // namespace

namespace host::tree_detail {

void forget_label_order(TreeItem parent) { forget_orders(parent); }

}  // namespace host::tree_detail

namespace KXS {

bool TL_tree_list_application::IsLess(const TL_tree_list& tree, int column, TreeItem a,
                                      TreeItem b) const {
  return tree.AskText({a, column}) < tree.AskText({b, column});
}

const TL_tree_list_application* TL_tree_list::AskApplication() const {
  return om::find<TL_tree_list_application>(stored(*this).application);
}

void TL_tree_list::SetApplication(const TL_tree_list_application* application) const {
  change(*this)->application = application ? application->tag() : kNullTag;
}

// The other options concern looks alone.
void TL_tree_list::SetOptions(const TreeListOptions& options) const {
  if (options.mask & kMultipleSelectionBit) {
    change(*this)->multiple_selection = options.multiple_selection;
  }
}

void TL_tree_list::SetIndent(double characters) const { change(*this)->indent = characters; }
void TL_tree_list::Show(bool shown) const { change(*this)->shown = shown; }

// The window's own state of a tree is display work, as a redraw is: it is recorded.
void TL_tree_list::SetState(unsigned mask, unsigned state) const {
  host::record(host::call_text("TL_tree_list::SetState", tag(), static_cast<int>(mask),
                               static_cast<int>(state)));
}

// Rows

TreeItem TL_tree_list::InsertItem(TreeItem parent, TreePosition position,
                                  const TL_tree_list_item& node) const {
  if (!parent) parent = stored(*this).root;
  if (position == TreePosition::kFirst) return InsertItemAfter(parent, nullptr, node);

  const TreeItem row = [&] {
    const WholeOperation whole;
    const TreeItem created = create_row(node.tag());
    link(created, parent, nullptr);
    return created;
  }();
  node.OnInsertIntoTree(*this, row);
  if (is_alive(row) && node.ItemHasChildren(*this, row)) SetItemHasChildren(row, true);
  if (position == TreePosition::kLast) {
    forget_orders(parent);
  } else if (is_alive(row)) {
    move_before(row, sorted_successor(*this, row));
  }
  return row;
}

TreeItem TL_tree_list::InsertItemAfter(TreeItem parent, TreeItem predecessor,
                                       const TL_tree_list_item& node) const {
  if (!parent) parent = stored(*this).root;
  const TreeItem row = [&] {
    const WholeOperation whole;
    const TreeItem created = create_row(node.tag());
    link(created, parent, predecessor ? predecessor->next : parent->first_child);
    return created;
  }();
  forget_orders(parent);
  node.OnInsertIntoTree(*this, row);
  if (is_alive(row) && node.ItemHasChildren(*this, row)) SetItemHasChildren(row, true);
  return row;
}

void TL_tree_list::DeleteItem(TreeItem item) const {
  for (TreeItem row = item; is_alive(item);) {
    if (!is_alive(row)) row = item;
    while (row->first_child) row = row->first_child;
    remove_leaf(*this, std::exchange(row, row->parent));
  }
}

bool TL_tree_list::IsItemAlive(TreeItem item) const { return is_alive(item); }

TreeItem TL_tree_list::AskFirstChild(TreeItem parent, ChildQuery query) const {
  if (query == ChildQuery::kCreating) populate(*this, parent);
  if (parent && !is_alive(parent)) return nullptr;
  return (parent ? parent : stored(*this).root)->first_child;
}

TreeItem TL_tree_list::AskNextSibling(TreeItem item) const { return item->next; }

TreeItem TL_tree_list::AskParent(TreeItem item) const {
  return item->parent == stored(*this).root ? nullptr : item->parent;
}

TreeItem TL_tree_list::AskNextItem(TreeItem item) const {
  return item->first_child ? item->first_child : row_after_subtree(item);
}

const TL_tree_list_item& TL_tree_list::AskNode(TreeItem item) const {
  return om::read<TL_tree_list_item>(item->node);
}

// Cells

std::string TL_tree_list::AskText(TreeCell cell) const {
  const auto& texts = cell.item->texts;
  return cell.column >= 0 && cell.column < std::ssize(texts) ? texts[cell.column] : "";
}

void TL_tree_list::SetText(TreeCell cell, std::string_view text) const {
  if (cell.column < 0 || cell.column >= AskColumnCount()) return;
  // A refreshed row mostly shows what it showed: its siblings keep their order by label.
  if (cell.column < std::ssize(cell.item->texts) && cell.item->texts[cell.column] == text) return;
  if (cell.column == 0 && !cell.item->texts.empty()) LabelIndex::forget(cell.item->parent);
  OrderIndex::forget_row(cell.item);
  const auto row = change(cell.item);
  if (cell.column >= std::ssize(row->texts)) row->texts.resize(cell.column + 1);
  row->texts[cell.column] = text;
}

void TL_tree_list::SetIcon(TreeItem item, std::string_view name) const {
  std::string icon = AskNode(item).GetIcon(*this, name);
  if (item->icon != icon) change(item)->icon = std::move(icon);
}

void TL_tree_list::EditInPlace(TreeCell cell) const {
  if (cell.column < 0 || cell.column >= AskColumnCount()) {
    ERROR_raise(ErrorCode::kInvalidArgument, formatted("The tree has no column %d", cell.column));
  }
  const bool allowed = AskNode(cell.item).OnBeginLabelEdit(*this, cell) && is_alive(cell.item);
  change(*this)->edited_cell = allowed ? std::optional{cell} : std::nullopt;
}

// States

unsigned TL_tree_list::AskStateImage(TreeItem item) const { return item->state_image; }

void TL_tree_list::SetStateImage(TreeItem item, unsigned state) const {
  if (item->state_image != state) change(item)->state_image = state;
}

unsigned TL_tree_list::AskItemState(TreeItem item, unsigned mask) const {
  if (mask == kItemStateImage) return item->state_image;
  unsigned state = item->state_image << kStateImageShift;
  if (item->selected) state |= kItemSelected;
  if (item->expanded) state |= kItemExpanded;
  if (item->expanded_before) state |= kItemExpandedBefore;
  return state & mask;
}

void TL_tree_list::SetItemState(TreeItem item, unsigned mask, unsigned state) const {
  if (mask == kItemStateImage) return SetStateImage(item, state);
  if (mask & kItemStateImage) SetStateImage(item, (state & kItemStateImage) >> kStateImageShift);
  if (mask & kItemExpandedBefore) {
    const bool before = (state & kItemExpandedBefore) != 0;
    if (item->expanded_before != before) change(item)->expanded_before = before;
  }
  if (mask & kItemSelected) Select(item, (state & kItemSelected) != 0);
  if ((mask & kItemExpanded) && is_alive(item)) Expand(item, (state & kItemExpanded) != 0);
}

bool TL_tree_list::AskItemHasChildren(TreeItem item) const {
  return item->first_child || item->promises_children;
}

void TL_tree_list::SetItemHasChildren(TreeItem item, bool has_children) const {
  if (item->promises_children != has_children) change(item)->promises_children = has_children;
}

bool TL_tree_list::IsExpanded(TreeItem item) const { return item->expanded; }

void TL_tree_list::Expand(TreeItem item, bool expanded) const {
  if (expanded) populate(*this, item);
  if (is_alive(item) && item->expanded != expanded) change(item)->expanded = expanded;
}

void TL_tree_list::EnsureVisible(TreeCell cell) const {
  for (TreeItem row = AskParent(cell.item); row; row = AskParent(row)) Expand(row, true);
}

// Selection

bool TL_tree_list::IsSelected(TreeItem item) const { return item->selected; }

void TL_tree_list::Select(TreeItem item, bool selected) const {
  if (item->selected == selected) return;
  if (selected && !stored(*this).multiple_selection) DeselectAll();
  if (selected) {
    add_to_selection(*this, item);
  } else {
    remove_from_selection(*this, item);
  }
}

void TL_tree_list::DeselectAll() const {
  while (const TreeItem row = AskFirstSelected()) remove_from_selection(*this, row);
}

TreeItem TL_tree_list::AskFirstSelected() const { return stored(*this).first_selected; }
TreeItem TL_tree_list::AskNextSelected(TreeItem item) const { return item->next_selected; }

std::vector<TreeItem> TL_tree_list::AskSelectedItems() const {
  std::vector<TreeItem> rows;
  for (TreeItem row = AskFirstSelected(); row; row = row->next_selected) rows.push_back(row);
  return rows;
}

}  // namespace KXS

namespace host {

const TreeList& create_tree(std::string owner) {
  TreeList tree;
  tree.root = create_row(kNullTag);
  tree.owner = std::move(owner);
  return om::read<TreeList>(om::create(kNullTag, std::move(tree)));
}

void delete_tree(const TreeList& tree) {
  if (const auto* application = tree.AskApplication()) {
    application->OnNotify(TreeNotification::kTreeGoesAway);
  }
  while (const TreeItem row = tree.AskFirstItem()) tree.DeleteItem(row);
  om::destroy({tree.root->tag(), tree.tag()});
}

}  // namespace host
