// The run navigator's columns in its tree, and the order of its rows.
#include "runnav/run_nav_columns.h"

#include <cmath>

#include "host/system/text.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_registry.h"

namespace {

// Two cells that parse as numbers and differ by no more than this count as equal, so 2.5 and
// 2.50000000001 tie instead of being ordered by rounding noise.
constexpr double kNumberTolerance = 1e-10;

// Adds no fields of its own. It gives om::create a concrete type to store, and the rest of the
// code sees it only as a KXS::NAV_column.
struct RunNavColumn : om::Stored<RunNavColumn, KXS::NAV_column> {};

// From items before their siblings, To items after them.
int sort_key(const KXS::TL_tree_list& tree, TreeItem item) {
  // The pointer form of dynamic_cast yields null for a row that is no item set, which then gets
  // the middle key: From is 0, other rows 1, To is 2.
  const auto* set = dynamic_cast<const KXS::RUN_NAV_item_set_node*>(&tree.AskNode(item));
  if (!set) return 1;
  return set->ask_item_set_type() == KXS::kFromItems ? 0 : 2;
}

bool is_item_set(const KXS::TL_tree_list& tree, TreeItem item) {
  return dynamic_cast<const KXS::RUN_NAV_item_set_node*>(&tree.AskNode(item)) != nullptr;
}

}  // namespace

const KXS::NAV_column& RUN_NAV_create_column() {
  return om::read<KXS::NAV_column>(om::create(kNullTag, RunNavColumn{}));
}

// Relies on kItemColumn being the lowest type and kAttributeColumn the highest, without gaps. A
// type added beyond either end stays hidden until this range is widened.
bool RUN_NAV_is_known_column_type(int type) {
  return type >= kItemColumn && type <= kAttributeColumn;
}

bool RUN_NAV_is_column_shown(const KXS::NAV_column& column) {
  return column.ask_shown() && RUN_NAV_is_known_column_type(column.ask_type());
}

void RUN_NAV_insert_tree_column(const KXS::TL_tree_list& tree, const KXS::NAV_column& column,
                                int position) {
  // InsertColumn takes the column to insert after, so position 0 passes -1 and position 3 passes
  // 2. The index it returns, not the position, is what the column remembers.
  const int index =
      tree.InsertColumn(position - 1, column.ask_title(), column.ask_width(), column.ask_type());
  column.set_tl_column(index);
  tree.SetColumnData(index, {.compare = RUN_NAV_compare_items});
}

int RUN_NAV_compare_cell_texts(std::string_view a, std::string_view b) {
  // Both texts must parse for a numeric comparison, which puts 9 before 10. If either does not,
  // the raw texts are compared and "10" comes before "9 in".
  const auto x = parse_real(a);
  const auto y = parse_real(b);
  if (x && y) {
    if (*x < *y - kNumberTolerance) return -1;
    if (*x > *y + kNumberTolerance) return 1;
    return 0;
  }
  return a.compare(b);
}

int RUN_NAV_compare_items(const KXS::TL_tree_list& tree, int column, TreeItem a, TreeItem b) {
  // The cells decide only when neither row is an item set. Otherwise the column is ignored, so a
  // From set stays ahead of an ordinary row (0 against 1) whichever column sorts.
  if (!is_item_set(tree, a) && !is_item_set(tree, b)) {
    return RUN_NAV_compare_cell_texts(tree.AskText({a, column}), tree.AskText({b, column}));
  }
  return sort_key(tree, a) < sort_key(tree, b) ? -1 : 1;
}

bool RUN_NAV_is_tree_sorted(const KXS::TL_tree_list& tree) {
  for (int column = 0; column < tree.AskColumnCount(); ++column) {
    const auto sort = tree.AskColumnData(column).sort;
    if (sort && *sort != TreeSortOrder::kNone) return true;
  }
  return false;
}

namespace KXS {

void RUN_NAV_nav::update_columns() const { refresh_every_row(&RUN_NAV_node::update_node); }

void RUN_NAV_nav::update_column_cells() const { refresh_every_row(&RUN_NAV_node::update_labels); }

// The columns are aligned before any row is refreshed, so that cells are written against the
// current tree columns. Rows whose node is not a RUN_NAV_node are passed over.
void RUN_NAV_nav::refresh_every_row(void (RUN_NAV_node::*refresh)() const) const {
  align_columns();
  const TL_tree_list* tree = ask_tree();
  if (!RUN_NAV_ask_module_root() || !tree) return;
  for (TreeItem item = tree->AskFirstItem(); item; item = tree->AskNextItem(item)) {
    if (const auto* node = dynamic_cast<const RUN_NAV_node*>(&tree->AskNode(item))) {
      (node->*refresh)();
    }
  }
}

void RUN_NAV_nav::align_columns() const {
  const RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  const TL_tree_list* tree = ask_tree();
  if (!root || !tree) return;
  // Must come before the loops below, which set the tree columns' widths from the stored ones.
  RUN_NAV_record_column_widths(*root);
  std::vector<const NAV_column*> shown;
  for (const NAV_column* column : root->ask_column_data()) {
    // Every column forgets its old place first, so one that is no longer shown keeps -1 and no
    // stale index.
    column->set_tl_column(-1);
    if (RUN_NAV_is_column_shown(*column)) shown.push_back(column);
  }
  const int tree_columns = tree->AskColumnCount();
  // Existing tree columns are rewritten in place, and only the difference is inserted or hidden.
  // With 5 shown and 3 in the tree, 0 to 2 are reused and 3 and 4 inserted; with 2 shown, column 2
  // is hidden.
  const int reused = std::min(static_cast<int>(shown.size()), tree_columns);
  for (int i = 0; i < reused; ++i) {
    const NAV_column& column = *shown[static_cast<std::size_t>(i)];
    tree->SetColumnData(i, {.title = column.ask_title(),
                            .width = column.ask_width(),
                            .type = column.ask_type(),
                            .shown = true,
                            .sortable = column.ask_sortable()});
    column.set_tl_column(i);
  }
  for (int i = reused; i < static_cast<int>(shown.size()); ++i) {
    RUN_NAV_insert_tree_column(*tree, *shown[static_cast<std::size_t>(i)], i);
  }
  for (int i = reused; i < tree_columns; ++i) tree->SetColumnData(i, {.shown = false});
}

}  // namespace KXS
