// Verbs that work the tree lists of the dialog on top and of the navigators' windows.
//
// A ROW is the text of its first column, "Parent/Child" where that is not enough, or @ and its
// place among the rows that `show tree` prints, counted from 0 through all trees: those of the
// dialog first, then those of the navigators in the order of their opening.
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "console/verbs.h"
#include "host/system/text.h"
#include "ui/navigators.h"
#include "ui/tree_list.h"

namespace console {
namespace {

using host::in_quotes;
using host::Mistake;
using host::Refusal;
using host::TreeList;

// Pairs an item with its tree, since the tree is needed for each call on the item's node. The tree
// is held by reference: a Row must not outlive it, and Rows can be copied but not assigned.
struct Row {
  const TreeList& tree;
  TreeItem item;

  const KXS::TL_tree_list_item& node() const { return tree.AskNode(item); }
  // Selecting or hovering can run library code that deletes the row, so the gestures below ask
  // this before they go on to use the node.
  bool is_alive() const { return om::is_alive(item->tag()); }
};

std::vector<const TreeList*> dialog_trees() {
  std::vector<const TreeList*> trees;
  // Tested first, so that top_interaction() is not asked when no dialog is open.
  if (host::open_interactions().empty()) return trees;
  for (const Tag tag : host::top_interaction().trees()) {
    const TreeList* tree = om::find<TreeList>(tag);
    // Tags that do not lead to a TreeList, and trees that are not active, are left out.
    if (tree && host::is_active(*tree)) trees.push_back(tree);
  }
  return trees;
}

const TreeList& tree_of(const host::TreeListManager& window) {
  return om::read<TreeList>(window.tree);
}

// The order, the dialog's trees and then the navigators', is what the places @N are counted in.
// The result is never empty, so callers may take its front.
std::vector<const TreeList*> active_trees() {
  std::vector<const TreeList*> trees = dialog_trees();
  for (const host::TreeListManager* window : host::shown_navigators()) {
    trees.push_back(&tree_of(*window));
  }
  if (trees.empty()) throw Mistake{"neither a dialog nor a navigator shows a tree"};
  return trees;
}

// The tree of the navigator that the next word names, if it does, else the first tree.
const TreeList& take_tree(Words& words) {
  for (const host::TreeListManager* window : host::shown_navigators()) {
    const auto* application = window->AskApplication();
    // accept() uses up the word only if it matches. In "tree sort Name", with no navigator called
    // Name, the word stays for the column and the first tree is taken.
    if (application && words.accept(application->Identifier())) return tree_of(*window);
  }
  return *active_trees().front();
}

// Compares from the end of the path upwards. For "A/B" and a row B below A, the label B is cut off
// together with its slash, and the parent is compared with the remaining "A". The path need not
// start at the top: "B/C" also names a C below B when B itself lies below A.
bool is_named(const TreeList& tree, TreeItem item, std::string_view name) {
  const std::string label = host::shown(tree.AskText({item}));
  // The whole name is tried first, so a cell whose own text holds a slash can be named too.
  if (name == label) return true;
  // A row at the top has no parent, which ends the recursion. The ends_with test also ensures that
  // the name is longer than the label, so the length passed to substr cannot wrap below zero.
  const TreeItem parent = tree.AskParent(item);
  return parent && name.ends_with('/' + label) &&
         is_named(tree, parent, name.substr(0, name.size() - label.size() - 1));
}

Row find_row(const std::string& name) {
  // A name such as "@home", where no number follows the @, leaves this empty and is compared with
  // the rows as text.
  const std::optional<int> wanted =
      name.starts_with('@') ? parse_int(name.substr(1)) : std::nullopt;
  // Declared outside the loop so that the count runs on from tree to tree: if the first tree shows
  // 3 rows, @4 is the second row of the next. It goes up by one for each row that the search
  // visits.
  int place = 0;
  for (const TreeList* tree : active_trees()) {
    const TreeItem found = host::find_visible_row(*tree, [&](TreeItem item) {
      return wanted ? place++ == *wanted : is_named(*tree, item, name);
    });
    if (found) return {*tree, found};
  }
  throw Refusal{"no row " + in_quotes(name) +
                " is shown; \"show tree\" lists the rows by their first cell, and @N names the "
                "Nth, counted from 0, whatever its first cell holds"};
}

Row take_row(Words& words) { return find_row(words.text()); }

// Each shown row by its first cell, the first of each text, and by its place, so that naming many
// rows walks them once.
struct ShownRows {
  std::unordered_map<std::string, Row> by_text;
  std::vector<Row> by_place;
};

// Takes a snapshot of the rows, which holds only as long as no row is added, removed, expanded or
// renamed. take_rows uses it up before any gesture runs.
ShownRows shown_rows() {
  ShownRows rows;
  for (const TreeList* tree : active_trees()) {
    for (const TreeItem item : host::visible_rows(*tree)) {
      // try_emplace keeps the row that came first when several share a text, the same one at which
      // find_row would stop. Row has no default constructor, so operator[] would not compile here.
      rows.by_text.try_emplace(host::shown(tree->AskText({item})), Row{*tree, item});
      rows.by_place.push_back(Row{*tree, item});
    }
  }
  return rows;
}

// Reads at least one name, so the result is never empty and callers may use rows.front(). A name
// that finds no row ends in find_row's Refusal, before anything has been selected.
std::vector<Row> take_rows(Words& words) {
  std::vector<std::string> names{words.text()};
  while (!words.empty()) names.push_back(words.text());
  std::vector<Row> rows;
  // A single name needs no snapshot: find_row stops as soon as it has the row.
  if (names.size() == 1) {
    rows.push_back(find_row(names.front()));
  } else {
    const ShownRows shown = shown_rows();
    for (const std::string& name : names) {
      // A path, or a place beyond the rows, is found as one row is.
      const std::optional<int> place =
          name.starts_with('@') ? parse_int(name.substr(1)) : std::nullopt;
      // The bounds are tested before indexing. With 10 rows shown, @99 falls through to find_row,
      // which refuses it with its usual message.
      if (place && *place >= 0 && *place < std::ssize(shown.by_place)) {
        rows.push_back(shown.by_place[*place]);
        continue;
      }
      // A name with a slash may be a path or the text of one cell, and by_text holds just the
      // texts. Such a name goes to find_row, where is_named tries both.
      const bool is_plain = !name.starts_with('@') && name.find('/') == std::string::npos;
      const auto found = is_plain ? shown.by_text.find(name) : shown.by_text.end();
      rows.push_back(found != shown.by_text.end() ? found->second : find_row(name));
    }
  }
  for (const Row& row : rows) {
    // Trees are compared by address. The selection calls below take one tree for all items, that
    // of the first row, so a mixed list must not get past here.
    if (&row.tree != &rows.front().tree) throw Refusal{"the rows lie in different trees"};
  }
  return rows;
}

// Returns the place in tree.columns, where hidden columns count although they cannot be named: if
// the first column is hidden, the first one shown has the number 1.
int find_column(const TreeList& tree, const std::string& title) {
  for (int column = 0; column < tree.AskColumnCount(); ++column) {
    const TreeList::Column& data = tree.columns[column];
    if (data.shown && host::shown(data.title) == title) return column;
  }
  throw Mistake{"the tree has no column " + in_quotes(title)};
}

TreeCell take_cell(const Row& row, Words& words) {
  // Without "in" the cell is that of column 0. The title is looked up in the row's own tree.
  return {row.item, words.accept("in") ? find_column(row.tree, words.text()) : 0};
}

std::vector<TreeItem> items_of(const std::vector<Row>& rows) {
  std::vector<TreeItem> items;
  for (const Row& row : rows) items.push_back(row.item);
  return items;
}

// host::select_by_user takes the items to select and then those to deselect, so the two cases
// differ in which list is left empty. The rows must not be empty, since the first one supplies the
// tree.
void set_selected(const std::vector<Row>& rows, bool selected) {
  const std::vector<TreeItem> items = items_of(rows);
  if (selected) return host::select_by_user(rows.front().tree, items, {});
  host::select_by_user(rows.front().tree, {}, items);
}

void select_only(const std::vector<Row>& rows) {
  const TreeList& tree = rows.front().tree;
  // Refused before anything changes, so the old selection stays.
  if (rows.size() > 1 && !tree.multiple_selection) throw Refusal{"only one row can be selected"};
  std::vector<TreeItem> others;
  // Collects the selected rows that are not wanted. With A and B selected and B and C wanted, this
  // gives A, and the call below selects B and C and deselects A. The walk ends before that call
  // because the call changes the selection being walked.
  for (TreeItem item = tree.AskFirstSelected(); item; item = tree.AskNextSelected(item)) {
    if (std::ranges::find(rows, item, &Row::item) == rows.end()) others.push_back(item);
  }
  host::select_by_user(tree, items_of(rows), others);
}

void double_click(Words& words) {
  const Row row = take_row(words);
  words.expect_end();
  // The row is selected before its default action, as a double-click does. That may delete it,
  // hence the test that follows.
  select_only({row});
  if (row.is_alive()) row.node().OnDefaultAction(row.tree, {row.item});
}

void click_state_image(Words& words) {
  const Row row = take_row(words);
  const unsigned state = row.tree.AskStateImage(row.item);
  if (state == kNoCheckBox) throw Refusal{"the row has no check box"};
  // The node is told the state that the row shows now, not the one it should get; the change is
  // left to OnStateChange.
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
    // The cell is read before the cursor moves, so an unknown column is reported without the hover
    // having taken place.
    const TreeCell cell = take_cell(row, words);
    host::hover_over(row.tree, row.item);
    // Hovering may have removed the row, and then there is no node left to ask for a tooltip.
    if (!row.is_alive()) return;
    const std::string tooltip = row.node().GetTooltipText(row.tree, cell);
    if (!tooltip.empty()) host::notice("tooltip " + in_quotes(tooltip));
    return;
  }
  // Without a ROW the cursor leaves the rows, which each active tree is told by a null item.
  for (const TreeList* tree : active_trees()) host::hover_over(*tree, nullptr);
}

void sort(Words& words) {
  const TreeList& tree = take_tree(words);
  // The title is sought in the tree just taken, so take_tree must have used up the navigator's
  // name, if there is one, before words.text() is read.
  host::sort_by_user(tree, find_column(tree, words.text()));
}

// Both rows are found and the end of the line is checked before the drag starts, so a mistake in
// the target moves nothing.
void drag(Words& words) {
  const Row dragged = take_row(words);
  if (!words.accept("onto")) throw Mistake{"say onto which row"};
  const Row target = take_row(words);
  words.expect_end();
  if (&dragged.tree != &target.tree) throw Refusal{"a row stays in its tree"};
  host::drag_by_user(dragged.tree, dragged.item, target.item);
}

void type_text(Words& words) {
  const std::string text = words.text();
  words.expect_end();
  for (const TreeList* tree : active_trees()) {
    // The first tree in the order of active_trees() that has a cell open gets the text, and the
    // search ends there whether or not the text is accepted.
    if (!tree->edited_cell) continue;
    if (!host::finish_editing(*tree, text)) host::notice("the cell keeps its text");
    return;
  }
  throw Refusal{"no cell is being edited"};
}

void edit(Words& words) {
  const Row row = take_row(words);
  // The words of the cell are used up here, so that what is left is the TEXT that type_text reads.
  row.tree.EditInPlace(take_cell(row, words));
  // The tree shows by an unset edited_cell that it did not open the cell. Without this test the
  // text could go to a cell that is open in another tree.
  if (!row.tree.edited_cell) throw Refusal{"the cell cannot be edited"};
  type_text(words);
}

// Puts the entries on one line, with sub-menus nested in brackets by recursion: a sub-menu Columns
// with the chosen entry Name reads "Columns [Name (chosen)]". Hidden entries are left out and a
// separator is a dash.
std::string describe_menu(const TreeMenu& menu) {
  using Entry = TL_menu_entry_s;
  std::vector<std::string> texts;
  for (const Entry& entry : menu) {
    if (entry.flags & Entry::kHidden) continue;
    std::string text = entry.kind == Entry::Kind::kSeparator ? "-" : host::shown(entry.text);
    if (entry.flags & Entry::kOpensDialog) text += "...";
    if (!entry.icon.empty()) text += " <" + entry.icon + ">";
    if (entry.flags & Entry::kChosen) text += " (chosen)";
    if (entry.flags & Entry::kUnchosen) text += " (not chosen)";
    if (entry.flags & Entry::kDefault) text += " (default)";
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
  // As the function calls itself for sub-menus, this also covers words that stop at one: naming
  // just the sub-menu lists its entries and chooses nothing. The null result tells the caller that
  // there is no command to run.
  if (words.empty()) {
    host::notice("menu: " + describe_menu(menu));
    return nullptr;
  }
  const std::string text = words.text();
  const auto entry = std::ranges::find_if(menu, [&](const Entry& candidate) {
    // A hidden entry cannot be chosen by its text, just as describe_menu does not show it.
    return !(candidate.flags & Entry::kHidden) && host::shown(candidate.text) == text;
  });
  if (entry == menu.end()) throw Refusal{"the menu has no entry " + in_quotes(text)};
  // Tested before the sub-menu is entered, so the entries below a greyed one cannot be reached.
  if (entry->flags & Entry::kGreyed) throw Refusal{in_quotes(text) + " is greyed"};
  if (entry->kind == Entry::Kind::kSubmenu) return choose(entry->submenu, words);
  words.expect_end();
  // Points into the menu that was passed in. The callers therefore keep the menu in a variable
  // until the command has run.
  return &*entry;
}

void row_menu(Words& words) {
  const Row row = take_row(words);
  // A right click on an unselected row selects it alone first. On a selected row the selection
  // stays, so the menu can apply to several rows.
  if (!row.tree.IsSelected(row.item)) select_only({row});
  const TreeMenu menu = row.node().GetContextMenu(row.tree, take_cell(row, words));
  const auto* entry = choose(menu, words);
  // The entry is null when the menu was only shown. The row is tested again because building its
  // menu runs the node's own code.
  if (entry && row.is_alive()) {
    row.node().OnMenuCommand(row.tree, row.item, entry->command, entry->data);
  }
}

void background_menu(Words& words) {
  const TreeList& tree = take_tree(words);
  const auto* application = tree.AskApplication();
  // A tree without an application gets an empty menu, which choose() refuses. An entry therefore
  // implies that the application is there to take the command.
  const TreeMenu menu = application ? application->GetContextMenu(tree) : TreeMenu{};
  if (const auto* entry = choose(menu, words)) {
    application->OnMenuCommand(tree, entry->command, entry->data);
  }
}

void show_trees(Words&) {
  // Called for its Mistake when no tree is shown; the list it returns is not needed. The two loops
  // below follow the same order, so the rows are printed in the order that @N counts.
  active_trees();
  for (const TreeList* tree : dialog_trees()) print_all(host::describe_tree(*tree));
  for (const host::TreeListManager* window : host::shown_navigators()) {
    host::notice("window " + in_quotes(window->title));
    print_all(host::describe_tree(tree_of(*window)));
  }
}

// Covers the navigators' trees and not the dialog's. With no navigator shown it prints nothing and
// does not complain.
void show_columns(Words&) {
  for (const host::TreeListManager* window : host::shown_navigators()) {
    host::notice("window " + in_quotes(window->title));
    for (const TreeList::Column& column : tree_of(*window).columns) {
      if (column.shown)
        host::notice(
            formatted("column %s %d wide", in_quotes(host::shown(column.title)), column.width));
    }
  }
}

// A gesture on a navigator's rows outside any dialog runs the library as a button does, and is
// audited as one; inside a dialog it is a step of the command that the button's audit covers.
std::function<void(Words&)> audited(void (*gesture)(Words&)) {
  return [gesture](Words& words) {
    if (!host::open_interactions().empty()) return gesture(words);
    run_audited([&] { gesture(words); });
  };
}

// Hovering and the two listings are entered without audited(); the other gestures go through it.
const Verb kVerbs[] = {
    {"tree select", "ROW...",
     "select these rows alone; ROW is the text of its first cell, Parent/Child, or @N, its place "
     "from 0 among the rows that show tree prints",
     audited([](Words& words) { select_only(take_rows(words)); })},
    {"tree add", "ROW...", "add rows to the selection",
     audited([](Words& words) { set_selected(take_rows(words), true); })},
    {"tree deselect", "ROW...", "take rows out of the selection",
     audited([](Words& words) { set_selected(take_rows(words), false); })},
    {"tree open", "ROW", "double-click a row", audited(double_click)},
    {"tree check", "ROW", "click a row's check box", audited(click_state_image)},
    {"tree expand", "ROW", "show the rows below a row", audited(expand<true>)},
    {"tree collapse", "ROW", "hide the rows below a row", audited(expand<false>)},
    {"tree hover", "[ROW [in COLUMN]]",
     "move the cursor onto a row's cell and show its tooltip, or off the rows", hover},
    {"tree sort", "[NAVIGATOR] COLUMN", "click a column's title", audited(sort)},
    {"tree drag", "ROW onto ROW", "drag a row and drop it onto another", audited(drag)},
    {"tree edit", "ROW [in COLUMN] TEXT", "edit a cell in place", audited(edit)},
    {"tree type", "TEXT", "type into the cell that the dialog has opened for editing",
     audited(type_text)},
    {"tree menu", "ROW [in COLUMN] [ENTRY...]",
     "show a row's context menu, as MB3 (the right button) on the row does, or choose from it",
     audited(row_menu)},
    {"tree background", "[NAVIGATOR] [ENTRY...]",
     "show the context menu of MB3 (the right button) outside the rows, or choose from it",
     audited(background_menu)},
    {"show tree", "",
     "list the visible rows of the dialog's and the navigators' trees; + marks a collapsed one",
     show_trees},
    {"show columns", "", "list the shown columns of the navigators' trees with their widths",
     show_columns},
};

}  // namespace
}  // namespace console
