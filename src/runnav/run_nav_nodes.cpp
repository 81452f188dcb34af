// The run navigator's kinds of node: their item and spool sets, factories and cells.
#include <map>

#include "host/geometry/update.h"
#include "host/part/assembly.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/characteristics.h"
#include "host/routing/control_points.h"
#include "host/routing/ports.h"
#include "host/routing/run_compare.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/text.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_menu.h"
#include "runnav/run_nav_registry.h"
#include "runnav/run_nav_run_commands.h"
#include "runnav/run_nav_selection.h"

namespace KXS {
namespace {

// The node is created empty and gets its object in a second step. Factories whose nodes have
// further fields set them afterwards, before handing the node out.
template <class Node>
const Node& make_node(Tag object) {
  const auto& node = om::read<Node>(om::create(kNullTag, Node{}));
  node.init_object(object);
  return node;
}

template <class Rules>
const Rules& make_rules(const RUN_NAV_module_root& root) {
  const auto& rules = om::read<Rules>(om::create(kNullTag, Rules{}));
  // The rules are handed to the caller only after they have been initialised with the root.
  rules.InitCreate(root);
  return rules;
}

const RUN_NAV_item_set& make_item_set() {
  return om::read<RUN_NAV_item_set>(om::create(kNullTag, RUN_NAV_item_set{}));
}

bool is_item_column(const NAV_column& column) { return column.ask_type() == kItemColumn; }

constexpr char kSpecification[] = "SPECIFICATION";
constexpr char kRunId[] = "run_id";

std::string text_attribute(Tag object, std::string_view title) {
  const auto value = Routing::AttributesManager::GetAttribute(object, title);
  // A missing attribute reads as an empty cell and is no error.
  return value ? value->GetString() : std::string{};
}

// The component's reference id in its run; under an item set, a component without one shows its
// "run_id".
std::string component_item_cell(const RUN_NAV_node& node) {
  const Tag component = node.AskObject();
  const auto reference = ROUTE_run_ask_item_ref_id(component);
  // A reference that is there but empty counts as none, so the "run_id" can still take its place.
  if (reference && !reference->empty()) return *reference;
  const RUN_NAV_node* parent = node.ask_parent_node();
  // A row without a parent gives a null pointer, which the cast passes through as null, so it
  // takes the same path as a row under another kind of node.
  if (dynamic_cast<const RUN_NAV_item_set_node*>(parent) != nullptr) {
    return text_attribute(component, kRunId);
  }
  return reference.value_or("");
}

// What a "Run Position" column reads under a run without an id: a component the title as it
// stands, a stock the bare prefix.
enum class WithoutRunId { kKeepTitle, kBarePrefix };

// The column's attribute on the item; "Run Position" stands for the position in the run above.
std::string item_attribute_cell(const RUN_NAV_node& node, const NAV_column& column,
                                WithoutRunId without_id) {
  std::string title = column.ask_title();
  // The title is compared without regard to case. Under a run with the id "7" the attribute looked
  // up is the prefix followed by "7", so an item can hold a separate position for each run.
  if (equals_ignoring_case(title, charx_title::kRunPosition)) {
    const RUN_NAV_run_node* run = RUN_NAV_ask_owning_run_node(node);
    const std::string id = run ? Routing::GetRunId(run->AskObject()) : std::string{};
    // An empty id also results when there is no run above. The stock then looks up the bare
    // prefix, while the component keeps the column's title.
    if (!id.empty() || without_id == WithoutRunId::kBarePrefix) {
      title = charx_title::kRunPositionPrefix + id;
    }
  }
  const auto value = ROUTE_FindCharxByTitle(node.AskObject(), title);
  return value ? value->GetString() : std::string{};
}

// An empty result means that the object is in no spool; build_item_sets() sorts by this.
std::string spool_id_of(Tag object) {
  const auto value = Routing::AttributesManager::GetAttribute(object, "SPOOL_ID");
  return value ? ROUTE_GetCharxValueStr(*value) : std::string{};
}

void fill(const RUN_NAV_item_set& set, const Tags& items) {
  // The set is emptied and filled anew in the order of the items. An item with no object to show
  // is dropped, and two items that show the same object make one entry, since add_object() refuses
  // a second.
  set.clear_objects();
  for (const Tag item : items) {
    if (const Tag shown = RUN_NAV_item_display_object(item)) set.add_object(shown);
  }
}

}  // namespace

// Item sets and spool sets

bool RUN_NAV_item_set::contains(Tag object) const {
  return std::ranges::find(objects_, object) != objects_.end();
}

void RUN_NAV_item_set::add_object(Tag object) const {
  // Tested before the edit, so that a repeated add changes nothing. The list keeps the order of
  // the first adding.
  if (!contains(object)) om::edit<RUN_NAV_item_set>(tag())->objects_.push_back(object);
}

void RUN_NAV_item_set::remove_object(Tag object) const {
  // An object that is not in the set opens no edit, so callers may try sets that do not hold it.
  if (contains(object)) std::erase(om::edit<RUN_NAV_item_set>(tag())->objects_, object);
}

void RUN_NAV_item_set::clear_objects() const {
  if (!objects_.empty()) om::edit<RUN_NAV_item_set>(tag())->objects_.clear();
}

void RUN_NAV_item_set::set_objects(Tags objects) const {
  // Equal lists, in the same order, open no edit. Repeats are not filtered here as in
  // add_object(), so the caller has to pass distinct objects.
  if (objects_ != objects) om::edit<RUN_NAV_item_set>(tag())->objects_ = std::move(objects);
}

void RUN_NAV_spool_set::init_object(std::string_view spool_id) const {
  om::edit<RUN_NAV_spool_set>(tag())->spool_id_ = spool_id;
}

void RUN_NAV_spool_set::add_object(Tag object) const {
  if (std::ranges::find(objects_, object) == objects_.end()) {
    om::edit<RUN_NAV_spool_set>(tag())->objects_.push_back(object);
  }
}

void RUN_NAV_spool_set::remove_object(Tag object) const {
  std::erase(om::edit<RUN_NAV_spool_set>(tag())->objects_, object);
}

void RUN_NAV_spool_set::clear_objects() const {
  if (!objects_.empty()) om::edit<RUN_NAV_spool_set>(tag())->objects_.clear();
}

void RUN_NAV_spool_set::set_objects(Tags objects) const {
  if (objects_ != objects) om::edit<RUN_NAV_spool_set>(tag())->objects_ = std::move(objects);
}

// The set is created with the work part, while nodes, rules and item sets are created with a null
// tag. It starts with an id and no objects; build_item_sets() fills it.
const RUN_NAV_spool_set& RUN_NAV_spool_setFactory::object(std::string_view spool_id) {
  const auto& set =
      om::read<RUN_NAV_spool_set>(om::create(CONTEXT_ask_work_part(), RUN_NAV_spool_set{}));
  set.init_object(spool_id);
  return set;
}

// Factories

const RUN_NAV_routing_node& RUN_NAV_routing_nodeFactory::object(Tag routing) {
  return make_node<RUN_NAV_routing_node>(routing);
}

const RUN_NAV_run_node& RUN_NAV_run_nodeFactory::object(Tag run) {
  // All four sets are made along with the node, because the methods below read them without asking
  // whether they exist. They are empty until build_item_sets() runs.
  const auto& node = make_node<RUN_NAV_run_node>(run);
  auto edit = om::edit<RUN_NAV_run_node>(node.tag());
  edit->from_items_ = make_item_set().tag();
  edit->to_items_ = make_item_set().tag();
  edit->member_items_ = make_item_set().tag();
  edit->spool_items_ = make_item_set().tag();
  return node;
}

const RUN_NAV_item_set_node& RUN_NAV_item_set_nodeFactory::object(Tag item_set,
                                                                  RUN_NAV_item_set_types_e type) {
  // The node's object is the item set itself. The type says which end of the run it stands for,
  // and the row's label depends on it.
  const auto& node = make_node<RUN_NAV_item_set_node>(item_set);
  om::edit<RUN_NAV_item_set_node>(node.tag())->item_set_type_ = type;
  return node;
}

const RUN_NAV_comp_item_node& RUN_NAV_comp_item_nodeFactory::object(Tag occurrence) {
  return make_node<RUN_NAV_comp_item_node>(occurrence);
}
const RUN_NAV_stock_item_node& RUN_NAV_stock_item_nodeFactory::object(Tag stock) {
  return make_node<RUN_NAV_stock_item_node>(stock);
}
const RUN_NAV_run_item_node& RUN_NAV_run_item_nodeFactory::object(Tag control_point) {
  return make_node<RUN_NAV_run_item_node>(control_point);
}
const RUN_NAV_stub_item_node& RUN_NAV_stub_item_nodeFactory::object(Tag stub_item) {
  return make_node<RUN_NAV_stub_item_node>(stub_item);
}
const RUN_NAV_xform_item_node& RUN_NAV_xform_item_nodeFactory::object(Tag context) {
  return make_node<RUN_NAV_xform_item_node>(context);
}
const RUN_NAV_spool_item_node& RUN_NAV_spool_item_nodeFactory::object(Tag spool_set) {
  return make_node<RUN_NAV_spool_item_node>(spool_set);
}

const RUN_NAV_routing_node_rules& RUN_NAV_routing_node_rulesFactory::Create(
    const RUN_NAV_module_root& root) {
  return make_rules<RUN_NAV_routing_node_rules>(root);
}
const RUN_NAV_run_node_rules& RUN_NAV_run_node_rulesFactory::Create(
    const RUN_NAV_module_root& root) {
  return make_rules<RUN_NAV_run_node_rules>(root);
}
const RUN_NAV_item_set_node_rules& RUN_NAV_item_set_node_rulesFactory::Create(
    const RUN_NAV_module_root& root) {
  return make_rules<RUN_NAV_item_set_node_rules>(root);
}
const RUN_NAV_item_node_rules& RUN_NAV_item_node_rulesFactory::Create(
    const RUN_NAV_module_root& root) {
  return make_rules<RUN_NAV_item_node_rules>(root);
}
const RUN_NAV_spool_node_rules& RUN_NAV_spool_node_rulesFactory::Create(
    const RUN_NAV_module_root& root) {
  return make_rules<RUN_NAV_spool_node_rules>(root);
}

// The run node's item sets

const RUN_NAV_item_set& RUN_NAV_run_node::ask_from_items_set() const {
  return om::read<RUN_NAV_item_set>(from_items_);
}
const RUN_NAV_item_set& RUN_NAV_run_node::ask_to_items_set() const {
  return om::read<RUN_NAV_item_set>(to_items_);
}
const RUN_NAV_item_set& RUN_NAV_run_node::ask_member_items_set() const {
  return om::read<RUN_NAV_item_set>(member_items_);
}
const RUN_NAV_item_set& RUN_NAV_run_node::ask_spool_items_set() const {
  return om::read<RUN_NAV_item_set>(spool_items_);
}

// A spool keeps its spool set across rebuilds.
void RUN_NAV_run_node::build_item_sets() const {
  const Tag run = AskObject();
  // The two ends are filled directly, with no sorting by spool; that is done for the members
  // alone.
  fill(ask_from_items_set(), ROUTE_run_ask_from_items(run));
  fill(ask_to_items_set(), ROUTE_run_ask_to_items(run));
  // Every spool id is read before any set changes: a changed set is indexed again at the next
  // read, which would make a run of thousands of members cost their square.
  OM::Set shown;
  // Several members can show the same object, and the set keeps it once. This gives set_objects()
  // the distinct lists that it needs.
  for (const Tag member : ROUTE_run_ask_member_items(run)) {
    if (const Tag object = RUN_NAV_item_display_object(member)) shown.insert(object);
  }
  Tags unspooled;
  std::map<std::string, Tags> spooled;
  std::vector<std::string> first_met;  // the spool ids, in the order of their first member
  for (const Tag object : shown.tags()) {
    const std::string spool_id = spool_id_of(object);
    // Objects without a spool id become direct members of the run; the others are grouped under
    // their id.
    if (spool_id.empty()) {
      unspooled.push_back(object);
      continue;
    }
    Tags& members = spooled[spool_id];
    // An empty list means that the id has just been met, so it is noted once, before its first
    // object goes in.
    if (members.empty()) first_met.push_back(spool_id);
    members.push_back(object);
  }
  std::map<std::string, Tag> spools;
  // The spool sets from the last build are indexed by id, so that a spool that still has members
  // gets its old set back.
  for (const Tag spool : ask_spool_items_set().ask_objects()) {
    spools.emplace(om::read<RUN_NAV_spool_set>(spool).ask_spool_id(), spool);
  }
  ask_member_items_set().set_objects(std::move(unspooled));
  Tags spool_items;
  // Sets from before get their new members, or an empty list if their id no longer occurs. With S1
  // and S2 there before and members now in S2 and S3, S1 is emptied, S2 is refilled and S3 is made
  // below.
  for (const auto& [id, spool] : spools) {
    const auto members = spooled.find(id);
    om::read<RUN_NAV_spool_set>(spool).set_objects(members == spooled.end() ? Tags{}
                                                                            : members->second);
  }
  for (const std::string& id : first_met) {
    // Adds an entry only for an id that has no set yet; the sets refilled above are found here and
    // left as they are.
    auto [found, made] = spools.try_emplace(id, kNullTag);
    if (made) {
      found->second = RUN_NAV_spool_setFactory::object(id).tag();
      om::read<RUN_NAV_spool_set>(found->second).set_objects(spooled[id]);
    }
  }
  // Emptied spools are left out of the run's list. The walk follows the map, so the spools end up
  // in the text order of their ids, with "10" before "2"; the order of first meeting decides just
  // the order of creation.
  for (const auto& [id, spool] : spools) {
    if (!om::read<RUN_NAV_spool_set>(spool).ask_objects().empty()) spool_items.push_back(spool);
  }
  ask_spool_items_set().set_objects(std::move(spool_items));
}

void RUN_NAV_run_node::removeObject(Tag object) const {
  // The caller need not know which set holds the object, as a set without it is left unchanged.
  for (const Tag set : {from_items_, to_items_, member_items_, spool_items_}) {
    om::read<RUN_NAV_item_set>(set).remove_object(object);
  }
}

// Only a collapsed row forgets its children and its sets; an expanded one keeps what it shows.
void RUN_NAV_run_node::reset_collapsed_node() const {
  const TL_tree_list* tree = GetTreeList();
  // The base method makes this same test, but its return would not stop the clearing below, so the
  // test is needed here too.
  if (!tree || tree->IsExpanded(GetItem())) return;
  // The child rows are deleted, and the rules asked about the expander, while the sets are still
  // filled; the sets are cleared after that.
  RUN_NAV_node::reset_collapsed_node();
  for (const Tag set : {from_items_, to_items_, member_items_, spool_items_}) {
    om::read<RUN_NAV_item_set>(set).clear_objects();
  }
}

// By the run's status: sound, broken, in error.
void RUN_NAV_run_node::update_icon() const {
  static constexpr const char* kIcons[] = {"run_manage", "view_broken", "exclamationred"};
  const int status = ROUTE_run_ask_run_status(AskObject());
  // The status is the index into the table: 0, 1 and 2 pick the three icons in turn. A status
  // outside that range leaves the row's icon as it was.
  if (status >= 0 && status < static_cast<int>(std::size(kIcons))) set_icon(kIcons[status]);
}

void RUN_NAV_run_node::links(om::Links& links) {
  RUN_NAV_node::links(links);
  // The sets are owned, unlike the object that the base class merely uses: they are made for this
  // node by its factory.
  links.owns(from_items_);
  links.owns(to_items_);
  links.owns(member_items_);
  links.owns(spool_items_);
}

// Cells of the Item column; the other columns' cells come with the nodes' own commands.

std::string RUN_NAV_routing_node::ask_label(const NAV_column& column) const {
  // Columns other than Item stay empty for a routing.
  return is_item_column(column) ? ROUTE_ask_routing_name(AskObject()) : std::string{};
}

std::string RUN_NAV_run_node::ask_label(const NAV_column& column) const {
  return RUN_NAV_ask_run_column_value(AskObject(), column);
}

std::string RUN_NAV_item_set_node::ask_label(const NAV_column& column) const {
  if (!is_item_column(column)) return {};
  return nat110(item_set_type_ == kFromItems ? "##14From" : "To");
}

void RUN_NAV_item_set_node::update_state_icon() const {
  // The row stands for a group and not for a displayed object, so it gets no box in place of the
  // state that the base class would work out.
  if (const TL_tree_list* tree = GetTreeList()) tree->SetStateImage(GetItem(), kVisibilityNone);
}

std::string RUN_NAV_ask_item_compare_status(const RUN_NAV_node& node) {
  const RUN_NAV_run_node* run = RUN_NAV_ask_owning_run_node(node);
  // The status belongs to the pair of run and item, so a row with no run above it has none.
  return run ? ROUTE_run_ask_item_compare_status(run->AskObject(), node.AskObject()) : "";
}

namespace {

// The cells of the part occurrence that a component row is, or that a stock row's stock refers to;
// empty for none.
std::string part_name_cell(Tag component) {
  // The tag may be one that is no part occurrence, for instance when a stock refers to no
  // component; the steps from occurrence to part to file name are then not taken.
  if (!OCC_is_part_occurrence(component)) return {};
  return PART_name_for_display(PART_ask_filename_of_part(OCC_ask_part_of_part_occ(component)),
                               PartNameForm::kBare);
}

std::string component_name_cell(Tag component) {
  return OCC_is_part_occurrence(component) ? ASSY_ask_name_for_part_occ(component) : std::string{};
}

}  // namespace

std::string RUN_NAV_comp_item_node::ask_label(const NAV_column& column) const {
  const Tag component = AskObject();
  switch (column.ask_type()) {
    case kItemColumn:
      return component_item_cell(*this);
    case kPartNameColumn:
      return part_name_cell(component);
    case kComponentNameColumn:
      return component_name_cell(component);
    case kCompareStatusColumn:
      return RUN_NAV_ask_item_compare_status(*this);
    case kSpecificationColumn:
      return text_attribute(component, kSpecification);
    case kAttributeColumn:
      // Under a run without an id, a component looks up the column's own title; a stock looks up
      // the bare prefix instead.
      return item_attribute_cell(*this, column, WithoutRunId::kKeepTitle);
    default:
      return {};
  }
}

std::string RUN_NAV_stock_item_node::ask_label(const NAV_column& column) const {
  switch (column.ask_type()) {
    case kItemColumn:
      return ROUTE_run_ask_item_ref_id(AskObject()).value_or("");
    case kPartNameColumn:
      // A stock is no part occurrence itself, so its part and component names are those of the
      // component it refers to.
      return part_name_cell(Routing::GetSlaveComponent(AskObject()));
    case kComponentNameColumn:
      return component_name_cell(Routing::GetSlaveComponent(AskObject()));
    case kSpecificationColumn:
      // Read from the stock itself, unlike the two name columns above.
      return text_attribute(AskObject(), kSpecification);
    case kAttributeColumn:
      return item_attribute_cell(*this, column, WithoutRunId::kBarePrefix);
    default:
      return {};
  }
}

std::string RUN_NAV_run_item_node::ask_label(const NAV_column& column) const {
  // The row's object is a control point, but its cells are those of the run that owns it, so they
  // read like a run row's.
  return RUN_NAV_ask_run_column_value(ROUTE_run_return_owning_run(AskObject()), column);
}

// The context stands for the first object that it shows.
std::string RUN_NAV_xform_item_node::ask_label(const NAV_column& column) const {
  const Tags shown = RUN_NAV_ask_associated_displayable_objs(AskObject())->tags();
  // A context that shows nothing has no object to ask, so its cells stay empty.
  if (shown.empty()) return {};
  const Tag object = shown.front();
  if (is_item_column(column)) return ROUTE_run_ask_item_ref_id(object).value_or("");
  if (column.ask_type() != kAttributeColumn) return {};
  // The title is used as it stands, without the handling of "Run Position" that component and
  // stock rows have.
  const auto value = ROUTE_FindCharxByTitle(object, column.ask_title());
  return value ? value->GetString() : std::string{};
}

std::string RUN_NAV_spool_item_node::ask_label(const NAV_column& column) const {
  // The row's object is a spool set and no model item, so the id comes from the set and not from
  // an attribute.
  const auto& set = om::read<RUN_NAV_spool_set>(AskObject());
  return is_item_column(column) ? set.ask_spool_id() : std::string{};
}

// Until the nodes' own commands come, each kind of node offers what all nodes share.
TreeMenu RUN_NAV_xform_item_node::get_single_menu() const { return RUN_NAV_common_menu(); }
TreeMenu RUN_NAV_xform_item_node::get_multi_menu() const { return RUN_NAV_common_menu(); }

}  // namespace KXS

// A segment by its first stock that stays, a port by its component.
Tag RUN_NAV_item_display_object(Tag item) {
  // The kinds are tested in turn and the first match decides. A null result means that the item
  // has nothing to show; fill() and build_item_sets() then leave it out.
  if (ROUTE_is_route_stub_item(item)) return item;
  if (KXS::Routing::IsSegment(item)) {
    for (const Tag stock : ES_ROUTE_ask_segment_stock(item)) {
      // A stock about to be deleted in the running update is passed over, so no row is made for
      // something that is going away. If no other stock is left, the segment shows nothing.
      if (!UPDATE_is_entity_logged_to_delete(stock)) return stock;
    }
    return kNullTag;
  }
  if (OCC_is_part_occurrence(item)) return item;
  // A port of the work part's own is no item that a row shows.
  if (ROUTE_ask_port_is_extracted(item)) {
    const Tag occurrence = ROUTE_get_port_occ_from_port(item);
    // Two steps: from the port to its occurrence, and from there to the part occurrence that the
    // row shows. Without a port occurrence the item is left out.
    return occurrence ? OCC_ask_part_occurrence(occurrence) : kNullTag;
  }
  // Reached by items that are neither stub, segment, part occurrence nor extracted port; a control
  // point stands for itself.
  if (KXS::Routing::IsControlPoint(item)) return item;
  return kNullTag;
}
