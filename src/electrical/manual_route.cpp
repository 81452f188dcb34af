// Manual Route: each connection in turn is routed along its one way, or the user chooses among
// several in the Manual Route command. All of it is one step of undo, "Route List: Manual Route".
#include <algorithm>
#include <exception>
#include <optional>

#include "electrical/connection_routing.h"
#include "electrical/route_status_report.h"
#include "enav/enav.h"
#include "framework/services/undo_marks.h"
#include "host/display/redraw.h"
#include "host/journal/electrical_routing.h"
#include "host/journal/route_manager.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/plugins.h"
#include "host/system/abort.h"
#include "host/system/clock.h"
#include "host/system/debug.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"
#include "host/ui/brackets.h"
#include "host/ui/messages.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::RouteLevel;
using VQOpen::Routing::Electrical::ElectricalStockDeviceCollection;

// How many ways the path finder lists for one connection at most.
constexpr std::size_t kMostCandidates = 16;
// What the routing model takes for the end of a manual run.
constexpr int kFinishManualRouting = 1;

RouteLevel level_of(RouteType type) {
  switch (type) {
    case RouteType::kManualComponent:
      return RouteLevel::kComponent;
    case RouteType::kManualMixed:
      return RouteLevel::kMixed;
    case RouteType::kManualPartial:
      return RouteLevel::kPartial;
    default:
      return RouteLevel::kPin;
  }
}

void route_along(Tag connection, RouteLevel level, const Tags& segments) {
  journaled<VQOpen::Routing::Electrical::ElectricalStockDevice>().RouteAlongSegments(
      connection, static_cast<int>(level), segments);
}

bool is_jumper(Tag device) {
  const Tags connections = electrical::GetLogicalConnections(device);
  return !connections.empty() && ELEC_is_jumper_connection(connections.front());
}

// A jumper within one connector has no way; a wire then joins its pins directly.
Response route_without_way(Tag connection, ErrorCode& error) {
  if (!is_jumper(connection)) return Response::kOk;
  if (electrical::IsDeviceOfExactClass(connection, electrical::DeviceClass::kWire)) {
    route_along(connection, RouteLevel::kPin, {});
    error = ErrorCode::kOk;
  } else {
    error = ErrorCode::kRouteElecJumperNotWire;
  }
  return Response::kOk;
}

Response choose_by_hand(RouteType type, Tag connection, ROUTE_manual_route_data_s& record) {
  record.route_type = static_cast<int>(type);
  record.connection = connection;
  record.undo_mark = kNoMark;  // a mark of an earlier connection is gone by now
  std::optional<SpecialBracket> special;
  if (!kxUIifSpecial()) special.emplace();
  const Response response = UIFW_create_command("KXS::RoutingUI::ManualRoute", connection, &record);
  special.reset();
  ERROR_assert(response != Response::kOk || record.undo_mark != kNoMark,
               "response != (-2) || data->undoMark != 0");
  if (record.undo_mark != kNoMark) UNDO_KX_delete_to_mark(record.undo_mark);
  return response;
}

// Ends the walk over the connections with the outcome of each one that was handled.
struct ManualRun {
  Tags routed;
  electrical::RouteErrors errors;
};

void unroute(const Tags& connections) {
  if (connections.empty()) return;
  static_cast<void>(
      journaled<ElectricalStockDeviceCollection>().Unroute(CONTEXT_ask_work_part(), connections));
}

// Leaving the Manual Route command takes back all of this run, the unrouting before it too: the
// connections handled so far are as they were, and those still to come are unrouted again.
void roll_back(MarkId mark, ManualRun& run, const Tags& later) {
  UI_ROUTE_undo_to_mark(mark);
  run.routed.clear();
  run.errors.clear();
  unroute(later);
}

// The new route and the segments it runs along are for the next concurrent check to look at.
void log_route_objects(Tag connection) {
  const Tag route = ELEC_ask_display_tag(connection);
  if (!route) return;
  Tags objects{route};
  const Tags segments = electrical::AskRouteSegments(connection);
  objects.insert(objects.end(), segments.begin(), segments.end());
  journaled<VQOpen::Routing::RouteManager>().AddObjectsToCheck(objects);
}

void stop_if_asked() {
  if (!ABORT_ask_flag_status()) return;
  ABORT_clear_abort();
  ERROR_raise(ErrorCode::kUserStopped, "User stopped processing");
}

void route_each(RouteType type, const Tags& connections, MarkId mark, ManualRun& run) {
  ROUTE_manual_route_data_s record;
  for (auto next = connections.begin(); next != connections.end(); ++next) {
    stop_if_asked();
    ErrorCode error = ErrorCode::kOk;
    const Response response = UI_ELEC_manual_route_connection(type, *next, record, error);
    if (response != Response::kOk) {
      roll_back(mark, run, {next + 1, connections.end()});
      continue;
    }
    run.errors.push_back({*next, error});
    if (error != ErrorCode::kOk) continue;
    run.routed.push_back(*next);
    log_route_objects(*next);
  }
}

// A site that times Manual Route sets the debug flag.
std::optional<ClockTimer> start_timer() {
  if (!DEBUG_ask_flag("ROUTE_ELEC_Manual_Route_Timing")) return std::nullopt;
  return CLOCK_create_timer();
}

void log_time(const std::optional<ClockTimer>& timer, std::size_t connections) {
  if (!timer) return;
  ERROR_lprintf(
      formatted("+++Manual Route Timer: Manual routing %d connections completed in %lf seconds.\n",
                static_cast<int>(connections), CLOCK_read_timer(*timer)));
}

void refresh(const KXS::ENAV_base* navigator) {
  if (navigator) navigator->RefreshNavigator(CONTEXT_ask_work_part());
}

const char* method_of(RouteType type) {
  return type == RouteType::kManualPartial ? kPartialRouteMethod.data() : kManualRouteMethod.data();
}

}  // namespace

Response UI_ELEC_manual_route_connection(RouteType type, Tag connection,
                                         ROUTE_manual_route_data_s& record, ErrorCode& error) {
  const RouteLevel level = level_of(type);
  electrical::CandidateRoutes found;
  if (level != RouteLevel::kPartial) {
    found = electrical::FindCandidateRoutes(connection, level, kMostCandidates);
    error = found.error;
    if (error != ErrorCode::kOk &&
        !(error == ErrorCode::kRouteElecNoPath && is_jumper(connection))) {
      return Response::kOk;
    }
    if (found.routes.size() == 1) {
      ERROR_assert(error == ErrorCode::kOk, "*error == 0");
      route_along(connection, level, found.routes.front());
      return Response::kOk;
    }
    if (found.routes.empty()) {
      ERROR_assert(error != ErrorCode::kOk, "*error != 0");
      return route_without_way(connection, error);
    }
  }
  return choose_by_hand(type, connection, record);
}

void UI_ELEC_manual_route_connections(RouteType type, const Tags& devices) {
  if (devices.empty()) return mtStatusArea("No connection selected for manual route");
  Tags connections = ELEC_filter_single_devices_to_route_or_assign(devices, DevicePurpose::kRoute);
  if (connections.empty()) return mtStatusArea("No valid connection selected to manual route");
  if (UI_ELEC_manual_route_by_plugin(connections)) return;

  const MarkId mark = set_visible_undo_mark("Route List: Manual Route");
  const AbortReturn abort_return;
  ELEC_sort_devices_for_route(connections);
  mtStatusArea("Unrouting connections...");
  unroute(connections);

  const std::optional<ClockTimer> timer = start_timer();
  ManualRun run;
  std::exception_ptr held;
  try {
    route_each(type, connections, mark, run);
  } catch (...) {
    held = std::current_exception();
  }
  try {
    journaled<ElectricalStockDeviceCollection>().FinishManualRouting(
        CONTEXT_ask_work_part(), connections, kFinishManualRouting);
    static_cast<void>(journaled<VQOpen::Update>().DoUpdate(mark));
    if (held) std::rethrow_exception(held);
  } catch (const KXS::Error::Exception& error) {
    if (UNDO_KX_ask_mark_exist(mark)) UI_ROUTE_undo_to_mark(mark);
    if (error.askCode() == ErrorCode::kUserStopped) return refresh(ENAV_ask_connection_navigator());
    ERROR_raise(ErrorCode::kRouteElecManualRouteFailed, "ROUTE List: Error during Manual Route");
  }

  log_time(timer, connections.size());
  DSS_REFRSH_refresh_display();
  ROUTE_execute_callbacks(RoutingCallbackReason::kManualRoute, run.routed);
  UI_RLIST_route_status_report(run.errors, method_of(type));
  if (run.routed.empty()) {
    UI_ENAV_ja_set_undo_mark_visibility(mark, MarkVisibility::kHidden);
  } else {
    UI_ELEC_apply_logical_associations(connections.front());
  }
  refresh(ENAV_ask_connection_navigator());
}
