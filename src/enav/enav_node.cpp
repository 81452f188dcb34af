// The electrical navigators' node: the texts of its columns, its row's life in the tree, its
// children through the rule of its kind, and the icons that both navigators share.
#include "enav/enav_node.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "enav/enav.h"
#include "enav/enav_device_states.h"
#include "enav/enav_node_classes.h"
#include "host/part/context.h"
#include "host/routing/characteristics.h"
#include "host/system/errors.h"
#include "host/system/text.h"

namespace KXS {
namespace {

using Routing::Electrical::DeviceClass;
using Routing::Electrical::IsDeviceOfClass;
using Routing::Electrical::IsSingleDevice;

// Title of the one column whose text UpdateNodeValuesFromCharx does not take from the device's
// characteristics: it shows the name of the harness above the row. The title is matched through
// its synonyms, not by plain comparison.
constexpr std::string_view kFabricationTitle = "fabrication";

// The state images that a node draws, by the device state that they show.
struct StateIcon {
  DeviceState state;
  std::string_view name;
};
// GetStateIconName scans this from the top, so the earlier entry wins if two states have the same
// image number. States may share a picture, as the three with "checkgreen" do. A state missing
// here is drawn with kNoStateIcon unless its image number equals that of a listed one.
constexpr StateIcon kStateIcons[] = {
    {DeviceState::kRoutedAtPins, "rt_checkgreen_pin"},
    {DeviceState::kRoutedAtComponents, "rt_checkgreen_comp"},
    {DeviceState::kRoutedMixed, "rt_checkgreen_mixed"},
    {DeviceState::kRealised, "checkgreen"},
    {DeviceState::kConnectionMembersDone, "checkgreen"},
    {DeviceState::kComponentMembersDone, "checkgreen"},
    {DeviceState::kRoutedPartially, "checkbox_dimcheck"},
    {DeviceState::kPlaced, "checkbox_dimcheck"},
    {DeviceState::kExternallyRouted, "rt_greencheck_ecad"},
    {DeviceState::kOrphanSplice, "questionmark"},
};
constexpr std::string_view kNoStateIcon = "none";

// "%f" writes six decimals whatever the value, so 2.5 becomes "2.500000" and 1e-9 becomes
// "0.000000".
std::string formatted_real(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

// Integers and reals are formatted here; a value of any other type is read through GetString.
std::string charx_text(const CharxValue& value) {
  switch (value.GetType()) {
    case CharxType::kInteger:
      return std::to_string(value.GetInteger());
    case CharxType::kReal:
      return formatted_real(value.GetReal());
    default:
      return value.GetString();
  }
}

// The first value at or after the column index.
template <class Values>
auto find_column_value(Values& values, int index) {
  // Needs values sorted by index. The result may be the end or an entry with a higher index, so
  // callers must still compare the index: with 2, 5 and 9 stored, 5 finds its own entry, 6 finds
  // that of 9, and 10 finds the end.
  return std::ranges::lower_bound(values, index, {}, &Values::value_type::first);
}

// Ancestors that are no harness leave the text empty; the nearest harness gives its name.
std::optional<std::string> nearest_harness_name(const ENAV_node& node) {
  // Unset and empty mean different things to the caller: unset, for a node without a parent node,
  // stores no value, while empty, for parents that are no harness, stores an empty one.
  std::optional<std::string> text;
  // The walk starts at the parent, so a harness row does not show its own name here. It ends at
  // the first parent that is no ENAV_node.
  for (const auto* parent = dynamic_cast<const ENAV_node*>(node.GetParentNode()); parent;
       parent = dynamic_cast<const ENAV_node*>(parent->GetParentNode())) {
    if (IsDeviceOfClass(parent->GetVqObject(), DeviceClass::kHarness)) {
      return ELEC_ask_device_name(parent->GetVqObject());
    }
    text = std::string{};
  }
  return text;
}

// Harnesses, systems, cables and shields hold other devices.
bool is_container_device(Tag device) {
  return IsDeviceOfClass(device, DeviceClass::kHarness) ||
         IsDeviceOfClass(device, DeviceClass::kCable);
}

// The devices below `device` that the list shows, containers searched through.
void collect_child_devices(Tag device, ElectricalList list, std::set<Tag>& devices) {
  // Each level of the recursion catches for itself: a failure below one container is reported and
  // ends the search of that container, while its siblings are still searched and the devices found
  // so far are kept.
  try {
    for (const Tag child : ELEC_find_display_handle_children(device, list)) {
      // A device already in the set is neither added nor searched again, which also ends the
      // recursion if containers hold each other in a circle.
      if (!devices.insert(child).second) continue;
      if (is_container_device(child)) collect_child_devices(child, list, devices);
    }
  } catch (const std::exception& caught) {
    Error::Severe::Convert(caught).Report();
  }
}

// Covers `first`, its later siblings and the rows below them, each row before its children. A null
// `first` does nothing, and rows that no expansion has made yet are not reached.
void select_item_subtrees(const TL_tree_list& tree, TreeItem first, bool select) {
  for (TreeItem item = first; item; item = tree.AskNextSibling(item)) {
    tree.Select(item, select);
    select_item_subtrees(tree, tree.AskFirstChild(item), select);
  }
}

}  // namespace

namespace {
// A static inside the function is built on first use, so registering works even during the
// start-up of other static objects. There is one callback for all nodes.
std::function<void(Tag)>& selected_connector_callback() {
  static std::function<void(Tag)> callback;
  return callback;
}
std::function<void(Tag)>& selected_connection_callback() {
  static std::function<void(Tag)> callback;
  return callback;
}
}  // namespace

// Replaces the callback registered before; an empty function switches the notification off.
void ENAV_node::RegisterSelectedConnectorCb(std::function<void(Tag)> callback) {
  selected_connector_callback() = std::move(callback);
}

void ENAV_node::RegisterSelectedConnectionCb(std::function<void(Tag)> callback) {
  selected_connection_callback() = std::move(callback);
}

void ENAV_node::tell_selected_connector(Tag connector) {
  // Calling an empty std::function throws, so the callback is tested first.
  if (selected_connector_callback()) selected_connector_callback()(connector);
}

void ENAV_node::tell_selected_connection(Tag connection) {
  if (selected_connection_callback()) selected_connection_callback()(connection);
}

// Clears the column texts and the tree references along with setting the object, so that nothing
// from an earlier use of the node shows in its new row.
void ENAV_node::init_object(Tag object) const {
  auto edited = om::edit<ENAV_node>(tag());
  edited->vq_object_ = object;
  edited->column_index_to_value_.clear();
  reset_tree_references();
  SetLocation(0);
}

void ENAV_node::CleanUp() const {
  // Opening an edit just to clear an empty list would be wasted work, so that case is left alone.
  if (!column_index_to_value_.empty()) om::edit<ENAV_node>(tag())->column_index_to_value_.clear();
}

// Null without a module root; ItemHasChildren then answers no and OnExpand makes nothing.
const NAV_rules* ENAV_node::AskRules() const {
  const ENAV_module_root* root = ENAV_ask_module_root();
  return root ? &root->GetRule(GetRuleType()) : nullptr;
}

// The navigator is found through the tree that holds the row. Outside a tree this is null, and the
// column methods below then store and find nothing.
const ENAV_base* ENAV_node::GetNavigator() const {
  const TL_tree_list* tree = GetTreeList();
  return tree ? dynamic_cast<const ENAV_base*>(tree->AskApplication()) : nullptr;
}

// Column values

void ENAV_node::InsertIntoColumnIndexToValueHash(std::string_view key,
                                                 std::string_view value) const {
  const ENAV_base* navigator = GetNavigator();
  if (!navigator) return;
  const int index = navigator->GetColumnHashIndex(key);
  const auto found = find_column_value(column_index_to_value_, index);
  // An unchanged text returns before the edit is opened.
  if (found != column_index_to_value_.end() && found->first == index && found->second == value) {
    return;
  }
  auto edited = om::edit<ENAV_node>(tag());
  ColumnValues& values = edited->column_index_to_value_;
  // `found` belongs to the const list read before the edit; the place is searched again so that it
  // is a writable position in the edited list.
  const auto place = find_column_value(values, index);
  if (place != values.end() && place->first == index) {
    place->second = std::string{value};
  } else {
    // Inserting at the lower bound keeps the order that the searches rely on: with 2 and 5 stored,
    // 4 goes in front of 5.
    values.emplace(place, index, std::string{value});
  }
}

void ENAV_node::RemoveFromColumnIndexToValueHash(std::string_view key) const {
  const ENAV_base* navigator = GetNavigator();
  if (!navigator) return;
  const int index = navigator->GetColumnHashIndex(key);
  const auto found = find_column_value(column_index_to_value_, index);
  if (found == column_index_to_value_.end() || found->first != index) return;
  auto edited = om::edit<ENAV_node>(tag());
  ColumnValues& values = edited->column_index_to_value_;
  values.erase(find_column_value(values, index));
}

void ENAV_node::EmptyColumnIndexToValueHash() const { CleanUp(); }

std::optional<std::string> ENAV_node::LookupColumnIndexToValueHash(std::string_view key) const {
  const ENAV_base* navigator = GetNavigator();
  if (!navigator) return std::nullopt;
  const int index = navigator->GetColumnHashIndex(key);
  const auto found = find_column_value(column_index_to_value_, index);
  if (found == column_index_to_value_.end() || found->first != index) return std::nullopt;
  return found->second;
}

// Builds the whole list anew, so texts put in by InsertIntoColumnIndexToValueHash are lost unless
// the characteristics bring them again.
void ENAV_node::UpdateNodeValuesFromCharx(const CharxMap& characteristics) const {
  const ENAV_base* navigator = GetNavigator();
  if (!navigator) return;
  ColumnValues values;
  values.reserve(characteristics.size());
  for (const auto& [title, value] : characteristics) {
    const int index = navigator->GetColumnHashIndex(title);
    if (ROUTE_SynonymMatchCharxTitle(title, kFabricationTitle)) {
      // A row at the top stores nothing, which shows as an empty cell all the same.
      if (auto name = nearest_harness_name(*this)) values.emplace_back(index, std::move(*name));
    } else {
      values.emplace_back(index, charx_text(value));
    }
  }
  // Each title has an index of its own, so that no two values share one.
  std::ranges::sort(values, {}, &ColumnValues::value_type::first);
  // Both lists are sorted by index, so plain comparison tells whether anything changed, and an
  // unchanged row is not edited.
  if (values != column_index_to_value_) {
    om::edit<ENAV_node>(tag())->column_index_to_value_ = std::move(values);
  }
}

std::string ENAV_node::GetLabel(const ENAV_column& column) const {
  return LookupColumnIndexToValueHash(column.GetPropertyName()).value_or(std::string{});
}

void ENAV_node::SetLabel(const ENAV_column& column) const {
  const TL_tree_list* tree = GetTreeList();
  // A negative tree column means the column has no cell to write to.
  if (!tree || !GetItem() || column.ask_tl_column() < 0) return;
  const TreeCell cell{GetItem(), column.ask_tl_column()};
  const std::string text = GetLabel(column);
  if (tree->AskText(cell) != text) tree->SetText(cell, text);
}

// The row

void ENAV_node::UpdateNode() const {
  const ENAV_base* navigator = GetNavigator();
  const ENAV_module_root* root = ENAV_ask_module_root();
  if (!navigator || !root) return;
  const ElectricalList list = navigator->GetListType();
  // The work part's row, and a row whose object is no single device, keep the texts they already
  // have. This step comes before the SetLabel loop, which reads the stored texts.
  if (!dynamic_cast<const ENAV_wrk_prt_node_conn*>(this) && IsSingleDevice(vq_object_)) {
    UpdateNodeValuesFromCharx(ELEC_FlattenHandleProperties(vq_object_));
  }
  UpdateIcon();
  UpdateStateIcon();
  try {
    for (const ENAV_column* column : root->GetColumnData(list)) {
      if (column->ask_shown()) SetLabel(*column);
    }
  } catch (const std::exception& caught) {
    Error::Severe::Convert(caught).Report();
  }
}

void ENAV_node::UpdateIcon() const {
  const TL_tree_list* tree = GetTreeList();
  if (tree && GetItem()) tree->SetIcon(GetItem(), "");
}

void ENAV_node::UpdateStateIcon() const {}

// Fills the one new cell from the stored texts, without reading the device again.
void ENAV_node::OnInsertColumn(const TL_tree_list&, TreeItem, int column) const {
  const ENAV_base* navigator = GetNavigator();
  const ENAV_module_root* root = ENAV_ask_module_root();
  if (!navigator || !root) return;
  try {
    for (const ENAV_column* candidate : root->GetColumnData(navigator->GetListType())) {
      if (candidate->ask_tl_column() == column) {
        SetLabel(*candidate);
        break;
      }
    }
  } catch (const std::exception& caught) {
    Error::Severe::Convert(caught).Report();
  }
}

// The base class runs first because UpdateNode finds its navigator through the tree and would
// otherwise do nothing.
void ENAV_node::OnInsertIntoTree(const TL_tree_list& tree, TreeItem item) const {
  NAV_shared_node::OnInsertIntoTree(tree, item);
  UpdateNode();
  if (const ENAV_base* navigator = GetNavigator()) navigator->AddToObjectNodeMap(vq_object_, *this);
}

void ENAV_node::OnRemoveFromTree(const TL_tree_list& tree, TreeItem item) const {
  // Fetched before the base class takes the node out of the tree, since the map entry still has to
  // be removed afterwards.
  const ENAV_base* navigator = GetNavigator();
  // A selected row is deselected while it is still in the tree, so that OnSelected can reach the
  // navigator and take back the highlighting. Without a work part this is skipped.
  if (CONTEXT_ask_work_part() != kNullTag && IsNodeSelected()) {
    OnSelected(tree, {item, 0}, false);
  }
  NAV_shared_node::OnRemoveFromTree(tree, item);
  if (navigator) navigator->RemoveFromObjectNodeMap(vq_object_, *this);
  // Must stay last: the node is gone after it. Code that may delete rows should therefore keep
  // tags, not node pointers, across the call.
  om::destroy(tag());
}

bool ENAV_node::ItemHasChildren(const TL_tree_list&, TreeItem) const {
  const NAV_rules* rules = AskRules();
  return rules && rules->HasChildren(vq_object_, *this, 0);
}

void ENAV_node::OnExpand(const TL_tree_list& tree, TreeItem item) const {
  if (const NAV_rules* rules = AskRules())
    rules->CreateChildNodes(vq_object_, *this, item, tree, 0);
}

// Lists the rows that exist, so a row never expanded gives none even if its rule would make some.
std::vector<const ENAV_node*> ENAV_node::AskChildNodes() const {
  std::vector<const ENAV_node*> children;
  const TL_tree_list* tree = GetTreeList();
  if (!tree || !GetItem()) return children;
  for (TreeItem child = tree->AskFirstChild(GetItem()); child;
       child = tree->AskNextSibling(child)) {
    if (const auto* node = ENAV_ask_node_of_item(*tree, child)) children.push_back(node);
  }
  return children;
}

void ENAV_node::ResetCollapsedNode() const {
  const TL_tree_list* tree = GetTreeList();
  // An expanded row is left as it is; its children are on view.
  if (!tree || !GetItem() || tree->AskItemState(GetItem(), kItemExpanded) != 0) return;
  while (const TreeItem child = tree->AskFirstChild(GetItem())) tree->DeleteItem(child);
  // Without clearing this flag the tree would take the row as already filled and not ask for its
  // children again.
  tree->SetItemState(GetItem(), kItemExpandedBefore, 0);
  // With its children deleted the row needs its expansion mark set again, if the rule still finds
  // any.
  if (ItemHasChildren(*tree, GetItem())) tree->SetItemHasChildren(GetItem(), true);
}

void ENAV_node::SelectAllChildrenNodes(const TL_tree_list& tree, bool select) const {
  if (GetItem()) select_item_subtrees(tree, tree.AskFirstChild(GetItem()), select);
}

// The work part's row gives the root devices of the part without going into them. Other rows give
// what lies below their device, containers searched through, without duplicates and in order of
// tag. The row's own device is not added; OnStateChange does that where it is wanted.
Tags ENAV_node::GetChildrenSingleDevices() const {
  const ENAV_base* navigator = GetNavigator();
  if (!navigator) return {};
  const ElectricalList list = navigator->GetListType();
  if (dynamic_cast<const ENAV_wrk_prt_node_conn*>(this)) {
    return ELEC_ask_root_devices(ELEC_get_data_root_p(CONTEXT_ask_work_part()), list);
  }
  if (!IsSingleDevice(vq_object_)) return {};
  std::set<Tag> devices;
  collect_child_devices(vq_object_, list, devices);
  return {devices.begin(), devices.end()};
}

// What the tree asks

std::string ENAV_node::GetIcon(const TL_tree_list&, std::string_view name) const {
  const ENAV_base* navigator = GetNavigator();
  const KXTL_tree_list_manager* window = navigator ? navigator->GetTreeManager() : nullptr;
  return window ? window->GetIcon(name) : std::string{};
}

std::string ENAV_node::GetStateIconName(unsigned state) const {
  for (const StateIcon& icon : kStateIcons) {
    // `state` is the tree's image number, so each entry's state is converted before it is
    // compared.
    if (state_image(icon.state) == state) return std::string{icon.name};
  }
  return std::string{kNoStateIcon};
}

std::string ENAV_node::GetTooltipText(const TL_tree_list& tree, TreeCell cell) const {
  // The hint is given in the first column alone, and just for a row that currently shows the
  // orphan splice image.
  if (cell.column != 0 || !cell.item ||
      tree.AskStateImage(cell.item) != state_image(DeviceState::kOrphanSplice)) {
    return {};
  }
  return System::L10N::Localize(
      "SpliceOrphanId", "Referenced objects have been deleted or suppressed.", "DeviceIdColumn");
}

bool ENAV_node::OnBeginLabelEdit(const TL_tree_list&, TreeCell) const { return false; }

void ENAV_node::links(om::Links& links) {
  NAV_shared_node::links(links);
  links.uses(vq_object_);
}

}  // namespace KXS
