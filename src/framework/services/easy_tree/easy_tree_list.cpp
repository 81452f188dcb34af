// The application object of the easy tree list: columns, nodes by key, and context menus.
#include "framework/services/easy_tree/easy_tree_list.h"

#include <algorithm>

#include "framework/services/easy_tree/easy_tree_node.h"
#include "host/system/classes.h"
#include "host/system/errors.h"
#include "host/system/text.h"

namespace KXS {
namespace {

constexpr double kIndent = 4.0;
// InitCreate puts the title column here, ahead of the columns that add_column inserts later.
constexpr int kBeforeAllColumns = -1;
// set_node_checked turns a state above this into kNoCheckBox.
constexpr unsigned kLastCheckState = 16;

const OM::ClassRegistrant kClasses[] = {
    OM::ClassRegistrant{{.name = "KXS::ROUTE_EASYTL_app",
                         .number = 0x80000011,
                         .flags = OM::kTransientClass,
                         .base = "KXS::KXTL_tree_list_application"}},
    OM::ClassRegistrant{{.name = "KXS::ROUTE_EASYTL_node",
                         .number = 0x80000012,
                         .flags = OM::kTransientClass,
                         .base = "KXS::KXTL_node"}},
};

// Works on its own copy of the menu and goes down into each submenu until one is empty. Only the
// text of a command goes through nat110; entries of other kinds keep theirs.
TreeMenu translated(TreeMenu menu) {
  for (TL_menu_entry_s& entry : menu) {
    if (entry.kind == TL_menu_entry_s::Kind::kCommand) entry.text = nat110(entry.text);
    entry.submenu = translated(std::move(entry.submenu));
  }
  return menu;
}

}  // namespace

const ROUTE_EASYTL_app& ROUTE_EASYTL_appFactory::Create(const void* client_data,
                                                        const TL_tree_list& tree,
                                                        std::string_view name, bool use_as_listbox,
                                                        ROUTE_EASYTL_fns_s callbacks,
                                                        void* user_data) {
  ROUTE_EASYTL_app app;
  app.tree = tree.tag();
  app.name = name;
  app.use_as_listbox = use_as_listbox;
  // Held by a shared pointer, so copies of the stored object share one callback table.
  app.callback_data = {.fns = std::make_shared<const ROUTE_EASYTL_fns_s>(std::move(callbacks)),
                       .client_data = client_data,
                       .user_data = user_data};
  // InitCreate hands its `this` to the tree, so it must run on the stored object; the local one is
  // gone once Create returns.
  const auto& created = om::read<ROUTE_EASYTL_app>(om::create(kNullTag, std::move(app)));
  created.InitCreate();
  return created;
}

void ROUTE_EASYTL_app::InitCreate() const {
  const TL_tree_list& list = AskTree();
  list.SetApplication(this);
  list.SetIndent(kIndent);
  // The title column has index 0 and is not counted in added_columns, which is therefore also the
  // index of the last column.
  list.InsertColumn(kBeforeAllColumns, name, AskInitialColumnWidth(0));
  list.SetOptions(ask_fns_ptr()->options);
  list.DeselectAll();
  list.Show(true);
  KXTL_set_macro_handler(list, this);
}

bool ROUTE_EASYTL_app::OnNotify(TreeNotification notification) const {
  if (notification == TreeNotification::kIsActive) return om::is_alive(tree);
  // Deleting a row leads to the node's OnRemoveFromTree, which finds this list through the tree's
  // application. The rows must therefore go before the application is taken away, and the list
  // destroys itself last because the earlier steps still read its members.
  if (notification == TreeNotification::kTreeGoesAway) {
    KXTL_set_macro_handler(AskTree(), nullptr);
    clear();
    AskTree().SetApplication(nullptr);
    om::destroy(tag());
  }
  return false;
}

// Columns

void ROUTE_EASYTL_app::add_column(std::string_view title, int width) const {
  // The count before the increment is the index of the column to insert after: the first added
  // column goes after column 0 and becomes column 1, the second goes after column 1.
  AskTree().InsertColumn(callback_data.added_columns, title, width);
  ++om::edit<ROUTE_EASYTL_app>(tag())->callback_data.added_columns;
}

void ROUTE_EASYTL_app::set_column_width(int column, int width) const {
  // With two added columns, 0 to 2 are accepted and 3 is ignored. Only the width is filled in; the
  // other fields keep their defaults.
  if (column <= callback_data.added_columns) set_column_data(column, {.width = width});
}

// The answer 0 means either a column past the last or one whose data holds no width.
int ROUTE_EASYTL_app::get_column_width(int column) const {
  if (column > callback_data.added_columns) return 0;
  return AskTree().AskColumnData(column).width.value_or(0);
}

int ROUTE_EASYTL_app::AskInitialColumnWidth(int column) const {
  // A width stored for the column wins; without one, the dialog's initial width is used.
  const bool is_stored = column >= 0 && column < std::ssize(column_widths);
  return is_stored ? column_widths[column] : ask_fns_ptr()->initial_column_width;
}

void ROUTE_EASYTL_app::set_column_data(int column, const TL_column_data_t& data) const {
  AskTree().SetColumnData(column, data);
}

void ROUTE_EASYTL_app::sort_by_column(int column) const {
  set_column_data(column, {.sort = TreeSortOrder::kAscending});
}

// Nodes

void ROUTE_EASYTL_app::add_node(Tag parent, Tag object, std::string_view label, int flags) const {
  if (use_as_listbox && parent != kNullTag) {
    ERROR_internal(
        "You said you wanted to use this as a listbox but now you're attempting to add children to "
        "things!");
  }
  // A parent key without a row gives a null item here, just as kNullTag does, so the new row lands
  // at the top level.
  const TreeItem item =
      AskTree().InsertItem(parent != kNullTag ? NodeOfObject(parent) : nullptr,
                           flags & kInsertSorted ? TreePosition::kSorted : TreePosition::kLast,
                           ROUTE_EASYTL_nodeFactory::Create(object, label, flags));
  // A second row with a known key is inserted but not mapped, so the key goes on reaching the
  // first.
  if (!IsNodeInTree(object)) map_object(object, item);
  // Selected by item, since the key may lead to an earlier row.
  if (flags & kSelectNode) select_item(item, true);
}

// The row must be in the tree before its cells and states are set, as those calls find it by key.
// Texts {"A", "", "C"} give the label "A", leave column 1 untouched and put "C" in column 2.
void ROUTE_EASYTL_app::add_row(const EasyTreeRow& row) const {
  add_node(row.parent, row.key, row.texts.empty() ? "" : row.texts.front(), row.flags);
  for (int column = 1; column < std::ssize(row.texts); ++column) {
    if (!row.texts[column].empty()) set_node_column(row.key, column, row.texts[column]);
  }
  set_node_checked(row.key, row.check_state);
  set_node_expanded(row.key, row.expanded);
  if (row.selected) set_node_selected(row.key, true);
}

void ROUTE_EASYTL_app::remove_node(Tag object) const {
  if (const TreeItem item = NodeOfObject(object)) AskTree().DeleteItem(item);
}

// By item and not by key, for a key does not reach its later nodes.
void ROUTE_EASYTL_app::clear() const {
  while (const TreeItem item = AskTree().AskFirstItem()) AskTree().DeleteItem(item);
}

// Only the row that the key reaches takes the entry away. If rows R1 and R2 share a key, deleting
// R2 leaves the key on R1; deleting R1 leaves the key without a row, even while R2 stays in the
// tree.
void ROUTE_EASYTL_app::on_node_deleted(const ROUTE_EASYTL_node& node) const {
  const TreeItem mapped = NodeOfObject(node.GetObjectTag());
  if (mapped && &AskTree().AskNode(mapped) == &node) map_object(node.GetObjectTag(), nullptr);
}

TreeItem ROUTE_EASYTL_app::ItemTable::find(Tag object) const {
  const std::uint32_t place = places_.find(object);
  return place == host::TagTable::kAbsent ? nullptr : items_[place];
}

// A known key keeps its place, or gives it back to free_ when the item is null. A new key takes
// the place freed last, or else one at the end: with three items and free_ holding 1, it gets
// place 1 and items_ stays at three. A place thus belongs to one key or lies in free_, not both.
void ROUTE_EASYTL_app::ItemTable::set(Tag object, TreeItem item) {
  const std::uint32_t place = places_.find(object);
  if (place != host::TagTable::kAbsent) {
    if (item) {
      items_[place] = item;
    } else {
      places_.erase(object);
      items_[place] = nullptr;
      free_.push_back(place);
    }
    return;
  }
  if (!item) return;
  if (free_.empty()) {
    places_.insert(object, static_cast<std::uint32_t>(items_.size()));
    items_.push_back(item);
  } else {
    // The freed place is read for both tables before pop_back drops it.
    places_.insert(object, free_.back());
    items_[free_.back()] = item;
    free_.pop_back();
  }
}

TreeItem ROUTE_EASYTL_app::NodeOfObject(Tag object) const { return item_table->find(object); }

// The null item takes the key's entry away.
void ROUTE_EASYTL_app::map_object(Tag object, TreeItem item) const {
  // The old item is captured before the table changes, so an undo can put it back; a null one
  // takes the new entry away again. The closure shares the table and so keeps it alive.
  om::on_undo(
      [table = item_table, object, before = NodeOfObject(object)] { table->set(object, before); });
  item_table->set(object, item);
}

// Texts

void ROUTE_EASYTL_app::set_node_column(Tag object, int column, std::string_view text) const {
  if (const TreeItem item = NodeOfObject(object)) AskTree().SetText({item, column}, text);
}

void ROUTE_EASYTL_app::set_node_text(Tag object, std::span<const std::string> texts) const {
  // Texts beyond the last column are dropped: with two added columns, five texts fill columns 0 to
  // 2. Columns beyond the last text keep what they show.
  const int count = std::min(static_cast<int>(texts.size()), callback_data.added_columns + 1);
  for (int column = 0; column < count; ++column) set_node_column(object, column, texts[column]);
}

std::vector<std::string> ROUTE_EASYTL_app::get_node_text(Tag object) const {
  std::vector<std::string> texts;
  if (const TreeItem item = NodeOfObject(object)) {
    // Empty cells are included, so an index in the answer is a column. A key without a row gives
    // no texts at all.
    for (int column = 0; column <= callback_data.added_columns; ++column) {
      texts.push_back(AskTree().AskText({item, column}));
    }
  }
  return texts;
}

void ROUTE_EASYTL_app::do_edit_in_place(Tag object, int column) const {
  if (const TreeItem item = NodeOfObject(object)) AskTree().EditInPlace({item, column});
}

// States

void ROUTE_EASYTL_app::set_checkmark_icons(const std::vector<std::string>& names) const {
  // Names past the sixteenth are dropped. Three names replace slots 0 to 2, and the other slots
  // keep what they held.
  std::copy_n(names.begin(), std::min(names.size(), kMostCheckmarkIcons),
              om::edit<ROUTE_EASYTL_app>(tag())->checkmark_icons.begin());
}

// Here the states count from 0, where a row's count from kUnchecked.
std::string ROUTE_EASYTL_app::ask_checkmark_icon(unsigned state) const {
  constexpr unsigned kFirstNamed = kFirstStateIcon - kUnchecked;
  // The lower bound is tested first because the unsigned subtraction would wrap around below it.
  const bool is_named = state >= kFirstNamed && state - kFirstNamed < kMostCheckmarkIcons;
  return is_named ? checkmark_icons[state - kFirstNamed] : std::string{};
}

void ROUTE_EASYTL_app::set_node_checked(Tag object, unsigned state) const {
  if (const TreeItem item = NodeOfObject(object)) {
    AskTree().SetStateImage(item, state <= kLastCheckState ? state : kNoCheckBox);
  }
}

unsigned ROUTE_EASYTL_app::get_node_checked(Tag object) const {
  const TreeItem item = NodeOfObject(object);
  // kNoCheckBox stands both for a row without a check box and for a key without a row.
  return item ? AskTree().AskStateImage(item) : kNoCheckBox;
}

void ROUTE_EASYTL_app::set_node_icon(Tag object, std::string_view icon) const {
  if (const TreeItem item = NodeOfObject(object)) AskTree().SetIcon(item, icon);
}

void ROUTE_EASYTL_app::set_node_expanded(Tag object, bool expanded) const {
  if (const TreeItem item = NodeOfObject(object)) AskTree().Expand(item, expanded);
}

bool ROUTE_EASYTL_app::ask_node_expanded(Tag object) const {
  const TreeItem item = NodeOfObject(object);
  return item && AskTree().IsExpanded(item);
}

void ROUTE_EASYTL_app::ensure_node_is_visible(Tag object, int column) const {
  if (const TreeItem item = NodeOfObject(object)) AskTree().EnsureVisible({item, column});
}

void ROUTE_EASYTL_app::set_node_selected(Tag object, bool selected) const {
  if (const TreeItem item = NodeOfObject(object)) select_item(item, selected);
}

// The tree tells the rows only of what the user selects; a dialog hears of every change. Besides
// the row itself, only a tree of one selected row, whose options are set once as it is made,
// changes another: selecting there deselects the one row selected before.
void ROUTE_EASYTL_app::select_item(TreeItem item, bool selected) const {
  const TL_tree_list& list = AskTree();
  const bool was_selected = list.IsSelected(item);
  // Finds a selected row other than this one before the selection changes, for afterwards the tree
  // no longer tells which row lost it.
  TreeItem other = list.AskFirstSelected();
  if (other == item) other = list.AskNextSelected(item);
  list.Select(item, selected);
  for (const TreeItem row : {item, other}) {
    // Tells only of rows that were selected and no longer are. With A selected in a
    // single-selection tree, selecting B reports A as deselected and then B as selected; selecting
    // A again reports nothing. Each row is tested for being alive, since a dialog's handler may
    // have deleted it during an earlier report.
    if (row && (row != item || was_selected) && list.IsItemAlive(row) && !list.IsSelected(row)) {
      list.AskNode(row).OnSelected(list, {row}, false);
    }
  }
  if (!was_selected && list.IsItemAlive(item) && list.IsSelected(item)) {
    list.AskNode(item).OnSelected(list, {item}, true);
  }
}

void ROUTE_EASYTL_app::deselect_all() const {
  while (const TreeItem item = AskTree().AskFirstSelected()) select_item(item, false);
}

bool ROUTE_EASYTL_app::ask_node_selected(Tag object) const {
  const TreeItem item = NodeOfObject(object);
  return item && AskTree().IsSelected(item);
}

Tags ROUTE_EASYTL_app::ask_selected_objects() const {
  Tags objects;
  // Goes by item, so rows that share a key each add it to the answer.
  for (const TreeItem item : AskTree().AskSelectedItems()) {
    objects.push_back(ROUTE_EASYTL_node::Of(AskTree(), item).GetObjectTag());
  }
  return objects;
}

// Menus

TreeMenu ROUTE_EASYTL_app::GetContextMenu(const TL_tree_list&) const {
  const ROUTE_EASYTL_fns_s& fns = *ask_fns_ptr();
  // A background menu needs its command handler too; without one, no menu is offered.
  if (!fns.background_command || !fns.background_menu) return {};
  return translated(fns.background_menu(*this, callback_data.user_data));
}

void ROUTE_EASYTL_app::OnMenuCommand(const TL_tree_list&, int command) const {
  const ROUTE_EASYTL_fns_s& fns = *ask_fns_ptr();
  if (fns.background_command) fns.background_command(*this, command, callback_data.user_data);
}

TreeMenu ROUTE_EASYTL_app::GetItemMenu(const ROUTE_EASYTL_node& node, int column) const {
  const ROUTE_EASYTL_fns_s& fns = *ask_fns_ptr();
  const Tag key = node.GetObjectTag();
  TreeMenu menu;
  if (fns.item_menu) menu = fns.item_menu(*this, key, callback_data.user_data);
  // The cell menu is asked only when the item menu is absent or empty.
  if (menu.empty() && fns.cell_menu) {
    menu = fns.cell_menu(*this, key, column, callback_data.user_data);
  }
  return translated(std::move(menu));
}

void ROUTE_EASYTL_app::OnItemMenuCommand(int command, const ROUTE_EASYTL_node& node, int column,
                                         void* data) const {
  const ROUTE_EASYTL_fns_s& fns = *ask_fns_ptr();
  // The key is copied before either handler runs, so cell_command still gets it if item_command
  // removes the row. Both handlers are called when both are set.
  const Tag key = node.GetObjectTag();
  if (fns.item_command) fns.item_command(*this, command, key, data, callback_data.user_data);
  if (fns.cell_command) {
    fns.cell_command(*this, command, key, column, data, callback_data.user_data);
  }
}

}  // namespace KXS
