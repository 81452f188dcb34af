// Runs, and the queries about them.
#include "routing/model/run.h"

#include <algorithm>

#include "host/geometry/update.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/characteristics.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "routing/model/path.h"

namespace host {
namespace {

// A run knows a component by its occurrence in the tree of the run's own part.
Tags items_of(Tag member) {
  // Anything that is no occurrence is looked up through users_of, which asks for the referrers of
  // its prototype.
  if (!OCC_is_part_occurrence(member)) return users_of<RunItem>(member);
  const Tag in_work_part = ASSY_get_occ_in_work_part(member);
  // When the work part has no counterpart for the occurrence, the lookup falls back to the
  // occurrence as given.
  return om::referrers<RunItem>(in_work_part ? in_work_part : member);
}

// Stores one chain as one Subroute plus one RunItem per segment, in chain order. The kind of the
// items stays at its default, kMember.
void add_subroute(Tag run, const KXS::Routing::PathDef& chain, SubrouteFlow flow) {
  const Tag part = om::read(run).part();
  Subroute subroute;
  subroute.run = run;
  subroute.flow = flow;
  RunItem item;
  item.run = run;
  // The subroute is created before the items because each of them stores its tag.
  item.subroute = om::create(part, subroute);
  // One local item serves as the template for the whole chain: run and subroute stay, while member
  // and reversed are set anew for each segment.
  for (std::size_t i = 0; i < chain.segments.size(); ++i) {
    item.member = chain.segments[i];
    // This is relative to the chain, not to the flow. ROUTE_is_segment_flow_dir_reversed combines
    // the two.
    item.reversed = chain.IsSegmentReversed(i);
    om::create(part, item);
  }
}

}  // namespace

// The table has no entry for kStub or kNone, so word_for gives an empty string for them.
Spellings<RunItemKind> run_item_kind_spellings() {
  // Static storage is required because the returned span only points at the table.
  static constexpr Spelling<RunItemKind> kSpellings[] = {
      {RunItemKind::kFrom, "from"}, {RunItemKind::kTo, "to"}, {RunItemKind::kMember, "member"}};
  return kSpellings;
}

// kUnassigned has no word here: word_for turns it into an empty string.
Spellings<SubrouteFlow> flow_spellings() {
  static constexpr Spelling<SubrouteFlow> kSpellings[] = {{SubrouteFlow::kForward, "forward"},
                                                          {SubrouteFlow::kBackward, "backward"}};
  return kSpellings;
}

// Adds without looking for members that the run already has, so a caller that may pass such
// members filters them first, as add_path_members does. It fires no callback either; that is left
// to the callers, which can then report several changes at once.
void add_members(Tag run, std::span<const Tag> members, SubrouteFlow flow) {
  const Tag part = om::read(run).part();
  Tags segments;
  Tags components;
  for (const Tag member : members) {
    std::ranges::copy(ROUTE_stock_ask_segments(member), std::back_inserter(segments));
    // A stock gets no item of its own, since the line above has already taken its segments.
    if (KXS::Routing::IsStock(member)) continue;
    (OCC_is_part_occurrence(member) ? components : segments).push_back(member);
  }
  // All segments are gathered before the split, so that segments from different members can end up
  // in the same chain. Every chain gets the same flow.
  for (const auto& chain : split_into_chains(segments)) add_subroute(run, chain, flow);
  // Components take no part in the chains, so their items keep a null subroute.
  for (const Tag component : components) {
    RunItem item;
    item.run = run;
    item.member = component;
    om::create(part, item);
  }
}

Tag create_run(Tag part, std::string name, std::span<const Tag> members, SubrouteFlow flow) {
  Run stored;
  stored.name = std::move(name);
  const Tag run = om::create(part, std::move(stored));
  add_members(run, members, flow);
  // Fired last, so that listeners find the run with its members already in place.
  ROUTE_run_created_reason().fire(run);
  return run;
}

// Searches from the member's side, through items_of, so an occurrence is first mapped to the work
// part. The first item that belongs to the run wins, whatever its kind.
Tag find_run_item(Tag member, Tag run) {
  for (const Tag item : items_of(member)) {
    if (om::read<RunItem>(item).run == run) return item;
  }
  return kNullTag;
}

// Copies the whole stored item, so kind, subroute and reference id carry over along with the run;
// only member and reversed can differ.
void copy_run_item(Tag item, Tag segment, bool points_the_other_way) {
  RunItem copy = om::read<RunItem>(item);
  copy.member = segment;
  // Inequality acts as an exclusive or: an item that is reversed, copied to a segment that points
  // the other way, gives false, while a segment that points the same way keeps true.
  copy.reversed = copy.reversed != points_the_other_way;
  om::create(copy.part(), copy);
}

}  // namespace host

using host::RunItem;

namespace {

// Returns the members that the items stand for, not the tags of the items. An object with two
// items of this kind is listed twice.
Tags items_of_kind(Tag run, RunItemKind kind) {
  Tags items;
  for (const Tag item : host::users_of<RunItem>(run)) {
    const auto& stored = om::read<RunItem>(item);
    if (stored.kind == kind) items.push_back(stored.member);
  }
  return items;
}

bool is_path_member(Tag item) {
  return KXS::Routing::IsSegment(item) || KXS::Routing::IsStock(item);
}

// A segment, or the segments of a stock, that the run lacks join it along their subroutes.
void add_path_members(Tag run, Tag item) {
  Tags segments;
  const Tags of_item = KXS::Routing::IsStock(item) ? ROUTE_stock_ask_segments(item) : Tags{item};
  // Of a stock with three segments, one of them already in the run, only the other two go on. They
  // are split into chains by themselves and so get new subroutes instead of joining an existing
  // one.
  for (const Tag segment : of_item) {
    if (!host::find_run_item(segment, run)) segments.push_back(segment);
  }
  host::add_members(run, segments, SubrouteFlow::kUnassigned);
}

}  // namespace

Tags ROUTE_run_ask_member_items(Tag run) { return items_of_kind(run, RunItemKind::kMember); }
Tags ROUTE_run_ask_from_items(Tag run) { return items_of_kind(run, RunItemKind::kFrom); }
Tags ROUTE_run_ask_to_items(Tag run) { return items_of_kind(run, RunItemKind::kTo); }

// Segments and stocks added as members need subroutes and take the path through add_path_members.
// Everything else, including a segment that serves as an end of the run, becomes a single item
// without a subroute.
void ROUTE_run_add_item(Tag run, Tag item, RunItemKind kind) {
  if (kind == RunItemKind::kMember && is_path_member(item)) {
    add_path_members(run, item);
  } else {
    RunItem stored;
    stored.run = run;
    stored.member = item;
    stored.kind = kind;
    om::create(om::read<host::Run>(run).part(), stored);
  }
  // Fired even when the run already had all the segments and nothing was stored.
  ROUTE_run_edited_reason().fire(run);
}

// Replaces the whole content of the run: the old items and subroutes are destroyed, then the new
// ones are built from the three lists. The run keeps its tag, so references to it stay valid.
void ROUTE_run_set_items(Tag run, const std::string& id, const Tags& from, const Tags& to,
                         const Tags& members) {
  // The run is opened for editing only when the name really changes.
  if (om::read<host::Run>(run).name != id) om::edit<host::Run>(run)->name = id;
  // Items go before subroutes because they refer to them.
  for (const Tag item : host::users_of<RunItem>(run)) om::destroy(item);
  for (const Tag subroute : om::referrers<host::Subroute>(run)) om::destroy(subroute);
  host::add_members(run, members, SubrouteFlow::kUnassigned);
  const Tag part = om::read(run).part();
  // The pairs hold pointers so that the two lists are not copied.
  for (const auto& [items, kind] :
       {std::pair{&from, RunItemKind::kFrom}, {&to, RunItemKind::kTo}}) {
    for (const Tag member : *items) {
      RunItem stored;
      stored.run = run;
      stored.member = member;
      stored.kind = kind;
      om::create(part, stored);
    }
  }
  // A single callback covers the whole replacement, after the last item is stored.
  ROUTE_run_edited_reason().fire(run);
}

void ROUTE_run_flip_component(Tag run, Tag component) {
  const Tag item = host::find_run_item(component, run);
  // A component outside the run changes nothing and tells nobody.
  if (!item) return;
  const bool reversed = om::read<RunItem>(item).reversed;
  om::edit<RunItem>(item)->reversed = !reversed;
  ROUTE_run_edited_reason().fire(run);
}

// Reads the same field that ROUTE_run_flip_component toggles.
bool ROUTE_run_is_component_flipped(Tag run, Tag component) {
  const auto* item = om::find<RunItem>(host::find_run_item(component, run));
  return item && item->reversed;
}

// Removes at most one item, the first whose member and kind both match. The member is compared as
// stored, without the mapping of occurrences that find_run_item does. Without a match no callback
// is fired.
void ROUTE_run_remove_item(Tag run, Tag item, RunItemKind kind) {
  for (const Tag stored : host::users_of<RunItem>(run)) {
    const auto& found = om::read<RunItem>(stored);
    if (found.member != item || found.kind != kind) continue;
    om::destroy(stored);
    ROUTE_run_edited_reason().fire(run);
    // Returning here also matters because `found` refers to the item just destroyed.
    return;
  }
}

Tags ROUTE_run_ask_runs_in_part(Tag part) { return om::objects_in<host::Run>(part); }

// Starts from the member items, so segments that are only ends of the run are left out, as are
// components.
Tags ROUTE_ask_run_segments(Tag run) {
  Tags segments;
  for (const Tag member : ROUTE_run_ask_member_items(run)) {
    if (KXS::Routing::IsSegment(member)) segments.push_back(member);
  }
  return segments;
}

unsigned ROUTE_run_ask_compare_status(Tag run) { return om::read<host::Run>(run).compare_status; }

std::string ROUTE_run_ask_compare_specification(Tag run) {
  return om::read<host::Run>(run).compare_specification;
}

void ROUTE_run_set_compare_status(Tag run, unsigned status, const std::string& specification) {
  {
    // The inner block ends the life of the edit handle before the callback runs.
    auto stored = om::edit<host::Run>(run);
    stored->compare_status = status;
    stored->compare_specification = specification;
  }
  ROUTE_run_nav_update_node_reason().fire(run);
}

std::string ROUTE_run_ask_run_type(Tag run) { return om::read<host::Run>(run).type; }

void ROUTE_run_set_run_type(Tag run, const std::string& type) {
  om::edit<host::Run>(run)->type = type;
  ROUTE_run_edited_reason().fire(run);
}

int ROUTE_run_ask_run_status(Tag run) { return om::read<host::Run>(run).status; }

void ROUTE_run_set_run_status(Tag run, int status) {
  // An unchanged status is not written again, yet the callback below is fired in either case.
  if (om::read<host::Run>(run).status != status) om::edit<host::Run>(run)->status = status;
  ROUTE_run_nav_update_node_reason().fire(run);
}

// A run is sound when it has both ends, each of its segments has a stock, and one path through its
// members joins the ends. The checks that need no path come first.
int ROUTE_run_is_run_valid(Tag run) {
  const Tags from = ROUTE_run_ask_from_items(run);
  const Tags to = ROUTE_run_ask_to_items(run);
  if (from.empty() || to.empty()) return kRunBroken;
  const Tags segments = ROUTE_ask_run_segments(run);
  for (const Tag segment : segments) {
    if (ES_ROUTE_ask_segment_stock(segment).empty()) return kRunBroken;
  }
  // Nothing joins the ends of a run without members, such as one whose path was deleted.
  const Tags members = ROUTE_run_ask_member_items(run);
  if (members.empty()) return kRunBroken;
  // Only the first item of each end is used; further ones have no influence on the result.
  const Tags ordered = ROUTE_order_path(members, from.front(), to.front());
  // The path has to take in every member: if five members give an ordered path of four, the run is
  // broken.
  return ordered.size() == members.size() ? kRunSound : kRunBroken;
}

// The run leaves its routing first, then listeners are told while it can still be read, and only
// then is it destroyed. Deletions through an update keep the same order in routing.cpp.
void ROUTE_delete_run(Tag run) {
  if (const Tag routing = ROUTE_ask_run_routing(run)) {
    std::erase(om::edit<host::Routing>(routing)->runs, run);
  }
  ROUTE_run_deleted_reason().fire(run);
  om::destroy(run);
}

bool ROUTE_is_route_stub_item(Tag object) { return om::is_a<host::StubItem>(object); }

bool ROUTE_is_route_virtual_stub_item(Tag stub) {
  return om::read<host::StubItem>(stub).is_virtual;
}

// Both reference ids start out the same. The point is created first because the stub stores its
// tag and owns it; no part is assigned yet.
Tag ROUTE_create_stub_item(Tag part, std::string_view reference_id, const Vec3& position) {
  host::StubPoint point;
  point.position = position;
  host::StubItem stub;
  stub.reference_id = reference_id;
  stub.routing_reference_id = reference_id;
  stub.point = om::create(part, point);
  return om::create(part, stub);
}

Tag ROUTE_stub_item_ask_item_tag(Tag stub) { return om::read<host::StubItem>(stub).item; }

Tags ROUTE_ask_stub_items_of_item(Tag item) { return om::referrers<host::StubItem>(item); }

Tag ROUTE_stub_item_ask_condemned_point(Tag stub) { return om::read<host::StubItem>(stub).point; }

std::string ROUTE_stub_item_ask_ref_id(Tag stub) {
  return om::read<host::StubItem>(stub).reference_id;
}

bool ROUTE_stub_item_is_suppressed(Tag stub) { return om::read<host::StubItem>(stub).suppressed; }

void ROUTE_stub_item_set_suppressed(Tag stub, bool suppressed) {
  om::edit<host::StubItem>(stub)->suppressed = suppressed;
}

// An object can have several items in one run, for example as an end and as a member; the first
// one found decides. kNone means that the object is not in the run.
RunItemKind KXS::Routing::GetRunItemType(Tag run, Tag item) {
  for (const Tag stored : host::items_of(item)) {
    const auto& found = om::read<RunItem>(stored);
    if (found.run == run) return found.kind;
  }
  return RunItemKind::kNone;
}

std::string KXS::Routing::GetRoutingStubReferenceId(Tag stub) {
  return om::read<host::StubItem>(stub).routing_reference_id;
}

void KXS::Routing::AssignComponentToStubItem(Tag component, Tag stub) {
  om::edit<host::StubItem>(stub)->item = component;
  // The callback receives the stub here, whereas the status setters pass a run.
  ROUTE_run_nav_update_node_reason().fire(stub);
}

void KXS::Routing::LogStubForDelete(Tag stub) { UPDATE_log_entity_to_delete(stub); }

bool KXS::Routing::IsRun(Tag object) { return om::is_a<host::Run>(object); }

// As the comparison reads an item: its own reference id, else the REFERENCE_ID of the object.
std::optional<std::string> ROUTE_run_ask_item_ref_id(Tag member) {
  // Without a run to go by, the first item found for the member speaks for it, even if the member
  // is in several runs.
  const auto* item = om::find<RunItem>(host::first_of(host::items_of(member)));
  const std::optional<std::string> own = item ? item->reference_id : std::nullopt;
  if (own && !own->empty()) return own;
  if (const auto id = ROUTE_FindCharxByTitle(member, charx_title::kReferenceId)) {
    return id->GetString();
  }
  // Reached when neither source has an id. The result still tells an id that was never given (no
  // value) from one that was set to an empty string.
  return own;
}

bool ROUTE_run_is_active(Tag run) { return host::has_flag<host::Run>(run, host::Flag::kActive); }

void ROUTE_run_set_active(Tag run, bool active) {
  om::edit<host::Run>(run)->flags.set(host::Flag::kActive, active);
}

bool ROUTE_run_is_assemble_run(Tag run) {
  return host::has_flag<host::Run>(run, host::Flag::kAssembleRun);
}

void ROUTE_run_set_assemble_run(Tag run, bool assembled) {
  // Asking first spares the run an edit when the flag already has the wanted value.
  if (ROUTE_run_is_assemble_run(run) == assembled) return;
  om::edit<host::Run>(run)->flags.set(host::Flag::kAssembleRun, assembled);
}

// The first active run of the part is the root. Without one, the result is default-constructed.
MechDataRoot ROUTE_get_mech_data_root(Tag part) {
  for (const Tag run : om::objects_in<host::Run>(part)) {
    if (ROUTE_run_is_active(run)) return {run};
  }
  return {};
}

std::string KXS::Routing::GetRunId(Tag run) { return om::read<host::Run>(run).name; }

// Overwrites the list of items in place with their runs. There is one entry per item, so a run
// appears twice if the segment has two items in it; callers that need distinct runs must filter.
Tags ROUTE_ask_segment_runs(Tag segment) {
  Tags runs = host::items_of(segment);
  for (Tag& item : runs) item = om::read<RunItem>(item).run;
  return runs;
}

// A stock has no items of its own, so its first segment stands for it. If that segment is in
// several runs, the first one is returned.
Tag ROUTE_run_return_owning_run(Tag object) {
  if (KXS::Routing::IsStock(object)) object = ROUTE_stock_ask_first_segment(object);
  return host::first_of(ROUTE_ask_segment_runs(object));
}

// A component yields the null tag even when it is in the run, because its item has no subroute.
Tag ROUTE_ask_segment_run_subroute(Tag segment, Tag run) {
  const auto* item = om::find<RunItem>(host::find_run_item(segment, run));
  return item ? item->subroute : kNullTag;
}

SubrouteFlow ROUTE_ask_subroute_flow(Tag subroute) {
  return om::read<host::Subroute>(subroute).flow;
}

bool ROUTE_is_subroute_flow_fixed(Tag subroute) { return om::read<host::Subroute>(subroute).fixed; }

Tags ROUTE_run_ask_subroutes(Tag run) { return om::referrers<host::Subroute>(run); }

bool ROUTE_is_segment_flow_dir_reversed(Tag segment, Tag subroute) {
  const auto& stored = om::read<host::Subroute>(subroute);
  // The segment must be in the run of the subroute, as its item is read without a check.
  const bool reversed = om::read<RunItem>(host::find_run_item(segment, stored.run)).reversed;
  // The two reversals cancel out: a reversed segment in a backward subroute runs with the flow,
  // and an unreversed one there runs against it. An unassigned flow counts like a forward one.
  return reversed != (stored.flow == SubrouteFlow::kBackward);
}

bool KXS::Routing::IsValidObjectToGetOwningRuns(Tag object) {
  return IsSegment(object) || OCC_is_part_occurrence(object) || ROUTE_ask_object_stock(object);
}

// Setting the flow that is already there neither edits the subroute nor fires the callback.
void ROUTE_set_subroute_flow(Tag subroute, SubrouteFlow flow) {
  if (om::read<host::Subroute>(subroute).flow == flow) return;
  om::edit<host::Subroute>(subroute)->flow = flow;
  ROUTE_run_edited_reason().fire(om::read<host::Subroute>(subroute).run);
}

// Swaps forward and backward in each subroute and leaves unassigned ones alone: forward, backward,
// unassigned becomes backward, forward, unassigned. Returns false, without a callback, when no
// subroute has a flow to swap.
bool ROUTE_reverse_run_flow(Tag run) {
  bool reversed = false;
  for (const Tag subroute : ROUTE_run_ask_subroutes(run)) {
    const SubrouteFlow flow = ROUTE_ask_subroute_flow(subroute);
    if (flow == SubrouteFlow::kUnassigned) continue;
    om::edit<host::Subroute>(subroute)->flow =
        flow == SubrouteFlow::kForward ? SubrouteFlow::kBackward : SubrouteFlow::kForward;
    reversed = true;
  }
  if (reversed) ROUTE_run_edited_reason().fire(run);
  return reversed;
}
