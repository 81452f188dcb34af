// The navigator bases: columns, nodes that know their rows, rules, and saved tree states.
#include <algorithm>
#include <unordered_set>

#include "host/system/classes.h"
#include "ui/navigators.h"

namespace KXS {
namespace {

const OM::ClassRegistrant kClasses[] = {
    OM::ClassRegistrant{{.name = "KXS::OM::Object"}},
    OM::ClassRegistrant{{.name = "KXS::OM::MethodicObject", .base = "KXS::OM::Object"}},
    OM::ClassRegistrant{{.name = "KXS::OM::StorableObject", .base = "KXS::OM::Object"}},
    OM::ClassRegistrant{{.name = "KXS::OM::TaggedObject", .base = "KXS::OM::Object"}},
    OM::ClassRegistrant{
        {.name = "KXS::TL_tree_list_application", .base = "KXS::OM::MethodicObject"}},
    OM::ClassRegistrant{
        {.name = "KXS::KXTL_tree_list_application", .base = "KXS::TL_tree_list_application"}},
    OM::ClassRegistrant{{.name = "KXS::TL_tree_list_item", .base = "KXS::OM::MethodicObject"}},
    OM::ClassRegistrant{{.name = "KXS::KXTL_node", .base = "KXS::TL_tree_list_item"}},
    OM::ClassRegistrant{{.name = "KXS::NAV_node", .base = "KXS::KXTL_node"}},
    OM::ClassRegistrant{{.name = "KXS::NAV_shared_node", .base = "KXS::NAV_node"}},
    OM::ClassRegistrant{{.name = "KXS::NAV_module_root", .base = "KXS::OM::StorableObject"}},
    OM::ClassRegistrant{{.name = "KXS::NAV_column", .base = "KXS::OM::TaggedObject"}},
    OM::ClassRegistrant{{.name = "KXS::NAV_rules", .base = "KXS::OM::TaggedObject"}},
};

}  // namespace

// Columns

void NAV_column::set_type(int type) const { om::edit<NAV_column>(tag())->type_ = type; }
void NAV_column::set_title(std::string_view title) const {
  om::edit<NAV_column>(tag())->title_ = title;
}
void NAV_column::set_width(int width) const { om::edit<NAV_column>(tag())->width_ = width; }
void NAV_column::set_sortable(bool sortable) const {
  om::edit<NAV_column>(tag())->sortable_ = sortable;
}
void NAV_column::set_shown(bool shown) const { om::edit<NAV_column>(tag())->shown_ = shown; }
void NAV_column::set_can_be_first(bool can_be_first) const {
  om::edit<NAV_column>(tag())->can_be_first_ = can_be_first;
}
void NAV_column::set_attribute(bool attribute) const {
  om::edit<NAV_column>(tag())->attribute_ = attribute;
}
void NAV_column::set_user_specified(bool user_specified) const {
  om::edit<NAV_column>(tag())->user_specified_ = user_specified;
}
void NAV_column::set_tl_column(int column) const {
  if (tl_column_ != column) om::edit<NAV_column>(tag())->tl_column_ = column;
}

// Nodes

const TL_tree_list* NAV_node::GetTreeList() const {
  return item_ ? om::find<TL_tree_list>(tree_list_) : nullptr;
}

const NAV_node* NAV_node::GetParentNode() const {
  const TL_tree_list* tree = GetTreeList();
  const TreeItem parent = tree ? tree->AskParent(item_) : nullptr;
  return parent ? dynamic_cast<const NAV_node*>(&tree->AskNode(parent)) : nullptr;
}

const NAV_node* NAV_node::GetChildNode(ChildQuery query) const {
  const TL_tree_list* tree = GetTreeList();
  const TreeItem child = tree ? tree->AskFirstChild(item_, query) : nullptr;
  return child ? dynamic_cast<const NAV_node*>(&tree->AskNode(child)) : nullptr;
}

const NAV_node* NAV_node::GetNextNode() const {
  const TL_tree_list* tree = GetTreeList();
  const TreeItem next = tree ? tree->AskNextSibling(item_) : nullptr;
  return next ? dynamic_cast<const NAV_node*>(&tree->AskNode(next)) : nullptr;
}

void NAV_node::OnInsertIntoTree(const TL_tree_list& tree, TreeItem item) const {
  const auto node = om::edit<NAV_node>(tag());
  node->tree_list_ = tree.tag();
  node->item_ = item;
}

void NAV_node::OnRemoveFromTree(const TL_tree_list&, TreeItem) const { reset_tree_references(); }

void NAV_node::reset_tree_references() const {
  if (tree_list_ == kNullTag && !item_) return;
  const auto node = om::edit<NAV_node>(tag());
  node->tree_list_ = kNullTag;
  node->item_ = nullptr;
}

bool NAV_node::IsValidDropSite(const TL_tree_list&, TreeCell,
                               const TL_tree_list_item& dragged) const {
  const auto* node = dynamic_cast<const NAV_node*>(&dragged);
  return node && kxIsDropValid(*node) == kDropAccepted;
}

void NAV_node::OnDrop(const TL_tree_list& tree, TreeCell dragged, TreeCell target) const {
  if (const auto* node = dynamic_cast<const NAV_node*>(&tree.AskNode(dragged.item))) {
    kxReceiveDrop(*node, tree, dragged, target);
  }
}

void NAV_shared_node::SetLocation(int location) const {
  if (location_ != location) om::edit<NAV_shared_node>(tag())->location_ = location;
}

// Rules

void NAV_rules::InitCreate(const NAV_module_root& root) const {
  om::edit<NAV_rules>(tag())->module_root_ = root.tag();
}

void NAV_record_column_width(const TL_tree_list& tree, const NAV_column& column) {
  if (const auto width = tree.AskColumnData(column.ask_tl_column()).width) {
    if (*width != column.ask_width()) column.set_width(*width);
  }
}

}  // namespace KXS

// Saved tree states

namespace KXS::UITools {
namespace {

struct StoredTreeListState : om::Stored<StoredTreeListState, TreeListState> {
  Tags expanded;  // the objects of expanded rows, those above first
  Tags selected;

  void links(om::Links& links) override {
    links.uses(expanded);
    links.uses(selected);
  }
};

struct StoredPerPartState : om::Stored<StoredPerPartState, PerPartTreeListState> {
  struct Entry {
    Tag part = kNullTag;
    Tag state = kNullTag;
  };
  std::vector<Entry> entries;

  void links(om::Links& links) override {
    for (Entry& entry : entries) {
      links.uses(entry.part);
      links.owns(entry.state);
    }
  }
};

Tag object_of(const TL_tree_list& tree, TreeItem row) {
  const auto* node = dynamic_cast<const NAV_shared_node*>(&tree.AskNode(row));
  return node ? node->AskObject() : kNullTag;
}

using Objects = std::unordered_set<Tag>;

bool contains(const Objects& objects, Tag object) {
  return object != kNullTag && objects.contains(object);
}

}  // namespace

const TreeListState& TreeListStateFactory::CreateObject(const TL_tree_list& tree) {
  StoredTreeListState state;
  for (TreeItem row = tree.AskFirstItem(); row; row = tree.AskNextItem(row)) {
    const Tag object = object_of(tree, row);
    if (object == kNullTag) continue;
    if (tree.IsExpanded(row)) state.expanded.push_back(object);
    if (tree.IsSelected(row)) state.selected.push_back(object);
  }
  return om::read<StoredTreeListState>(om::create(kNullTag, std::move(state)));
}

// The walk goes into the children that each expansion makes. Every row of an expanded tree may
// be in the state, so it is looked up in sets.
void TreeListState::ApplyTo(const TL_tree_list& tree) const {
  const auto& state = om::read<StoredTreeListState>(tag());
  const Objects expanded{state.expanded.begin(), state.expanded.end()};
  const Objects selected{state.selected.begin(), state.selected.end()};
  for (TreeItem row = tree.AskFirstItem(); row; row = tree.AskNextItem(row)) {
    const Tag object = object_of(tree, row);
    if (contains(expanded, object)) tree.Expand(row, true);
    if (tree.IsItemAlive(row) && contains(selected, object)) tree.Select(row, true);
    if (!tree.IsItemAlive(row)) break;
  }
}

const PerPartTreeListState& PerPartTreeListStateFactory::Create() {
  return om::read<StoredPerPartState>(om::create(kNullTag, StoredPerPartState{}));
}

void PerPartTreeListState::StoreStateForPart(Tag part, const TreeListState& state) const {
  DeleteStateForPart(part);
  om::edit<StoredPerPartState>(tag())->entries.push_back({part, state.tag()});
}

const TreeListState* PerPartTreeListState::RetrieveStateForPart(Tag part) const {
  for (const auto& entry : om::read<StoredPerPartState>(tag()).entries) {
    if (entry.part == part && part != kNullTag) return om::find<TreeListState>(entry.state);
  }
  return nullptr;
}

void PerPartTreeListState::DeleteStateForPart(Tag part) const {
  const auto& entries = om::read<StoredPerPartState>(tag()).entries;
  const auto found = std::ranges::find(entries, part, &StoredPerPartState::Entry::part);
  if (found == entries.end() || part == kNullTag) return;
  const Tag state = found->state;
  std::erase_if(om::edit<StoredPerPartState>(tag())->entries,
                [part](const auto& entry) { return entry.part == part; });
  om::destroy(state);
}

}  // namespace KXS::UITools
