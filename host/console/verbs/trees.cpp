// Verbs that work the tree lists of the dialog on top.
//
// A ROW is the text of its first column, "Parent/Child" where that is not enough, or @ and its
// place among the rows that `show tree` prints, counted from 0 through all trees.
#include <algorithm>

#include "console/verbs.h"
#include "host/system/text.h"
#include "ui/tree_list.h"

namespace console {
namespace {

using host::in_quotes;
using host::Mistake;
using host::Refusal;
using host::TreeList;

struct Row {
  const TreeList& tree;
  TreeItem item;

  const KXS::TL_tree_list_item& node() const { return tree.AskNode(item); }
  bool is_alive() const { return om::is_alive(item->tag()); }
};

std::vector<const TreeList*> active_trees() {
  std::vector<const TreeList*> trees;
  for (const Tag tag : host::top_interaction().trees()) {
    const TreeList* tree = om::find<TreeList>(tag);
    if (tree && host::is_active(*tree)) trees.push_back(tree);
  }
  if (trees.empty()) throw Mistake{"the dialog shows no tree"};
  return trees;
}

bool is_named(const TreeList& tree, TreeItem item, std::string_view name) {
  const std::string label = host::shown(tree.AskText({item}));
  if (name == label) return true;
  const TreeItem parent = tree.AskParent(item);
  return parent && name.ends_with('/' + label) &&
         is_named(tree, parent, name.substr(0, name.size() - label.size() - 1));
}

Row take_row(Words& words) {
  const std::string name = words.text();
  const std::optional<int> wanted =
      name.starts_with('@') ? parse_int(name.substr(1)) : std::nullopt;
  int place = 0;
  for (const TreeList* tree : active_trees()) {
    for (const TreeItem item : host::visible_rows(*tree)) {
      if (wanted ? place++ == *wanted : is_named(*tree, item, name)) return {*tree, item};
    }
  }
  throw Refusal{"no row " + in_quotes(name) + " is shown"};
}

std::vector<Row> take_rows(Words& words) {
  std::vector<Row> rows{take_row(words)};
  while (!words.empty()) rows.push_back(take_row(words));
  return rows;
}

int find_column(const TreeList& tree, const std::string& title) {
  for (int column = 0; column < tree.AskColumnCount(); ++column) {
    if (host::shown(tree.columns[column].title) == title) return column;
  }
  throw Mistake{"the tree has no column " + in_quotes(title)};
}

TreeCell take_cell(const Row& row, Words& words) {
  return {row.item, words.accept("in") ? find_column(row.tree, words.text()) : 0};
}

void set_selected(const std::vector<Row>& rows, bool selected) {
  for (const Row& row : rows) {
    if (row.is_alive()) row.tree.Select(row.item, selected);
  }
}

void select_only(const std::vector<Row>& rows) {
  const TreeList& tree = rows.front().tree;
  if (rows.size() > 1 && !tree.multiple_selection) throw Refusal{"only one row can be selected"};
  for (const TreeItem item : tree.AskSelectedItems()) {
    if (std::ranges::find(rows, item, &Row::item) == rows.end()) tree.Select(item, false);
  }
  set_selected(rows, true);
}

void double_click(Words& words) {
  const Row row = take_row(words);
  words.expect_end();
  select_only({row});
  if (row.is_alive()) row.node().OnDefaultAction(row.tree, {row.item});
}

void click_state_image(Words& words) {
  const Row row = take_row(words);
  const unsigned state = row.tree.AskStateImage(row.item);
  if (state == kNoCheckBox) throw Refusal{"the row has no check box"};
  row.node().OnStateChange(row.tree, row.item, state);
}

template <bool expanded>
void expand(Words& words) {
  const Row row = take_row(words);
  row.tree.Expand(row.item, expanded);
}

void hover(Words& words) {
  if (!words.empty()) {
    const Row row = take_row(words);
    return host::hover_over(row.tree, row.item);
  }
  for (const TreeList* tree : active_trees()) host::hover_over(*tree, nullptr);
}

void sort(Words& words) {
  const TreeList& tree = *active_trees().front();
  const int column = find_column(tree, words.text());
  const bool ascending = tree.columns[column].sort == TreeSortOrder::kAscending;
  tree.SetColumnData(column,
                     {.sort = ascending ? TreeSortOrder::kDescending : TreeSortOrder::kAscending});
}

void type_text(Words& words) {
  const std::string text = words.text();
  words.expect_end();
  for (const TreeList* tree : active_trees()) {
    if (!tree->edited_cell) continue;
    if (!host::finish_editing(*tree, text)) host::notice("the cell keeps its text");
    return;
  }
  throw Refusal{"no cell is being edited"};
}

void edit(Words& words) {
  const Row row = take_row(words);
  row.tree.EditInPlace(take_cell(row, words));
  if (!row.tree.edited_cell) throw Refusal{"the cell cannot be edited"};
  type_text(words);
}

std::string describe_menu(const TreeMenu& menu) {
  using Entry = TL_menu_entry_s;
  std::vector<std::string> texts;
  for (const Entry& entry : menu) {
    if (entry.flags & Entry::kHidden) continue;
    std::string text = entry.kind == Entry::Kind::kSeparator ? "-" : host::shown(entry.text);
    if (entry.flags & Entry::kOpensDialog) text += "...";
    if (entry.flags & Entry::kChosen) text += " (chosen)";
    if (entry.flags & Entry::kGreyed) text += " (greyed)";
    if (entry.kind == Entry::Kind::kSubmenu) text += " [" + describe_menu(entry.submenu) + "]";
    texts.push_back(std::move(text));
  }
  return joined(texts, ", ");
}

// The entry that the words lead to through the sub-menus. Without words the menu is only shown.
const TL_menu_entry_s* choose(const TreeMenu& menu, Words& words) {
  using Entry = TL_menu_entry_s;
  if (menu.empty()) throw Refusal{"there is no menu"};
  if (words.empty()) {
    host::notice("menu: " + describe_menu(menu));
    return nullptr;
  }
  const std::string text = words.text();
  const auto entry = std::ranges::find_if(menu, [&](const Entry& candidate) {
    return !(candidate.flags & Entry::kHidden) && host::shown(candidate.text) == text;
  });
  if (entry == menu.end()) throw Refusal{"the menu has no entry " + in_quotes(text)};
  if (entry->flags & Entry::kGreyed) throw Refusal{in_quotes(text) + " is greyed"};
  if (entry->kind == Entry::Kind::kSubmenu) return choose(entry->submenu, words);
  words.expect_end();
  return &*entry;
}

void row_menu(Words& words) {
  const Row row = take_row(words);
  if (!row.tree.IsSelected(row.item)) row.tree.DeselectAll();
  const TreeMenu menu = row.node().GetContextMenu(row.tree, take_cell(row, words));
  const auto* entry = choose(menu, words);
  if (entry && row.is_alive()) {
    row.node().OnMenuCommand(row.tree, row.item, entry->command, entry->data);
  }
}

void background_menu(Words& words) {
  const TreeList& tree = *active_trees().front();
  const auto* application = tree.AskApplication();
  const TreeMenu menu = application ? application->GetContextMenu(tree) : TreeMenu{};
  if (const auto* entry = choose(menu, words)) application->OnMenuCommand(tree, entry->command);
}

void show_trees(Words&) {
  for (const TreeList* tree : active_trees()) print_all(host::describe_tree(*tree));
}

const Verb kVerbs[] = {
    {"tree select", "ROW...",
     "select these rows alone; ROW is a text, Parent/Child, or @ and a place",
     [](Words& words) { select_only(take_rows(words)); }},
    {"tree add", "ROW...", "add rows to the selection",
     [](Words& words) { set_selected(take_rows(words), true); }},
    {"tree deselect", "ROW...", "take rows out of the selection",
     [](Words& words) { set_selected(take_rows(words), false); }},
    {"tree open", "ROW", "double-click a row", double_click},
    {"tree check", "ROW", "click a row's check box", click_state_image},
    {"tree expand", "ROW", "show the rows below a row", expand<true>},
    {"tree collapse", "ROW", "hide the rows below a row", expand<false>},
    {"tree hover", "[ROW]", "move the cursor onto a row, or off the rows", hover},
    {"tree sort", "COLUMN", "click a column's title", sort},
    {"tree edit", "ROW [in COLUMN] TEXT", "edit a cell in place", edit},
    {"tree type", "TEXT", "type into the cell that the dialog has opened for editing", type_text},
    {"tree menu", "ROW [in COLUMN] [ENTRY...]", "show a row's context menu, or choose from it",
     row_menu},
    {"tree background", "[ENTRY...]",
     "show the context menu of a click outside the rows, or choose from it", background_menu},
    {"show tree", "", "list the visible rows of the dialog's trees; + marks a collapsed one",
     show_trees},
};

}  // namespace
}  // namespace console
