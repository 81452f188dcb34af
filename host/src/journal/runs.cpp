// The journaled operations on runs.
#include "host/journal/runs.h"

#include "host/journal/route_manager.h"
#include "host/journal/routing_system.h"
#include "host/routing/characteristics.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "journal/call_text.h"

namespace VQOpen::Routing {

CharacteristicList Run::GetCharacteristics(Tag run) const {
  note(host::call_text("GetCharacteristics", run));
  return CharacteristicList{ROUTE_AskAllCharx(run)};
}

void Run::MakeActive(Tag run) const {
  note(host::call_text("MakeActive", run));
  for (const Tag other : ROUTE_run_ask_runs_in_part(om::read(run).part())) {
    if (other != run && ROUTE_run_is_active(other)) ROUTE_run_set_active(other, false);
  }
  ROUTE_run_set_active(run, true);
}

void Run::MakeInactive(Tag run) const {
  note(host::call_text("MakeInactive", run));
  ROUTE_run_set_active(run, false);
}

void Run::EditRun(Tag run, const std::string& id, const Tags& from, const Tags& to,
                  const Tags& members) const {
  note(host::call_text("EditRun", run, id, from, to, members));
  ROUTE_run_set_items(run, id, from, to, members);
}

void Run::DeletePath(Tag run) const {
  note(host::call_text("DeletePath", run));
  for (const Tag member : ROUTE_run_ask_member_items(run)) {
    ROUTE_run_remove_item(run, member, RunItemKind::kMember);
  }
}

Tags RouteManager::GetOwningRuns(Tag part, Tag object) const {
  note(host::call_text("GetOwningRuns", part, object));
  Tags runs = ROUTE_ask_segment_runs(object);
  const Tag stock = ROUTE_ask_object_stock(object);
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
  note(host::call_text("RenameRouting", routing, name));
  ROUTE_rename_routing(routing, name);
}

}  // namespace VQOpen::Routing
