// Run positions: the integer attribute "RUN_POSITION_" and the run's id, numbered along the run
// from its start item over its ordered members to its end item; and the removal of run positions,
// spool identifiers and spool positions from a run's members.
#include <algorithm>
#include <unordered_set>

#include "host/journal/characteristics.h"
#include "host/part/attributes.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/route_objects.h"
#include "host/routing/runs.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_run_commands.h"

namespace {

using KXS::RUN_NAV_run_node;
using KXS::Routing::AttributesManager::SourceCategory;

// Numbers the display objects along a run and clears such numbers again. RUN_NAV_run_set_positions
// orders the run's members into a path, reduces the path to display objects and compares these
// with the node's member set; each check comes before the first write, so a refused run gets no
// new numbers. The removing functions collect their tags before they write, because a write can
// rebuild the sets they read from. Both sides share one title built from the run id, so an object
// in two runs can hold one number for each.
constexpr char kUnable[] = "Unable to establish positions for run member items:";

// Each reason becomes a dialog line of its own and is translated on its own, below the fixed first
// line. A sentence given as two reasons is thus shown on two lines.
void tell_failure(std::initializer_list<std::string_view> reasons) {
  std::vector<std::string> lines{nat110(kUnable)};
  for (const std::string_view reason : reasons) lines.push_back(nat110(reason));
  mtInformationDialog(nat110("Run Positions"), lines);
}

// Consecutive items of one stock count once.
Tags ordered_display_objects(const Tags& path) {
  // Only neighbours are compared. Items that show A, A, B, A give A, B, A, and an item without a
  // display object is dropped without parting its neighbours, so A, none, A gives a single A.
  Tags ordered;
  for (const Tag item : path) {
    const Tag shown = RUN_NAV_item_display_object(item);
    if (shown && (ordered.empty() || ordered.back() != shown)) ordered.push_back(shown);
  }
  return ordered;
}

void set_position(Tag object, const std::string& title, int position) {
  // An end item may have no display object; its number is then left out and the rest of the run is
  // still numbered.
  if (object == kNullTag) return;
  KXS::Routing::AttributesManager::SetAttribute(object, title, CharxValue{position},
                                                SourceCategory::kRouting, true);
}

void remove_title(Tag object, const std::string& title) {
  KXS::Routing::AttributesManager::RemoveAttribute(object, title);
}

}  // namespace

std::string RUN_NAV_run_position_title(Tag run) {
  return charx_title::kRunPositionPrefix + KXS::Routing::GetRunId(run);
}

void RUN_NAV_make_run_children(const RUN_NAV_run_node& node) {
  const KXS::TL_tree_list* tree = node.GetTreeList();
  // Only a row that was never expanded is opened here, so a row that the user has collapsed again
  // stays collapsed.
  if (tree && tree->AskItemState(node.GetItem(), kItemExpandedBefore) == 0) {
    tree->Expand(node.GetItem(), true);
  }
}

void RUN_NAV_fill_run_node(const RUN_NAV_run_node& node) {
  node.update_node();
  RUN_NAV_make_run_children(node);
}

bool RUN_NAV_run_set_positions(const RUN_NAV_run_node& node) {
  const Tag run = node.AskObject();
  ERROR_assert(KXS::Routing::IsRun(run), "runPt != NULL");
  // The test is repeated after the assertion so that a tag that is no run goes no further even if
  // the assertion returns.
  if (!KXS::Routing::IsRun(run)) return false;
  if (ROUTE_run_ask_run_status(run) != kRunSound) {
    tell_failure({" The run is not valid. It may be broken or include ",
                  " segments without stock assigned to them.          "});
    return false;
  }
  const Tags from = ROUTE_run_ask_from_items(run);
  const Tags to = ROUTE_run_ask_to_items(run);
  if (from.empty() || to.empty()) {
    tell_failure({" No connected path between start and end using run member items found."});
    return false;
  }
  // Only the first from item and the first to item serve as ends of the path, however many the run
  // has.
  const Tags path = ROUTE_order_path(ROUTE_run_ask_member_items(run), from.front(), to.front());
  if (path.empty()) {
    tell_failure({" No connected path found between start and end using run member items"});
    return false;
  }
  const Tags ordered = ordered_display_objects(path);
  const Tags& members = node.ask_member_items_set().ask_objects();
  // The node's member set must be filled before the call, since it is the measure here. A path
  // showing A, A, B counts 2 and fits the members A and B; a path showing A, B, A counts 3 and is
  // refused.
  if (ordered.empty() || ordered.size() != members.size()) {
    tell_failure({" Path item list and item member lists differ in number of items"});
    return false;
  }
  // Equal counts do not prove equal objects: a path A, B and the members A, C both count 2, so
  // each member is also looked up on the path.
  const std::unordered_set<Tag> on_path{ordered.begin(), ordered.end()};
  if (!std::ranges::all_of(members, [&](Tag member) { return on_path.contains(member); })) {
    // Told like a difference in number, since the old positions are gone by now.
    tell_failure({" Path item list and item member lists differ in number of items"});
    return false;
  }
  const std::string title = RUN_NAV_run_position_title(run);
  // With three objects on the path the numbers are 0 for the start, 1 to 3 for the path and 4 for
  // the end. The order of writes matters when an end item shows a path object: the start's 0 gives
  // way to the path number, while the end's number is written last.
  set_position(RUN_NAV_item_display_object(from.front()), title, 0);
  int position = 0;
  for (const Tag object : ordered) set_position(object, title, ++position);
  set_position(RUN_NAV_item_display_object(to.front()), title, position + 1);
  return true;
}

void RUN_NAV_run_remove_positions(const RUN_NAV_run_node& node) {
  // The row is updated and its children made first, because the title removal below reads only
  // what the node's sets hold at that moment.
  RUN_NAV_fill_run_node(node);
  RUN_NAV_run_remove_position_titles(node);
}

void RUN_NAV_run_remove_position_titles(const RUN_NAV_run_node& node) {
  const std::string title = RUN_NAV_run_position_title(node.AskObject());
  // The sets are taken before the first removal, whose notice may rebuild them.
  Tags objects = node.ask_from_items_set().ask_objects();
  std::ranges::copy(node.ask_member_items_set().ask_objects(), std::back_inserter(objects));
  std::ranges::copy(node.ask_to_items_set().ask_objects(), std::back_inserter(objects));
  for (const Tag object : objects) remove_title(object, title);
}

Tags RUN_NAV_run_position_targets(const RUN_NAV_run_node& node) {
  Tags targets;
  // Several members can show one object, such as two segments of the same stock; the first one met
  // decides its place in the list and the later ones add nothing.
  std::unordered_set<Tag> met;
  for (const Tag member : ROUTE_run_ask_member_items(node.AskObject())) {
    if (ROUTE_is_route_stub_item(member)) continue;
    const Tag shown = RUN_NAV_item_display_object(member);
    const bool numbered = KXS::Routing::IsStock(shown) || OCC_is_part_occurrence(shown);
    if (numbered && met.insert(shown).second) targets.push_back(shown);
  }
  return targets;
}

void RUN_NAV_spool_remove_characteristic(const std::string& title, Tag spool_set) {
  const Tags objects = om::read<KXS::RUN_NAV_spool_set>(spool_set).ask_objects();
  for (const Tag object : objects) remove_title(object, title);
}

// Every write below may rebuild the node's sets, so the tags are all taken first.
void RUN_NAV_run_remove_characteristic(const std::string& title, const RUN_NAV_run_node& node) {
  const Tags spools = node.ask_spool_items_set().ask_objects();
  Tags spool_members;
  for (const Tag spool : spools) {
    std::ranges::copy(om::read<KXS::RUN_NAV_spool_set>(spool).ask_objects(),
                      std::back_inserter(spool_members));
  }
  const Tags members = node.ask_member_items_set().ask_objects();
  for (const Tag object : spool_members) remove_title(object, title);
  const VQOpen::Routing::CharacteristicList list{CharxMap{{title, CharxValue{"Dump"}}}};
  const auto characteristic = journaled<VQOpen::Routing::ICharacteristic>();
  for (const Tag member : members) {
    // Members go through the journaled deletion only if they carry the title, and stub items are
    // passed over, unlike the spool members above, whose title is removed directly.
    if (!ROUTE_is_route_stub_item(member) && KXS::Attr::HasUserAttribute(member, title)) {
      characteristic.DeleteCharacteristics(member, list);
    }
  }
}

// Zero means that no run refers to the object. The stub item row relies on this to decide when a
// stub can be logged for deletion.
int RUN_NAV_count_referencing_runs(Tag object) {
  Tags runs;
  RUN_NAV_collect_referencing_runs(object, runs);
  return static_cast<int>(runs.size());
}
