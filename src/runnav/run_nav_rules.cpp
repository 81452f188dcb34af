// The run navigator's rules: which children each row has, and where each child goes among its
// siblings.
#include <optional>

#include "host/part/occurrences.h"
#include "host/routing/control_points.h"
#include "host/routing/runs.h"
#include "host/routing/stock.h"
#include "host/system/tag_table.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_columns.h"

namespace KXS {
namespace {

// Whether the tree is sorted by one of its columns.
// The last row before a run's To row or, for a member, before its first spool.
TreeItem row_before(const TL_tree_list& tree, TreeItem parent, bool spool) {
  // Stays null if the very first child already ends the walk. For the rows From, M1, S1, To, where
  // S1 is a spool, a member gets M1 and a spool gets S1.
  TreeItem before = nullptr;
  for (TreeItem child = tree.AskFirstChild(parent); child; child = tree.AskNextSibling(child)) {
    const TL_tree_list_item& node = tree.AskNode(child);
    const auto* set = dynamic_cast<const RUN_NAV_item_set_node*>(&node);
    // The From row is an item set as well, so the set's type is tested and not just its class.
    if (set && set->ask_item_set_type() == kToItems) break;
    if (!spool && dynamic_cast<const RUN_NAV_spool_item_node*>(&node)) break;
    before = child;
  }
  return before;
}

// RUN_NAV_find_missing_children also deletes rows that no longer belong, so this brings the
// children of a node up to date in both directions. Objects for which no node can be made are
// passed over.
void insert_children(const RUN_NAV_nav& navigator, const RUN_NAV_node& node, TreeItem parent,
                     const TL_tree_list& tree) {
  for (const Tag object : RUN_NAV_find_missing_children(navigator, node)) {
    if (const RUN_NAV_node* child = RUN_NAV_create_node_for_object(object)) {
      tree.InsertItem(parent, TreePosition::kSorted, *child);
    }
  }
}

}  // namespace

Tags RUN_NAV_routing_node_rules::AskChildEntities(Tag object, const NAV_shared_node&, int) const {
  return ROUTE_ask_routing_runs(object);
}

bool RUN_NAV_routing_node_rules::HasChildren(Tag object, const NAV_shared_node&, int) const {
  // Asks for the same runs as AskChildEntities, so that the two agree on whether there are
  // children.
  return !ROUTE_ask_routing_runs(object).empty();
}

void RUN_NAV_routing_node_rules::CreateChildNodes(Tag, const NAV_shared_node& node, TreeItem parent,
                                                  const TL_tree_list& tree, int) const {
  const auto& routing = dynamic_cast<const RUN_NAV_node&>(node);
  const RUN_NAV_nav* navigator = routing.ask_navigator();
  // Without a navigator no rows are made.
  if (!navigator) return;
  for (const Tag run : RUN_NAV_find_missing_children(*navigator, routing)) {
    tree.InsertItem(parent, TreePosition::kSorted, RUN_NAV_run_nodeFactory::object(run));
  }
}

Tags RUN_NAV_run_node_rules::AskChildEntities(Tag, const NAV_shared_node& node, int) const {
  const auto& run = dynamic_cast<const RUN_NAV_run_node&>(node);
  // Has to precede the reads below, which take the sets as this call leaves them.
  run.build_item_sets();
  // From and To are children as sets, with rows of their own, while members and spools are listed
  // one by one directly under the run. To stands before the spools here; CreateChildNodes sets the
  // order of the rows.
  Tags children{run.ask_from_items_set().tag()};
  std::ranges::copy(run.ask_member_items_set().ask_objects(), std::back_inserter(children));
  children.push_back(run.ask_to_items_set().tag());
  std::ranges::copy(run.ask_spool_items_set().ask_objects(), std::back_inserter(children));
  return children;
}

// From first, the members and spools between, To last.
void RUN_NAV_run_node_rules::CreateChildNodes(Tag, const NAV_shared_node& node, TreeItem parent,
                                              const TL_tree_list& tree, int) const {
  const auto& run = dynamic_cast<const RUN_NAV_run_node&>(node);
  const RUN_NAV_nav* navigator = run.ask_navigator();
  if (!navigator) return;
  // Comes before any place is looked up, because it deletes outdated rows: a row found earlier
  // could be gone by the time it is used.
  const Tags missing = RUN_NAV_find_missing_children(*navigator, run);
  const bool sorted = RUN_NAV_is_tree_sorted(tree);
  const Tag from = run.ask_from_items_set().tag();
  const Tag to = run.ask_to_items_set().tag();
  if (std::ranges::find(missing, from) != missing.end()) {
    tree.InsertItem(parent, TreePosition::kFirst,
                    RUN_NAV_item_set_nodeFactory::object(from, kFromItems));
  }
  // A rebuilt run has its To row already: members go before the spools, spools before To.
  // Each new row is the next one's place, so that the rows are walked once for each kind.
  const bool rebuilt = !sorted && std::ranges::find(missing, to) == missing.end();
  // An empty optional means that the place was not looked up yet, which differs from a null row, a
  // result that row_before() can give.
  std::optional<TreeItem> member_place;
  std::optional<TreeItem> spool_place;
  for (const Tag object : missing) {
    if (object == from || object == to) continue;
    const RUN_NAV_node* child = RUN_NAV_create_node_for_object(object);
    if (!child) continue;
    const bool spool = om::is_a<RUN_NAV_spool_set>(object);
    if (rebuilt) {
      std::optional<TreeItem>& place = spool ? spool_place : member_place;
      // Take the rows From, M1, S1, To with M2, S2 and M3 missing. M2 goes after M1, S2 after S1,
      // and M3 after M2 without another walk, which gives From, M1, M2, M3, S1, S2, To.
      if (!place) place = row_before(tree, parent, spool);
      const TreeItem after = *place;
      const TreeItem row = tree.InsertItemAfter(parent, after, *child);
      // A row that is not alive cannot anchor the next one. Both places are dropped, so the next
      // member and the next spool each walk the rows again.
      if (!tree.IsItemAlive(row)) {
        member_place.reset();
        spool_place.reset();
        continue;
      }
      if (!spool && spool_place && *spool_place == after) spool_place = row;
      place = row;
    } else {
      // On a first build of an unsorted run the spools are appended at the end, below the members
      // already inserted.
      tree.InsertItem(parent, sorted || !spool ? TreePosition::kSorted : TreePosition::kLast,
                      *child);
    }
  }
  // Follows the loop because the spools above are appended too: inserted any earlier, To would end
  // up above them.
  if (std::ranges::find(missing, to) != missing.end()) {
    tree.InsertItem(parent, TreePosition::kLast,
                    RUN_NAV_item_set_nodeFactory::object(to, kToItems));
  }
}

Tags RUN_NAV_item_set_node_rules::AskChildEntities(Tag object, const NAV_shared_node&, int) const {
  return om::read<RUN_NAV_item_set>(object).ask_objects();
}

bool RUN_NAV_item_set_node_rules::HasChildren(Tag object, const NAV_shared_node&, int) const {
  // Reads the same objects as AskChildEntities, so an empty set reports no children.
  return !om::read<RUN_NAV_item_set>(object).ask_objects().empty();
}

void RUN_NAV_item_set_node_rules::CreateChildNodes(Tag, const NAV_shared_node& node,
                                                   TreeItem parent, const TL_tree_list& tree,
                                                   int) const {
  // The cast to a reference throws std::bad_cast if the node is of another class.
  const auto& set = dynamic_cast<const RUN_NAV_node&>(node);
  if (const RUN_NAV_nav* navigator = set.ask_navigator()) {
    insert_children(*navigator, set, parent, tree);
  }
}

Tags RUN_NAV_spool_node_rules::AskChildEntities(Tag object, const NAV_shared_node&, int) const {
  return om::read<RUN_NAV_spool_set>(object).ask_objects();
}

void RUN_NAV_spool_node_rules::CreateChildNodes(Tag, const NAV_shared_node& node, TreeItem parent,
                                                const TL_tree_list& tree, int) const {
  const auto& spool = dynamic_cast<const RUN_NAV_node&>(node);
  if (const RUN_NAV_nav* navigator = spool.ask_navigator()) {
    // Shares insert_children() with the item sets: objects in a spool need no special places,
    // unlike the children of a run.
    insert_children(*navigator, spool, parent, tree);
  }
}

}  // namespace KXS

const KXS::RUN_NAV_node* RUN_NAV_create_node_for_object(Tag object) {
  using namespace KXS;
  // The first test that holds decides the kind of row, so the order matters for an object that
  // would pass more than one. From and To sets match none of these tests, which is why the run's
  // rules create those two rows themselves.
  if (KXS::Routing::IsControlPoint(object)) return &RUN_NAV_run_item_nodeFactory::object(object);
  if (om::is_a<RUN_NAV_spool_set>(object)) return &RUN_NAV_spool_item_nodeFactory::object(object);
  if (ROUTE_is_route_stub_item(object)) return &RUN_NAV_stub_item_nodeFactory::object(object);
  if (Routing::IsStock(object)) return &RUN_NAV_stock_item_nodeFactory::object(object);
  if (OCC_is_part_occurrence(object)) return &RUN_NAV_comp_item_nodeFactory::object(object);
  // Callers take null as no row for this object and go on to the next.
  return nullptr;
}

// Does more than find: it also deletes the rows of children that the rules no longer name. Callers
// should therefore look up row positions only after this call.
Tags RUN_NAV_find_missing_children(const KXS::RUN_NAV_nav&, const KXS::RUN_NAV_node& node) {
  KXS::OM::Set wanted;
  for (const Tag entity : node.AskRules()->AskChildEntities(node.AskObject(), node, 0)) {
    wanted.insert(entity);
  }
  // Each entity's row is looked up once, so that a run of thousands of members costs no more
  // than its length.
  host::TagTable unshown;
  unshown.reserve(wanted.tags().size());
  for (const Tag entity : wanted.tags()) unshown.insert(entity, 0);
  for (const KXS::RUN_NAV_node* child : node.ask_child_nodes()) {
    // An entity leaves the table at its first row, so a second row for it fails this test and is
    // deleted. With A, B and C wanted and the rows A, D, A present, the first A stays, D and the
    // second A go, and B and C are missing.
    if (unshown.erase(child->AskObject())) continue;
    if (const KXS::TL_tree_list* tree = child->GetTreeList()) tree->DeleteItem(child->GetItem());
  }
  Tags missing;
  // Goes through the wanted tags and not the table, so the missing ones come out in the order of
  // the set.
  for (const Tag entity : wanted.tags()) {
    if (unshown.contains(entity)) missing.push_back(entity);
  }
  return missing;
}
