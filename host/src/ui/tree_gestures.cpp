// Tree lists as the user sees and works them: the controls of dialogs, the lines of `show tree`,
// and the gestures that the application and the rows hear of.
#include <algorithm>
#include <unordered_set>

#include "host/system/text.h"
#include "system/observation.h"
#include "system/store.h"
#include "ui/interaction.h"
#include "ui/tree_list.h"
#include "undo/marks.h"

namespace {

using host::TreeList;
using host::tree_detail::change;
using host::tree_detail::is_alive;
using KXS::TL_tree_list;

// A dialog's tree that a failure left half deleted would be nobody's, so no injected fault
// splits its deletion.
void delete_whole(const TreeList& tree) {
  const host::WholeOperation whole;
  host::delete_tree(tree);
}

// A dialog's tree lives no longer than the dialog. An undo to a mark that was set while a dialog
// was open brings back the tree that it showed then, which nothing would show or delete once the
// dialog has gone or has made another in its place; so such a tree goes again at once.
const host::AroundEachUndo kRevivedTreesGo{[] {
  std::unordered_set<Tag> alive;
  for (const TreeList* tree : host::trees_left_behind()) alive.insert(tree->tag());
  return [alive = std::move(alive)] {
    for (const TreeList* tree : host::trees_left_behind()) {
      if (!alive.contains(tree->tag())) delete_whole(*tree);
    }
  };
}};

// The trees whose repainting waits for the end of the action.
std::unordered_set<Tag> held_trees;
const host::Lapse kRedrawHeld{[] { held_trees.clear(); }};

void notify(const TL_tree_list& tree, TreeNotification notification) {
  if (const auto* application = tree.AskApplication()) application->OnNotify(notification);
}

// The row is told of its new state unless a callback has taken it away meanwhile.
void change_selection(const TreeList& tree, TreeItem row, bool selected) {
  if (!is_alive(row) || tree.IsSelected(row) == selected) return;
  tree.Select(row, selected);
  tree.AskNode(row).OnSelected(tree, {row}, selected);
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
  if (tree.AskItemHasChildren(row) && !row->expanded) line += "+ ";
  line += describe_state(tree, row);
  if (!row->icon.empty()) line += formatted("<%s> ", row->icon);

  std::vector<std::string> cells;
  for (int column = 0; column < tree.AskColumnCount(); ++column) {
    if (tree.columns[column].shown) cells.push_back(host::shown(tree.AskText({row, column})));
  }
  while (!cells.empty() && cells.back().empty()) cells.pop_back();
  line += joined(cells, " | ");
  while (line.ends_with(' ')) line.pop_back();
  if (tree.IsSelected(row)) line += " (selected)";
  if (tree.edited_cell && tree.edited_cell->item == row) line += " (being edited)";
  return line;
}

// The next row that does not lie below `row`.
TreeItem row_after_subtree(TreeItem row) {
  while (row && !row->next) row = row->parent;
  return row ? row->next : nullptr;
}

}  // namespace

const TL_tree_list& MT_recreate_tree_control(Tag& control) {
  MT_delete_tree_control(control);
  const auto& open = host::open_interactions();
  const TreeList& tree = host::create_tree(open.empty() ? std::string{"a command outside dialogs"}
                                                        : host::in_quotes(open.back()->title()));
  control = tree.tag();
  return tree;
}

void MT_delete_tree_control(Tag& control) {
  if (const TreeList* tree = om::find<TreeList>(std::exchange(control, kNullTag))) {
    delete_whole(*tree);
  }
}

void KXTL_set_macro_handler(const TL_tree_list& tree,
                            const KXS::TL_tree_list_application* handler) {
  change(tree)->macro_handler = handler ? handler->tag() : kNullTag;
}

void KXTL_prevent_redraw(const TL_tree_list& tree) { held_trees.insert(tree.tag()); }

// Every dialog of the stand-in has all icons, and shows them by their names.
std::string MT_ask_tree_icon(const void*, std::string_view name) { return std::string{name}; }

namespace host {

// The console's user acts as a recorded macro does.
bool is_active(const TreeList& tree) {
  const auto* handler = om::find<KXS::TL_tree_list_application>(tree.macro_handler);
  return tree.shown && handler && handler->OnNotify(TreeNotification::kIsActive);
}

TreeItem find_visible_row(const TreeList& tree, const std::function<bool(TreeItem)>& wanted) {
  for (TreeItem row = tree.AskFirstItem(); row;) {
    if (wanted(row)) return row;
    row = row->expanded ? tree.AskNextItem(row) : row_after_subtree(row);
  }
  return nullptr;
}

std::vector<const TreeList*> trees_left_behind() {
  std::unordered_set<Tag> shown;
  for (const Interaction* interaction : open_interactions()) {
    for (const Tag tree : interaction->held_trees()) shown.insert(tree);
  }
  std::vector<const TreeList*> left;
  for (const Tag tag : om::objects_in<TreeList>(kNullTag)) {
    const TreeList& tree = om::read<TreeList>(tag);
    if (!tree.owner.empty() && !shown.contains(tag)) left.push_back(&tree);
  }
  return left;
}

std::vector<TreeItem> visible_rows(const TreeList& tree) {
  std::vector<TreeItem> rows;
  find_visible_row(tree, [&rows](TreeItem row) {
    rows.push_back(row);
    return false;
  });
  return rows;
}

std::vector<std::string> describe_tree(const TreeList& tree) {
  std::vector<std::string> titles;
  for (const TreeList::Column& column : tree.columns) {
    if (column.shown) titles.push_back(shown(column.title));
  }
  std::vector<std::string> lines{"tree " + joined(titles, " | ")};
  for (const TreeItem row : visible_rows(tree)) lines.push_back("  " + describe_row(tree, row));
  return lines;
}

void select_by_user(const TreeList& tree, std::span<const TreeItem> selected,
                    std::span<const TreeItem> deselected) {
  notify(tree, TreeNotification::kUserEvent);
  notify(tree, TreeNotification::kSelectionStart);
  for (const TreeItem row : deselected) change_selection(tree, row, false);
  for (const TreeItem row : selected) {
    if (!tree.multiple_selection && is_alive(row) && !tree.IsSelected(row)) {
      for (const TreeItem other : tree.AskSelectedItems()) change_selection(tree, other, false);
    }
    change_selection(tree, row, true);
  }
  notify(tree, TreeNotification::kSelectionEnd);
}

void hover_over(const TreeList& tree, TreeItem row) {
  const TreeItem left = om::find<TL_item_s>(tree.hovered_row);
  if (left == row) return;
  change(tree)->hovered_row = row ? row->tag() : kNullTag;
  if (left) tree.AskNode(left).OnPreSelected(tree, {left}, false);
  if (row && is_alive(row)) tree.AskNode(row).OnPreSelected(tree, {row}, true);
}

void drag_by_user(const TreeList& tree, TreeItem dragged, TreeItem target) {
  const auto& dragged_node = tree.AskNode(dragged);
  if (!dragged_node.IsDragAllowed(tree, dragged)) throw Refusal{"the row cannot be dragged"};
  if (dragged == target || !tree.AskNode(target).IsValidDropSite(tree, {target}, dragged_node)) {
    throw Refusal{"the row cannot be dropped there"};
  }
  tree.AskNode(target).OnDrop(tree, {dragged}, {target});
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
