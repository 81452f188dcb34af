// Tree lists: their columns, the linking and sorting of rows, and the rows' states.
#include "ui/tree_list.h"

#include <algorithm>
#include <list>
#include <map>
#include <unordered_map>

#include "host/system/text.h"
#include "ui/interaction.h"

namespace {

using host::TreeList;
using KXS::TL_tree_list;

constexpr int kMultipleSelectionBit = 0x10;

const TreeList& stored(const TL_tree_list& tree) { return om::read<TreeList>(tree.tag()); }
om::Edit<TreeList> change(const TL_tree_list& tree) { return om::edit<TreeList>(tree.tag()); }
om::Edit<TL_item_s> change(TreeItem row) { return om::edit<TL_item_s>(row->tag()); }

// Any callback may have deleted the row that it was told of, or others.
bool is_alive(TreeItem row) { return om::is_alive(row->tag()); }

bool has_column(const TL_tree_list& tree, int column) {
  return column >= 0 && column < tree.AskColumnCount();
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

// `successor` is null for the end of the list.
void link(TreeItem row, TreeItem parent, TreeItem successor) {
  change(row)->parent = parent;
  join(parent, successor ? successor->previous : parent->last_child, row);
  join(parent, row, successor);
}

void unlink(TreeItem row) { join(row->parent, row->previous, row->next); }

// The children of a row by their labels, kept from one sorted insertion to the next so that a
// series of them does not walk the siblings each time. Any other change to them forgets it.
class LabelIndex {
 public:
  // The sibling before which `row`, so far the last child of its parent, belongs.
  static TreeItem successor_of(TreeItem row) {
    om::on_undo([] { by_parent().clear(); });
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

// A list's merge sort stays within bounds whatever the comparison answers.
void sort_children(const TL_tree_list& tree, TreeItem parent, int column, TreeSortOrder order) {
  const auto* application = tree.AskApplication();
  if (!application || parent->first_child == parent->last_child) return;
  std::list<TreeItem> rows;
  for (TreeItem row = parent->first_child; row; row = row->next) rows.push_back(row);
  rows.sort([&](TreeItem a, TreeItem b) {
    if (order == TreeSortOrder::kDescending) std::swap(a, b);
    return application->IsLess(tree, column, a, b);
  });
  TreeItem previous = nullptr;
  for (const TreeItem row : rows) join(parent, std::exchange(previous, row), row);
  join(parent, previous, nullptr);
  LabelIndex::forget(parent);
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
  const auto& edited = stored(tree).edited_cell;
  if (edited && edited->item == row) change(tree)->edited_cell.reset();
  unlink(row);
  LabelIndex::forget(row->parent);
  om::destroy(row->tag());
}

std::string describe_state(const TL_tree_list& tree, TreeItem row) {
  if (row->state_image == kNoCheckBox) return {};
  std::string name = tree.AskNode(row).GetStateIconName(row->state_image);
  if (name.empty() && row->state_image == kUnchecked) name = " ";
  if (name.empty() && row->state_image == kChecked) name = "x";
  return name.empty() ? formatted("[%d] ", row->state_image) : formatted("[%s] ", name);
}

std::string describe_row(const TreeList& tree, TreeItem row) {
  std::size_t depth = 0;
  for (TreeItem above = tree.AskParent(row); above; above = tree.AskParent(above)) ++depth;
  std::string line(depth * static_cast<std::size_t>(tree.indent), ' ');
  if (row->first_child && !row->expanded) line += "+ ";
  line += describe_state(tree, row);
  if (!row->icon.empty()) line += formatted("<%s> ", row->icon);

  std::vector<std::string> cells;
  for (int column = 0; column < tree.AskColumnCount(); ++column) {
    cells.push_back(host::shown(tree.AskText({row, column})));
  }
  while (!cells.empty() && cells.back().empty()) cells.pop_back();
  line += joined(cells, " | ");
  while (line.ends_with(' ')) line.pop_back();
  if (tree.IsSelected(row)) line += " (selected)";
  if (tree.edited_cell && tree.edited_cell->item == row) line += " (being edited)";
  return line;
}

}  // namespace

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

int TL_tree_list::AskColumnCount() const { return static_cast<int>(stored(*this).columns.size()); }

void TL_tree_list::InsertColumn(int after, std::string_view title, int width) const {
  const int index = std::clamp(after + 1, 0, AskColumnCount());
  const auto tree = change(*this);
  tree->columns.insert(tree->columns.begin() + index, {std::string{title}, width});
  for (TreeItem row = AskFirstItem(); row; row = AskNextItem(row)) {
    if (index < std::ssize(row->texts)) {
      const auto changed = change(row);
      changed->texts.emplace(changed->texts.begin() + index);
    }
  }
}

TL_column_data_t TL_tree_list::AskColumnData(int column) const {
  if (!has_column(*this, column)) return {};
  const TreeList::Column& data = stored(*this).columns[column];
  return {data.title, data.width, data.sort};
}

void TL_tree_list::SetColumnData(int column, const TL_column_data_t& data) const {
  if (!has_column(*this, column)) return;
  if (data.title) change(*this)->columns[column].title = *data.title;
  if (data.width) change(*this)->columns[column].width = *data.width;
  if (!data.sort) return;

  const auto tree = change(*this);
  for (TreeList::Column& other : tree->columns) other.sort = TreeSortOrder::kNone;
  tree->columns[column].sort = *data.sort;
  if (data.sort == TreeSortOrder::kNone) return;
  for (TreeItem row = tree->root; row; row = AskNextItem(row)) {
    sort_children(*this, row, column, *data.sort);
  }
}

TreeItem TL_tree_list::InsertItem(TreeItem parent, TreePosition position,
                                  const TL_tree_list_item& node) const {
  if (!parent) parent = stored(*this).root;
  const TreeItem row = create_row(node.tag());
  link(row, parent, nullptr);
  node.OnInsertIntoTree(*this, row);
  if (position == TreePosition::kLast) {
    LabelIndex::forget(parent);
  } else if (const TreeItem successor = is_alive(row) ? LabelIndex::successor_of(row) : nullptr) {
    unlink(row);
    link(row, parent, successor);
  }
  return row;
}

void TL_tree_list::DeleteItem(TreeItem item) const {
  for (TreeItem row = item; is_alive(item);) {
    if (!is_alive(row)) row = item;
    while (row->first_child) row = row->first_child;
    remove_leaf(*this, std::exchange(row, row->parent));
  }
}

TreeItem TL_tree_list::AskFirstChild(TreeItem parent) const {
  return (parent ? parent : stored(*this).root)->first_child;
}

TreeItem TL_tree_list::AskParent(TreeItem item) const {
  return item->parent == stored(*this).root ? nullptr : item->parent;
}

TreeItem TL_tree_list::AskNextItem(TreeItem item) const {
  return item->first_child ? item->first_child : row_after_subtree(item);
}

const TL_tree_list_item& TL_tree_list::AskNode(TreeItem item) const {
  return om::read<TL_tree_list_item>(item->node);
}

std::string TL_tree_list::AskText(TreeCell cell) const {
  const auto& texts = cell.item->texts;
  return cell.column >= 0 && cell.column < std::ssize(texts) ? texts[cell.column] : "";
}

void TL_tree_list::SetText(TreeCell cell, std::string_view text) const {
  if (!has_column(*this, cell.column)) return;
  if (cell.column == 0 && !cell.item->texts.empty()) LabelIndex::forget(cell.item->parent);
  const auto row = change(cell.item);
  if (cell.column >= std::ssize(row->texts)) row->texts.resize(cell.column + 1);
  row->texts[cell.column] = text;
}

void TL_tree_list::SetIcon(TreeItem item, std::string_view name) const {
  change(item)->icon = AskNode(item).GetIcon(*this, name);
}

unsigned TL_tree_list::AskStateImage(TreeItem item) const { return item->state_image; }

void TL_tree_list::SetStateImage(TreeItem item, unsigned state) const {
  change(item)->state_image = state;
}

bool TL_tree_list::IsExpanded(TreeItem item) const { return item->expanded; }

void TL_tree_list::Expand(TreeItem item, bool expanded) const {
  if (item->expanded != expanded) change(item)->expanded = expanded;
}

void TL_tree_list::EnsureVisible(TreeCell cell) const {
  for (TreeItem row = AskParent(cell.item); row; row = AskParent(row)) Expand(row, true);
}

bool TL_tree_list::IsSelected(TreeItem item) const { return item->selected_in != kNullTag; }

void TL_tree_list::Select(TreeItem item, bool selected) const {
  if (IsSelected(item) == selected) return;
  if (selected && !stored(*this).multiple_selection) DeselectAll();
  if (!is_alive(item)) return;
  change(item)->selected_in = selected ? tag() : kNullTag;
  AskNode(item).OnSelected(*this, {item}, selected);
}

void TL_tree_list::DeselectAll() const {
  for (const TreeItem row : AskSelectedItems()) Select(row, false);
}

std::vector<TreeItem> TL_tree_list::AskSelectedItems() const {
  std::vector<TreeItem> rows;
  for (const Tag row : om::referrers<TL_item_s>(tag())) rows.push_back(&om::read<TL_item_s>(row));
  return rows;
}

void TL_tree_list::EditInPlace(TreeCell cell) const {
  const bool allowed = has_column(*this, cell.column) &&
                       AskNode(cell.item).OnBeginLabelEdit(*this, cell) && is_alive(cell.item);
  change(*this)->edited_cell = allowed ? std::optional{cell} : std::nullopt;
}

}  // namespace KXS

const TL_tree_list& MT_recreate_tree_control(Tag& control) {
  MT_delete_tree_control(control);
  TreeList tree;
  tree.root = create_row(kNullTag);
  control = om::create(kNullTag, std::move(tree));
  return om::read<TreeList>(control);
}

void MT_delete_tree_control(Tag& control) {
  const TreeList* list = om::find<TreeList>(std::exchange(control, kNullTag));
  if (!list) return;
  if (const auto* application = list->AskApplication()) {
    application->OnNotify(TreeNotification::kTreeGoesAway);
  }
  while (const TreeItem row = list->AskFirstItem()) list->DeleteItem(row);
  om::destroy({list->root->tag(), list->tag()});
}

void KXTL_set_macro_handler(const TL_tree_list& tree,
                            const KXS::TL_tree_list_application* handler) {
  change(tree)->macro_handler = handler ? handler->tag() : kNullTag;
}

// Every dialog of the stand-in has all icons, and shows them by their names.
std::string MT_ask_tree_icon(const void*, std::string_view name) { return std::string{name}; }

namespace host {

// The console's user acts as a recorded macro does.
bool is_active(const TreeList& tree) {
  const auto* handler = om::find<KXS::TL_tree_list_application>(tree.macro_handler);
  return tree.shown && handler && handler->OnNotify(TreeNotification::kIsActive);
}

std::vector<TreeItem> visible_rows(const TreeList& tree) {
  std::vector<TreeItem> rows;
  for (TreeItem row = tree.AskFirstItem(); row;) {
    rows.push_back(row);
    row = row->expanded ? tree.AskNextItem(row) : row_after_subtree(row);
  }
  return rows;
}

std::vector<std::string> describe_tree(const TreeList& tree) {
  std::vector<std::string> titles;
  for (const TreeList::Column& column : tree.columns) titles.push_back(shown(column.title));
  std::vector<std::string> lines{"tree " + joined(titles, " | ")};
  for (const TreeItem row : visible_rows(tree)) lines.push_back("  " + describe_row(tree, row));
  return lines;
}

void hover_over(const TreeList& tree, TreeItem row) {
  const TreeItem left = om::find<TL_item_s>(tree.hovered_row);
  if (left == row) return;
  change(tree)->hovered_row = row ? row->tag() : kNullTag;
  if (left) tree.AskNode(left).OnPreSelected(tree, {left}, false);
  if (row && is_alive(row)) tree.AskNode(row).OnPreSelected(tree, {row}, true);
}

bool finish_editing(const TreeList& tree, std::string_view text) {
  const TreeCell cell = std::exchange(change(tree)->edited_cell, std::nullopt).value();
  if (tree.AskNode(cell.item).OnEndLabelEdit(tree, cell, text) == LabelEditResult::kRefused) {
    return false;
  }
  if (is_alive(cell.item)) tree.SetText(cell, text);
  return true;
}

}  // namespace host
