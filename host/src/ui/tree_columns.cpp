// Tree lists: their columns, and the sorting of rows by one of them.
#include <algorithm>

#include "ui/merge_sort.h"
#include "ui/tree_list.h"

namespace {

using host::TreeList;
using host::tree_detail::change;
using host::tree_detail::stored;
using KXS::TL_tree_list;

// Inserts, reads and changes the columns of tree lists, and sorts rows by a column.
// SetColumnData() is where a sort begins: it marks the column, then sort_all() walks the tree and
// relinks the children of each row in the order that order_of() supplies. A click by the user
// takes the same path through sort_by_user(). Marking a column clears the mark of the others, and
// sorting_order() relies on this by taking the first marked column it finds.
bool has_column(const TL_tree_list& tree, int column) {
  return column >= 0 && column < tree.AskColumnCount();
}

// Whether `a` goes before `b` in `column` sorted in `order`.
host::tree_detail::RowOrder order_of(const TL_tree_list& tree, int column, TreeSortOrder order) {
  const TreeList::Column& data = stored(tree).columns[column];
  const bool descending = order == TreeSortOrder::kDescending;
  if (data.compare) {
    return [&tree, column, descending, compare = data.compare](TreeItem a, TreeItem b) {
      // Descending swaps the rows instead of negating the result. With negation, two equal rows
      // would each go before the other, which is no valid order for a sort.
      return (descending ? compare(tree, column, b, a) : compare(tree, column, a, b)) < 0;
    };
  }
  const auto* application = tree.AskApplication();
  // With neither a comparison nor an application there is no order, and sort_all() leaves the rows
  // alone.
  if (!application) return nullptr;
  return [&tree, column, descending, application](TreeItem a, TreeItem b) {
    return descending ? application->IsLess(tree, column, b, a)
                      : application->IsLess(tree, column, a, b);
  };
}

void sort_children(TreeItem parent, const host::tree_detail::RowOrder& goes_before) {
  // Equal ends mean no child or just one.
  if (parent->first_child == parent->last_child) return;
  std::vector<TreeItem> rows;
  // The rows are collected before any link changes, as this walk depends on the old ones.
  for (TreeItem row = parent->first_child; row; row = row->next) rows.push_back(row);
  host::merge_sort(rows, goes_before);
  TreeItem previous = nullptr;
  for (const TreeItem row : rows) {
    const auto changed = change(row);
    changed->previous = std::exchange(previous, row);
    changed->next = nullptr;
  }
  // For sorted rows A, B, C the loop above set the previous links to none, A, B; this one sets
  // next to B and C, and C keeps its null.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) change(rows[i])->next = rows[i + 1];
  const auto changed_parent = change(parent);
  changed_parent->first_child = rows.front();
  changed_parent->last_child = rows.back();
  host::tree_detail::forget_label_order(parent);
}

void sort_all(const TL_tree_list& tree, int column, TreeSortOrder order) {
  const auto goes_before = order_of(tree, column, order);
  if (!goes_before) return;
  // The next row is asked for after the children are sorted, so the walk enters them by their new
  // links.
  for (TreeItem row = stored(tree).root; row; row = tree.AskNextItem(row)) {
    sort_children(row, goes_before);
  }
}

}  // namespace

namespace host::tree_detail {

RowOrder sorting_order(const TL_tree_list& tree) {
  const auto& columns = stored(tree).columns;
  const auto sorted = std::ranges::find_if(
      columns, [](const TreeList::Column& column) { return column.sort != TreeSortOrder::kNone; });
  // Without a comparison of the column's own there is no order here, even if the application could
  // supply one.
  if (sorted == columns.end() || !sorted->compare) return nullptr;
  return order_of(tree, static_cast<int>(sorted - columns.begin()), sorted->sort);
}

}  // namespace host::tree_detail

namespace KXS {

int TL_tree_list::AskColumnCount() const { return static_cast<int>(stored(*this).columns.size()); }

int TL_tree_list::InsertColumn(int after, std::string_view title, int width, int type) const {
  // The clamp accepts any position: with three columns, -1 inserts at 0, 1 at 2 and 10 at 3.
  const int index = std::clamp(after + 1, 0, AskColumnCount());
  {
    const auto tree = change(*this);
    tree->columns.insert(tree->columns.begin() + index,
                         {.title = std::string{title}, .width = width, .type = type});
  }
  for (TreeItem row = AskFirstItem(); row; row = AskNextItem(row)) {
    // A row may hold fewer texts than there are columns. At index 1 the texts a, b become a,
    // empty, b; at index 2 nothing has to shift.
    if (index < std::ssize(row->texts)) {
      const auto changed = change(row);
      changed->texts.emplace(changed->texts.begin() + index);
    }
  }
  for (TreeItem row = AskFirstItem(); row;) {
    // The next row is fetched before the callback, which may delete this one. If the callback
    // deleted the next row as well, the walk ends.
    const TreeItem next = AskNextItem(row);
    AskNode(row).OnInsertColumn(*this, row, index);
    row = next && host::tree_detail::is_alive(next) ? next : nullptr;
  }
  return index;
}

TL_column_data_t TL_tree_list::AskColumnData(int column) const {
  if (!has_column(*this, column)) return {};
  const TreeList::Column& data = stored(*this).columns[column];
  return {.title = data.title,
          .width = data.width,
          .sort = data.sort,
          .type = data.type,
          .shown = data.shown,
          .sortable = data.sortable,
          .compare = data.compare};
}

// Fields left unset in `data` keep their present value in the column.
void TL_tree_list::SetColumnData(int column, const TL_column_data_t& data) const {
  if (!has_column(*this, column)) return;
  {
    const auto tree = change(*this);
    TreeList::Column& changed = tree->columns[column];
    if (data.title) changed.title = *data.title;
    if (data.width) changed.width = *data.width;
    if (data.type) changed.type = *data.type;
    if (data.shown) changed.shown = *data.shown;
    if (data.sortable) changed.sortable = *data.sortable;
    if (data.compare) changed.compare = *data.compare;
  }
  if (!data.sort) return;

  {
    const auto tree = change(*this);
    for (TreeList::Column& other : tree->columns) other.sort = TreeSortOrder::kNone;
    tree->columns[column].sort = *data.sort;
  }
  // Runs after the new comparison is stored, so one call can set and use it. kNone removes the
  // mark but leaves the rows where they are.
  if (data.sort != TreeSortOrder::kNone) sort_all(*this, column, *data.sort);
}

}  // namespace KXS

namespace host {

void sort_by_user(const TreeList& tree, int column) {
  if (!tree.columns[column].sortable) return;
  const bool ascending = tree.columns[column].sort == TreeSortOrder::kAscending;
  // Only the sort field is set, so the rest of the column stays. An ascending column turns
  // descending; a descending or unsorted one turns ascending.
  tree.SetColumnData(column,
                     {.sort = ascending ? TreeSortOrder::kDescending : TreeSortOrder::kAscending});
}

}  // namespace host
