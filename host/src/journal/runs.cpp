// The journaled operations on runs.
#include "host/journal/runs.h"

#include "host/journal/route_manager.h"
#include "host/journal/routing_system.h"
#include "host/part/attributes.h"
#include "host/routing/characteristics.h"
#include "host/routing/part_library.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "journal/call_text.h"
#include "routing/model/run_files.h"

namespace VQOpen::Routing {

// The list is built from what ROUTE_AskAllCharx gives at the time of the call.
CharacteristicList Run::GetCharacteristics(Tag run) const {
  note(host::journal_call("GetCharacteristics", run));
  return CharacteristicList{ROUTE_AskAllCharx(run)};
}

// The run's specification becomes the current one; one that the library lacks raises.
void Run::MakeActive(Tag run) const {
  note(host::journal_call("MakeActive", run));
  // The specification is dealt with before any run changes state, so when the library raises, the
  // active flags are still as they were.
  const std::string specification = KXS::Attr::GetStringAttribute(run, "SPECIFICATION");
  // An empty specification leaves the library alone, and the run is made active all the same.
  if (!specification.empty()) {
    KXS::Routing::ReuseLibraryDatabase::Get().UpdateSpecificationChanged(specification);
  }
  // The other active runs of the same part are switched off before this one is switched on, so the
  // part does not end up with two. Runs in other parts are not touched.
  for (const Tag other : ROUTE_run_ask_runs_in_part(om::read(run).part())) {
    if (other != run && ROUTE_run_is_active(other)) ROUTE_run_set_active(other, false);
  }
  ROUTE_run_set_active(run, true);
}

// Only this run's flag is cleared. No other run becomes active in its place, and the specification
// that MakeActive set is not put back.
void Run::MakeInactive(Tag run) const {
  note(host::journal_call("MakeInactive", run));
  ROUTE_run_set_active(run, false);
}

void Run::EditRun(Tag run, const std::string& id, const Tags& from, const Tags& to,
                  const Tags& members) const {
  note(host::journal_call("EditRun", run, id, from, to, members));
  ROUTE_run_set_items(run, id, from, to, members);
}

void Run::FlipComponent(Tag run, Tag component) const {
  note(host::journal_call("FlipComponent", run, component));
  ROUTE_run_flip_component(run, component);
}

void Run::DeletePath(Tag run) const {
  note(host::journal_call("DeletePath", run));
  for (const Tag member : ROUTE_run_ask_member_items(run)) {
    ROUTE_run_remove_item(run, member, RunItemKind::kMember);
  }
}

// The flow is kept on the subroute found for the segment and the run together, not on the segment
// itself. kAssign sets it forward, even where it was backward, and another mode clears it.
void Run::SetSegmentFlow(Tag run, Tag segment, FlowMode mode) const {
  note(host::journal_call("SetSegmentFlow", run, segment, static_cast<int>(mode)));
  const Tag subroute = ROUTE_ask_segment_run_subroute(segment, run);
  // Without a subroute there is nothing to hold a flow, so the setters raise where AskSegmentFlow
  // just answers false.
  if (!subroute) ERROR_raise(ErrorCode::kRouteInvalidObject, "the segment is not in the run");
  ROUTE_set_subroute_flow(
      subroute, mode == FlowMode::kAssign ? SubrouteFlow::kForward : SubrouteFlow::kUnassigned);
}

void Run::ReverseSegmentFlow(Tag run, Tag segment) const {
  note(host::journal_call("ReverseSegmentFlow", run, segment));
  const Tag subroute = ROUTE_ask_segment_run_subroute(segment, run);
  if (!subroute) ERROR_raise(ErrorCode::kRouteInvalidObject, "the segment is not in the run");
  const SubrouteFlow flow = ROUTE_ask_subroute_flow(subroute);
  // An unassigned flow has no direction to turn round. Without this return the choice below would
  // make it forward.
  if (flow == SubrouteFlow::kUnassigned) return;
  ROUTE_set_subroute_flow(
      subroute, flow == SubrouteFlow::kForward ? SubrouteFlow::kBackward : SubrouteFlow::kForward);
}

// True for either direction. False means that the flow is unassigned or that the segment is not in
// the run, and the caller cannot tell which.
bool Run::AskSegmentFlow(Tag run, Tag segment) const {
  note(host::journal_call("AskSegmentFlow", run, segment));
  const Tag subroute = ROUTE_ask_segment_run_subroute(segment, run);
  return subroute && ROUTE_ask_subroute_flow(subroute) != SubrouteFlow::kUnassigned;
}

Tags RouteManager::ImportRuns(Tag part, const std::string& folder) const {
  note(host::journal_call("ImportRuns", part, folder));
  return host::import_run_files(part, folder);
}

// Finds the run files of the item's revision first, then goes through import_run_files as the
// folder overload does.
Tags RouteManager::ImportRuns(Tag part, const std::string& item,
                              const std::string& revision) const {
  note(host::journal_call("ImportRuns", part, item, revision));
  return host::import_run_files(part, host::run_files_of_revision(item, revision));
}

Tags RouteManager::GetOwningRuns(Tag part, Tag object) const {
  note(host::journal_call("GetOwningRuns", part, object));
  Tags runs = ROUTE_ask_segment_runs(object);
  const Tag stock = ROUTE_ask_object_stock(object);
  // For an object that has a stock but is not a segment, the runs of the stock's segments replace
  // the first answer. The set drops repeats: with one segment in runs 1 and 2 and the next in runs
  // 2 and 3, the result holds 1, 2 and 3 once each.
  if (stock && !KXS::Routing::IsSegment(object)) {
    TagSet along_stock;
    for (const Tag segment : ROUTE_stock_ask_segments(stock)) {
      for (const Tag run : ROUTE_ask_segment_runs(segment)) along_stock.insert(run);
    }
    runs.assign(along_stock.begin(), along_stock.end());
  }
  return runs;
}

}  // namespace VQOpen::Routing

namespace VQOpen::Routing {

void RoutingSystem::RenameRouting(Tag routing, const std::string& name) const {
  note(host::journal_call("RenameRouting", routing, name));
  ROUTE_rename_routing(routing, name);
}

Tag RoutingSystemCollection::CreateRoutingSystem(Tag part, const std::string& name) const {
  note(host::journal_call("CreateRoutingSystem", part, name));
  return ROUTE_create_routing(part, name);
}

}  // namespace VQOpen::Routing
