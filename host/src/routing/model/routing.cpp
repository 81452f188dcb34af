// Routings: named, ordered lists of runs, and the callbacks through which the routing model tells
// of its changes to runs and routings.
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "host/geometry/update.h"
#include "host/routing/stock.h"
#include "routing/model/run.h"
#include "routing/model/stock.h"
#include "system/observation.h"

using host::Routing;

Tags ROUTE_ask_routings_in_part(Tag part) { return om::objects_in<Routing>(part); }

Tag ROUTE_create_routing(Tag part, std::string_view name) {
  Routing routing;
  routing.name = name;
  const Tag created = om::create(part, std::move(routing));
  ROUTE_routing_created_reason().fire(created);
  return created;
}

std::string ROUTE_ask_routing_name(Tag routing) { return om::read<Routing>(routing).name; }

void ROUTE_rename_routing(Tag routing, std::string_view name) {
  om::edit<Routing>(routing)->name = name;
  ROUTE_routing_edited_reason().fire(routing, {});
}

Tags ROUTE_ask_routing_runs(Tag routing) { return om::read<Routing>(routing).runs; }

Tag ROUTE_ask_run_routing(Tag run) { return host::first_of(om::referrers<Routing>(run)); }

void ROUTE_run_add_run_to_routing(Tag routing, Tag run) {
  const Tag former = ROUTE_ask_run_routing(run);
  if (former == routing) return;
  if (former) ROUTE_run_remove_run_from_routing(former, run);
  om::edit<Routing>(routing)->runs.push_back(run);
  ROUTE_routing_edited_reason().fire(routing, {run});
}

void ROUTE_run_remove_run_from_routing(Tag routing, Tag run) {
  Tags& runs = om::edit<Routing>(routing)->runs;
  if (std::erase(runs, run) == 0) return;
  ROUTE_routing_edited_reason().fire(routing, {run});
}

void ROUTE_delete_routing(Tag routing) {
  ROUTE_routing_deleted_reason().fire(routing);
  om::destroy(routing);
}

void ROUTE_delete_routing_and_runs(Tag routing) {
  for (const Tag run : ROUTE_ask_routing_runs(routing)) ROUTE_delete_run(run);
  ROUTE_delete_routing(routing);
}

void ROUTE_show_run_line(std::span<const Tag> runs) {
  host::record("show run line " + host::labels_of({runs.begin(), runs.end()}));
}

bool KXS::Routing::IsRouting(Tag object) { return om::is_a<host::Routing>(object); }

CallbackReason<Tag>& ROUTE_run_created_reason() {
  static CallbackReason<Tag> reason;
  return reason;
}

CallbackReason<Tag>& ROUTE_run_edited_reason() {
  static CallbackReason<Tag> reason;
  return reason;
}

CallbackReason<Tag>& ROUTE_run_deleted_reason() {
  static CallbackReason<Tag> reason;
  return reason;
}

CallbackReason<Tag>& ROUTE_routing_created_reason() {
  static CallbackReason<Tag> reason;
  return reason;
}

CallbackReason<Tag, const Tags&>& ROUTE_routing_edited_reason() {
  static CallbackReason<Tag, const Tags&> reason;
  return reason;
}

CallbackReason<Tag>& ROUTE_routing_deleted_reason() {
  static CallbackReason<Tag> reason;
  return reason;
}

CallbackReason<Tag>& ROUTE_stock_created_reason() {
  static CallbackReason<Tag> reason;
  return reason;
}

CallbackReason<const Tags&>& ROUTE_stock_edited_reason() {
  static CallbackReason<const Tags&> reason;
  return reason;
}

CallbackReason<Tag>& ROUTE_stock_deleted_reason() {
  static CallbackReason<Tag> reason;
  return reason;
}

namespace {

// The update tells of every deletion; the stocks, runs and routings among them are told on, as
// deleting each of them by itself would: a run leaves its routing first, a routing is told of
// while it still lists its runs.
const Registration kDeletionsTold =
    CALLBACK_add_function(UPDATE_deleting_reason(), [](const Tags& doomed) {
      for (const Tag object : doomed) {
        if (!om::is_alive(object)) continue;
        if (KXS::Routing::IsStock(object)) {
          ROUTE_stock_deleted_reason().fire(object);
        } else if (KXS::Routing::IsRun(object)) {
          if (const Tag routing = ROUTE_ask_run_routing(object)) {
            std::erase(om::edit<Routing>(routing)->runs, object);
          }
          ROUTE_run_deleted_reason().fire(object);
        } else if (KXS::Routing::IsRouting(object)) {
          ROUTE_routing_deleted_reason().fire(object);
        }
      }
    });

// The stocks that the running update fitted again, in the order it did so. An update that fails
// leaves them to the undo that follows.
Tags& refitted_stocks() {
  static Tags stocks;
  return stocks;
}

const Registration kStockEdits = CALLBACK_add_function(UPDATE_done_reason(), [] {
  Tags edited;
  for (const Tag stock : std::exchange(refitted_stocks(), {})) {
    if (om::is_alive(stock) && !UPDATE_is_logged_for_delete(stock)) edited.push_back(stock);
  }
  if (!edited.empty()) ROUTE_stock_edited_reason().fire(edited);
});

// The runs that the running update takes members from, each told edited once the update is done,
// after the deletions have been told. An update that fails leaves them to the undo that follows.
struct RunsLosingMembers {
  Tags runs;
  std::unordered_set<Tag> met;
};
RunsLosingMembers& runs_losing_members() {
  static RunsLosingMembers pending;
  return pending;
}

const Registration kMemberDeletions =
    CALLBACK_add_function(UPDATE_deleting_reason(), [](const Tags& doomed) {
      RunsLosingMembers& pending = runs_losing_members();
      for (const Tag object : doomed) {
        if (!om::is_alive(object)) continue;
        for (const Tag run : ROUTE_ask_segment_runs(object)) {
          if (pending.runs.empty()) om::on_undo([] { runs_losing_members() = {}; });
          if (pending.met.insert(run).second) pending.runs.push_back(run);
        }
      }
    });

const Registration kRunsEdited = CALLBACK_add_function(UPDATE_done_reason(), [] {
  for (const Tag run : std::exchange(runs_losing_members(), {}).runs) {
    if (om::is_alive(run) && !UPDATE_is_logged_for_delete(run)) {
      ROUTE_run_edited_reason().fire(run);
    }
  }
});

}  // namespace

void host::note_stock_refitted(Tag stock) {
  Tags& stocks = refitted_stocks();
  if (stocks.empty()) om::on_undo([] { refitted_stocks().clear(); });
  if (std::ranges::find(stocks, stock) == stocks.end()) stocks.push_back(stock);
}

CallbackReason<Tag>& ROUTE_run_nav_update_node_reason() {
  static CallbackReason<Tag> reason;
  return reason;
}

CallbackReason<const Tags&, bool>& RUN_NAV_highlight_nodes_and_items_reason() {
  static CallbackReason<const Tags&, bool> reason;
  return reason;
}
