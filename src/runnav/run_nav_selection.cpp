// The selected rows of the run navigator, and the check boxes that follow a change of display.
#include "runnav/run_nav_selection.h"

#include <algorithm>
#include <set>
#include <typeinfo>
#include <unordered_set>

#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/control_points.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "runnav/run_nav.h"

namespace {

using KXS::RUN_NAV_node;

// Answers what the selected rows stand for and refreshes the check boxes after objects are shown
// or hidden. The node questions build on RUN_NAV_ask_selected_nodes, which drops item-set rows
// with this test, while the shown and hidden questions look at each selected row. For a refresh,
// update_item_states widens the changed objects to the related ones, adds the routings of related
// runs, finds the rows of them all and climbs to the top of the tree from each.
bool is_item_set(const RUN_NAV_node& node) {
  return dynamic_cast<const KXS::RUN_NAV_item_set_node*>(&node) != nullptr;
}

// Reads the state image of each selected row, item-set rows included, and stops at the first
// match; an empty selection gives false.
bool any_selected_showing(const KXS::TL_tree_list& tree, std::initializer_list<unsigned> states) {
  for (const TreeItem item : tree.AskSelectedItems()) {
    const unsigned state = tree.AskStateImage(item);
    if (std::ranges::find(states, state) != states.end()) return true;
  }
  return false;
}

// The objects whose check boxes depend on the object's display.
void RUN_NAV_collect_related_objects(Tag object, KXS::OM::Set& related) {
  // A segment adds its stock and runs but not itself, and does not descend into that stock. This
  // ends the recursion: a solid leads to its stock, the stock to its segments, and there it stops.
  // A control point between two segments brings in itself and the stock and runs of both.
  if (KXS::Routing::IsSegment(object)) {
    for (const Tag stock : ES_ROUTE_ask_segment_stock(object)) related.insert(stock);
    Tags runs;
    RUN_NAV_collect_referencing_runs(object, runs);
    for (const Tag run : runs) related.insert(run);
  } else if (KXS::Routing::IsControlPoint(object)) {
    for (const Tag segment : KXS::Routing::GetReferencingSegments(object)) {
      RUN_NAV_collect_related_objects(segment, related);
    }
    related.insert(object);
  } else if (RM_ask_entity_type(object) == EntityType::kSolid) {
    if (const Tag stock = ROUTE_stock_body_ask_stock(object))
      RUN_NAV_collect_related_objects(stock, related);
  } else if (KXS::Routing::IsStock(object)) {
    for (const Tag segment : ROUTE_stock_ask_segments(object)) {
      RUN_NAV_collect_related_objects(segment, related);
    }
    // The stock is added itself as well, so that one without segments still has its rows
    // refreshed.
    related.insert(object);
  } else if (KXS::Routing::IsPort(object)) {
    Tags runs;
    RUN_NAV_collect_referencing_runs(object, runs);
    for (const Tag run : runs) related.insert(run);
  } else if (OCC_is_part_occurrence(object) && !OCC_is_root_part_occ(object)) {
    related.insert(object);
    // A stub's row shows the part placed for it.
    for (const Tag stub : ROUTE_ask_stub_items_of_item(object)) related.insert(stub);
    Tags runs;
    RUN_NAV_collect_referencing_runs(object, runs);
    for (const Tag run : runs) related.insert(run);
  }
}

}  // namespace

std::vector<const RUN_NAV_node*> RUN_NAV_ask_selected_nodes(const KXS::TL_tree_list& tree) {
  std::vector<const RUN_NAV_node*> nodes;
  for (const TreeItem item : tree.AskSelectedItems()) {
    const auto* node = dynamic_cast<const RUN_NAV_node*>(&tree.AskNode(item));
    if (node && !is_item_set(*node)) nodes.push_back(node);
  }
  return nodes;
}

Tags RUN_NAV_ask_selected_objects(const KXS::TL_tree_list& tree) {
  // The set drops repeats and sorts by tag, so an object selected on two rows comes once and the
  // order of selection is lost.
  std::set<Tag> objects;
  for (const RUN_NAV_node* node : RUN_NAV_ask_selected_nodes(tree)) {
    if (node->AskObject() != kNullTag) objects.insert(node->AskObject());
  }
  return {objects.begin(), objects.end()};
}

RunNavSelectionKind RUN_NAV_ask_selection_kind(const KXS::TL_tree_list& tree) {
  const auto nodes = RUN_NAV_ask_selected_nodes(tree);
  if (nodes.size() == 1) return RunNavSelectionKind::kOneNode;
  for (const RUN_NAV_node* node : nodes) {
    // Exact classes are compared, so a node of a derived class counts as different from one of its
    // base. With no nodes the loop does not run, front() is not touched and the answer is
    // kOneClass.
    if (typeid(*node) != typeid(*nodes.front())) return RunNavSelectionKind::kSeveralClasses;
  }
  return RunNavSelectionKind::kOneClass;
}

bool RUN_NAV_any_selected_shown(const KXS::TL_tree_list& tree) {
  return any_selected_showing(tree, {KXS::kVisibilityShown});
}

bool RUN_NAV_any_selected_hidden(const KXS::TL_tree_list& tree) {
  // A partly shown row counts as hidden here and does not count as shown in
  // RUN_NAV_any_selected_shown.
  return any_selected_showing(tree, {KXS::kVisibilityHidden, KXS::kVisibilityPartlyShown});
}

const KXS::RUN_NAV_run_node* RUN_NAV_ask_owning_run_node(const RUN_NAV_node& node) {
  // The search starts at the parent, so a run node passed in is not returned as its own owner.
  for (const RUN_NAV_node* above = node.ask_parent_node(); above;
       above = above->ask_parent_node()) {
    if (const auto* run = dynamic_cast<const KXS::RUN_NAV_run_node*>(above)) return run;
  }
  return nullptr;
}

namespace KXS {

// A row and all rows above it show the new state.
void RUN_NAV_nav::update_item_states(const Tags& objects) const {
  OM::Set related;
  for (const Tag object : objects) {
    if (const Tag in_work = ROUTE_ask_object_in_work(object)) {
      RUN_NAV_collect_related_objects(in_work, related);
    }
  }
  // A run of a collapsed routing has no row, and its routing's box depends on it all the same.
  for (const Tag object : Tags{related.tags()}) {
    if (!Routing::IsRun(object)) continue;
    // Inserting here is possible because the loop walks a copy of the tags, not the set that
    // grows.
    if (const Tag routing = ROUTE_ask_run_routing(object)) related.insert(routing);
  }
  std::vector<const RUN_NAV_node*> nodes;
  std::unordered_set<const RUN_NAV_node*> met;
  for (const Tag object : related.tags()) {
    for (const RUN_NAV_node* node : ask_object_nodes(object)) {
      // Rows met before have had the rows above them taken too.
      for (const RUN_NAV_node* above = node; above && met.insert(above).second;
           above = above->ask_parent_node()) {
        nodes.push_back(above);
      }
    }
  }
  // The icons are updated only once all rows are gathered, and each row once: two changed runs
  // below one routing update the routing's row a single time.
  for (const RUN_NAV_node* node : nodes) node->update_state_icon();
}

}  // namespace KXS
