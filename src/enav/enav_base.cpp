// The navigator base: the window and its tree, the tree's columns, building the tree from the
// work part down, and the map from a shown object to the nodes that show it.
#include "enav/enav_base.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "enav/enav.h"
#include "enav/enav_state_tally.h"
#include "host/part/context.h"
#include "host/part/files.h"
#include "host/part/part.h"

namespace KXS {
namespace {

// Numbers sort as numbers when both cells hold one in full; any other texts byte by byte.
int compare_cells(const TL_tree_list& tree, int column, TreeItem a, TreeItem b) {
  // The cells are read back from the tree as shown text, so a column sorts by what its rows
  // display, not by a value held elsewhere.
  const std::string first = tree.AskText({a, column});
  const std::string second = tree.AskText({b, column});
  char* first_end = nullptr;
  char* second_end = nullptr;
  const double x = std::strtod(first.c_str(), &first_end);
  const double y = std::strtod(second.c_str(), &second_end);
  // Both texts must be used up by strtod: "10" and "9" compare as 10 and 9, so "9" comes first,
  // while "10 mm" stops at the space and sends the pair to the text comparison. The emptiness
  // checks are needed because strtod leaves its end pointer at the terminator of an empty text,
  // which would otherwise pass for the number 0.
  if (!first.empty() && !second.empty() && *first_end == '\0' && *second_end == '\0') {
    return x < y ? -1 : x > y ? 1 : 0;
  }
  const int order = std::strcmp(first.c_str(), second.c_str());  // compares unsigned characters
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Adds one column to the right of position `after`, where -1 stands for the front. The index the
// tree answers with is written back into the column, which ties the module root's column to its
// place in this tree.
void insert_tree_column(const TL_tree_list& tree, const ENAV_column& column, int after) {
  const int index =
      tree.InsertColumn(after, column.ask_title(), column.ask_width(), column.ask_type());
  column.set_tl_column(index);
  tree.SetColumnData(index, {.sortable = true, .compare = compare_cells});
}

// Branch lines, several rows selected at once, and the columns' titles.
constexpr int kNavigatorOptions = 0x38;
constexpr TreeListOptions kTreeOptions{.mask = kNavigatorOptions,
                                       .branch_lines = true,
                                       .multiple_selection = true,
                                       .column_headers = true};

}  // namespace

void ENAV_base::Initialize() const {
  {
    // Rows and column titles from an earlier set-up are dropped before new nodes register
    // themselves. The block ends this edit before the next one is opened.
    auto edited = om::edit<ENAV_base>(tag());
    edited->object_to_nodes_.clear();
    edited->column_title_to_index_.clear();
  }
  // The manager has to be stored first: CreateTreeList reaches it through GetTreeManager and uses
  // it without a null check.
  om::edit<ENAV_base>(tag())->tree_manager_ = KXTL_create_tree_manager(*this).tag();
  KXTL_prevent_redraw(CreateTreeList());
  InitializeCallbacks();
  const Tag work_part = CONTEXT_ask_work_part();
  // Needs the tree that CreateTreeList has just stored; without one RefreshNavigator returns at
  // once and no top row is made.
  RefreshNavigator(work_part);
  SetOwningPart(work_part);
  if (const TL_tree_list* tree = GetTreeList()) {
    GetTreeManager()->SetTreeList(*tree);
    GetTreeManager()->SetTitle(Title());
  }
}

const TL_tree_list& ENAV_base::CreateTreeList() const {
  const TL_tree_list& tree = GetTreeManager()->CreateTreeList();
  // Stored before the columns are added, so that GetTreeList finds the tree from here on.
  SetTreeList(&tree);
  tree.SetOptions(kTreeOptions);
  const ENAV_module_root* root = ENAV_ask_module_root();
  int inserted = 0;
  for (const ENAV_column* column :
       root ? root->GetColumnData(GetListType()) : std::vector<const ENAV_column*>{}) {
    if (!column->ask_shown()) continue;
    // Only shown columns are counted, so hidden ones leave no gap. With A shown, B hidden and C
    // shown, A goes in after -1 and C after 0.
    insert_tree_column(tree, *column, inserted - 1);
    ++inserted;
  }
  return tree;
}

// The navigator keeps a tag, not a pointer, and looks the tree up on each call, so callers have to
// be ready for null.
const TL_tree_list* ENAV_base::GetTreeList() const { return om::find<TL_tree_list>(tree_list_); }

void ENAV_base::SetTreeList(const TL_tree_list* tree) const {
  om::edit<ENAV_base>(tag())->tree_list_ = tree ? tree->tag() : kNullTag;
}

const KXTL_tree_list_manager* ENAV_base::GetTreeManager() const {
  return om::find<KXTL_tree_list_manager>(tree_manager_);
}

void ENAV_base::SetOwningPart(Tag part) const {
  if (owning_part_ != part) om::edit<ENAV_base>(tag())->owning_part_ = part;
}

void ENAV_base::SetPscmId(PscmClientId id) const {
  if (pscm_id_ == id) return;
  auto edited = om::edit<ENAV_base>(tag());
  edited->pscm_id_ = id;
  // Only this state's hold on the registration is dropped; it lives on while another image of the
  // navigator shares it. Passing kNoPscmClient, as the clean-up does, takes this path.
  if (client_ && client_->id() != id) edited->client_.reset();
}

ElectricalList ENAV_base::GetListType() const {
  return navigator_type_ == NavigatorType::kComponent ? ElectricalList::kComponents
                                                      : ElectricalList::kConnections;
}

void ENAV_base::SetNavigatorType(NavigatorType type) const {
  if (navigator_type_ != type) om::edit<ENAV_base>(tag())->navigator_type_ = type;
}

// The part it is given only asks for the refresh: the tree always shows the work part.
void ENAV_base::RefreshNavigator(Tag part) const {
  const TL_tree_list* tree = GetTreeList();
  if (part == kNullTag || !tree) return;
  ENAV_forget_device_states();
  const Tag work_part = CONTEXT_ask_work_part();
  const ENAV_node* top = ENAV_ask_root_node(*this);
  // The top row is kept only when its object lies in the work part. A top without an object, or
  // one from another part, is deleted and replaced by a new node for the work part.
  if (top && top->GetVqObject() != kNullTag &&
      PART_ask_part_of_object(top->GetVqObject()) == work_part) {
    UpdateChildrenRecursively(*top);
  } else {
    if (top) tree->DeleteItem(top->GetItem());
    top = ENAV_create_node_for_device(work_part, GetListType());
    if (top) tree->InsertItem(nullptr, TreePosition::kLast, *top);
  }
  // Asked for on each refresh, so a top row that the user has collapsed opens again.
  if (top && top->GetItem()) tree->Expand(top->GetItem(), true);
}

std::vector<const ENAV_node*> ENAV_base::FindReferencingNodes(Tag object) const {
  std::vector<const ENAV_node*> nodes;
  for (const Tag node : object_to_nodes_.rows_of(object)) {
    // Tags whose node can no longer be found are passed over. The result is a list of its own, so
    // a caller may change the map while walking it.
    if (const auto* alive = om::find<ENAV_node>(node)) nodes.push_back(alive);
  }
  return nodes;
}

void ENAV_base::AddToObjectNodeMap(Tag object, const ENAV_node& node) const {
  // Keeps each pair of object and node single, and opens no edit when there is nothing to add.
  if (object_to_nodes_.contains(object, node.tag())) return;
  om::edit<ENAV_base>(tag())->object_to_nodes_.add(object, node.tag());
}

void ENAV_base::RemoveFromObjectNodeMap(Tag object, const ENAV_node& node) const {
  if (!object_to_nodes_.contains(object, node.tag())) return;
  om::edit<ENAV_base>(tag())->object_to_nodes_.remove(object, node.tag());
}

void ENAV_base::UpdateColumns() const {
  const TL_tree_list* tree = GetTreeList();
  const ENAV_module_root* root = ENAV_ask_module_root();
  if (!tree || !root) return;
  // Comes before the columns are rewritten, because the loop below sets each tree column's width
  // from ask_width.
  ENAV_record_column_widths(this);
  const std::vector<const ENAV_column*> columns = root->GetColumnData(GetListType());
  std::vector<const ENAV_column*> shown;
  for (const ENAV_column* column : columns) {
    // Each column first loses its place in the tree; those that are shown get a new one below, and
    // hidden ones stay at -1.
    column->set_tl_column(-1);
    if (column->ask_shown()) shown.push_back(column);
  }
  KXTL_prevent_redraw(*tree);
  const int count = tree->AskColumnCount();
  // Existing tree columns are reused by position. With 5 in the tree and 3 to show, 0 to 2 are
  // rewritten and 3 and 4 hidden; with 2 in the tree and 4 to show, 0 and 1 are rewritten and two
  // more are inserted after 1 and 2.
  const int kept = std::min(count, static_cast<int>(shown.size()));
  for (int index = 0; index < kept; ++index) {
    const ENAV_column& column = *shown[static_cast<std::size_t>(index)];
    tree->SetColumnData(index, {.title = column.ask_title(),
                                .width = column.ask_width(),
                                .type = column.ask_type(),
                                .shown = true,
                                .sortable = true,
                                .compare = compare_cells});
    column.set_tl_column(index);
  }
  for (std::size_t next = static_cast<std::size_t>(kept); next < shown.size(); ++next) {
    insert_tree_column(*tree, *shown[next], static_cast<int>(next) - 1);
  }
  // `count` dates from before the insertions, so this loop runs only when the tree had more
  // columns than are now shown. Surplus columns are hidden, not removed, and a later call can
  // reuse them.
  for (int index = static_cast<int>(shown.size()); index < count; ++index) {
    tree->SetColumnData(index, {.shown = false});
  }
  // A position may now stand for another column, so each row's node has to fill in its cells
  // again.
  for (const TreeItem item : GetAllItems()) {
    if (const auto* node = ENAV_ask_node_of_item(*tree, item)) node->UpdateNode();
  }
}

bool ENAV_base::GetNavigatorVisibility() const {
  const KXTL_tree_list_manager* window = GetTreeManager();
  return window && window->IsVisible();
}

void ENAV_base::SetNavigatorVisibility(bool visible) const {
  if (const KXTL_tree_list_manager* window = GetTreeManager()) window->SetVisibility(visible);
}

void ENAV_base::UpdateChildrenRecursively(const ENAV_node& node) const {
  const ENAV_module_root* root = ENAV_ask_module_root();
  if (!root) return;
  node.UpdateNode();
  // The descent stops at a collapsed row, so the work is limited to the branches that are open.
  if (!ENAV_is_node_expanded(node)) return node.ResetCollapsedNode();
  const TL_tree_list* tree = node.GetTreeList();
  // The tree is used without a check because ENAV_is_node_expanded is true only for a node that
  // has one. The children are made first, so that the loop below also reaches the new ones.
  root->GetRule(node.GetRuleType())
      .CreateChildNodes(node.GetVqObject(), node, node.GetItem(), *tree, 0);
  for (const ENAV_node* child : node.AskChildNodes()) UpdateChildrenRecursively(*child);
}

// The navigator is looked up when the part goes, so that a registration left by an undo finds
// nothing more to do.
void ENAV_base::InitializeCallbacks() const {
  if (part_deleted_) part_deleted_->reset();
  const ElectricalList list = GetListType();
  om::edit<ENAV_base>(tag())->part_deleted_ = std::make_shared<Registration>(
      PART_add_delete_part_cb([list](Tag part) { ENAV_navigator_part_deleted(list, part); }));
}

void ENAV_base::DeleteCallbacks() const {
  // Resets the registration itself, not the shared pointer to it. No edit is needed, and whoever
  // shares the pointer sees the registration ended too.
  if (part_deleted_) part_deleted_->reset();
}

std::vector<TreeItem> ENAV_base::GetAllItems() const {
  std::vector<TreeItem> items;
  const TL_tree_list* tree = GetTreeList();
  if (!tree) return items;
  for (TreeItem item = tree->AskFirstItem(); item; item = tree->AskNextItem(item)) {
    items.push_back(item);
  }
  return items;
}

std::vector<TreeItem> ENAV_base::GetSelectedItems() const {
  const TL_tree_list* tree = GetTreeList();
  return tree ? tree->AskSelectedItems() : std::vector<TreeItem>{};
}

int ENAV_base::GetColumnHashIndex(std::string_view title) const {
  const auto by_title = [](const auto& entry) -> std::string_view { return entry.first; };
  // The list is kept sorted by title, which the binary search relies on; a new title goes in
  // exactly where the search ended.
  const auto found = std::ranges::lower_bound(column_title_to_index_, title, {}, by_title);
  if (found != column_title_to_index_.end() && found->first == title) return found->second;
  // Kept as an offset because the iterator belongs to the list read through this object, while the
  // insertion goes through the edited one.
  const auto at = found - column_title_to_index_.begin();
  auto edited = om::edit<ENAV_base>(tag());
  // Counts up before use, so the first index is 1. "Name" gets 1, then "Length" gets 2 although it
  // is stored ahead of "Name". Clearing the titles leaves the counter alone, so the next title
  // would get 3.
  const int index = ++edited->max_used_column_index_;
  auto& titles = edited->column_title_to_index_;
  titles.emplace(titles.begin() + at, std::string{title}, index);
  return index;
}

void ENAV_base::EmptyColumnTitleToIndexHash() const {
  if (!column_title_to_index_.empty()) om::edit<ENAV_base>(tag())->column_title_to_index_.clear();
}

void ENAV_base::links(om::Links& links) {
  KXTL_tree_list_application::links(links);
  links.uses(tree_manager_);
  links.uses(tree_list_);
  links.uses(owning_part_);
}

const ENAV_node* ENAV_ask_node_of_item(const TL_tree_list& tree, TreeItem item) {
  // Gives null when the row's node is of another type, which callers check before using it.
  return dynamic_cast<const ENAV_node*>(&tree.AskNode(item));
}

bool ENAV_is_node_expanded(const ENAV_node& node) {
  const TL_tree_list* tree = node.GetTreeList();
  return tree && node.GetItem() && tree->AskItemState(node.GetItem(), kItemExpanded) != 0;
}

}  // namespace KXS

std::optional<KXS::ElectricalList> ENAV_ask_navigator_list_type(const om::Object* object) {
  // A null object fails both casts and so ends in nullopt, like an object that is no navigator.
  if (dynamic_cast<const KXS::ENAV_component_nav*>(object)) return KXS::ElectricalList::kComponents;
  if (dynamic_cast<const KXS::ENAV_connection_nav*>(object)) {
    return KXS::ElectricalList::kConnections;
  }
  return std::nullopt;
}

const KXS::ENAV_node* ENAV_ask_root_node(const KXS::ENAV_base& navigator) {
  const KXS::TL_tree_list* tree = navigator.GetTreeList();
  // The root is simply the first row of the tree; with no tree or no rows the answer is null, and
  // RefreshNavigator then builds a new top.
  const TreeItem top = tree ? tree->AskFirstItem() : nullptr;
  return top ? KXS::ENAV_ask_node_of_item(*tree, top) : nullptr;
}
