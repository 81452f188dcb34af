// Auto Route and Unroute of electrical connections: the whole list in one journaled call, under
// one visible mark that is hidden again when the run changed nothing.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "electrical/connection_routing.h"
#include "electrical/harness_operations.h"
#include "electrical/route_status_report.h"
#include "enav/enav.h"
#include "framework/services/undo_marks.h"
#include "host/journal/electrical_routing.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/plugins.h"
#include "host/system/abort.h"
#include "host/system/errors.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using KXS::System::L10N::Localize;
using VQOpen::Routing::Electrical::ElectricalStockDeviceCollection;

// What the routing model takes for a route of a list or of the whole part.
constexpr int kAutoRouteOption = 4;
// Where the titles of the refusals are translated; spelled as the translations know it.
constexpr std::string_view kMessageContext = "RoutingUI::Electrial::ConnectionList";

bool is_stock_device(Tag object) {
  return electrical::IsDeviceOfClass(object, electrical::DeviceClass::kElectricalStock);
}

electrical::AutoRouteResult route(RouteType type, const Tags& connections, bool whole_part) {
  const auto collection = journaled<ElectricalStockDeviceCollection>();
  const Tag work_part = CONTEXT_ask_work_part();
  const int route_type = static_cast<int>(type);
  return whole_part ? collection.AutoRouteAll(work_part, route_type, kAutoRouteOption)
                    : collection.AutoRoute(work_part, route_type, kAutoRouteOption, connections);
}

// Each entry names its own connection: with the whole part, the list covers more than the
// connections given. Only electrical stock devices are completed.
Tags complete_routed(const electrical::RouteErrors& errors) {
  Tags routed;
  routed.reserve(errors.size());
  for (const auto& [object, code] : errors) {
    if (code != ErrorCode::kOk || !is_stock_device(object)) continue;
    journaled<VQOpen::Routing::StockDevice>().CompleteRoutedConnection(object,
                                                                       CONTEXT_ask_work_part());
    routed.push_back(object);
  }
  return routed;
}

void hide(MarkId mark) { UI_ENAV_ja_set_undo_mark_visibility(mark, MarkVisibility::kHidden); }

// Gives the model back as it was at the mark, if the mark is still there.
void undo_to(MarkId mark) {
  if (UNDO_KX_ask_mark_exist(mark)) UI_ROUTE_undo_to_mark(mark);
}

bool is_not_supported(ErrorCode code) {
  return code == ErrorCode::kRouteAutoRouteNotSupported ||
         code == ErrorCode::kRouteAutoRouteNotSupportedHere;
}

void report_auto_route_failure(ErrorCode code) {
  if (is_not_supported(code)) {
    mtErrorDialog(Localize("AutoRouteNotSupportedMsg", "Auto Route", kMessageContext),
                  ERROR_decode(code));
  } else if (code != ErrorCode::kUserStopped) {
    mtErrorDialog("##01Routing", {"Error recovery completed for the following error:",
                                  ERROR_decode(ErrorCode::kRouteElecAutoRouteFailed)});
  }
}

void report_unroute_failure(ErrorCode code) {
  if (is_not_supported(code)) {
    mtErrorDialog(Localize("UnRouteNotSupportedMsg", "Unroute", kMessageContext),
                  ERROR_decode(code));
  } else {
    mtErrorDialog("Unroute", ERROR_decode(ErrorCode::kRouteElecUnrouteFailed));
  }
}

const KXS::ENAV_connection_nav* connection_navigator() { return ENAV_ask_connection_navigator(); }

void deselect_all(const KXS::ENAV_base* navigator) {
  if (navigator) navigator->SelectAllNodes(false);
}

// The batches open now, whether one of them was asked for a rebuild, the devices whose rows wait
// for the outermost, and the parts whose logical associations wait for it, in the order asked.
int open_batches = 0;
bool rebuild_pending = false;
Tags devices_to_refresh;
Tags parts_to_associate;
// Open with the outermost batch: a row that an update has refreshed since its route waits no more.
std::optional<ENAV_RowRefreshWatch> refreshed_rows;

// A route of the whole part may change any row; one of some connections changes theirs and those
// that show their state above them.
void refresh(const KXS::ENAV_base* navigator, const Tags& connections, bool whole_part) {
  if (open_batches > 0) {
    if (whole_part) rebuild_pending = true;
    devices_to_refresh.insert(devices_to_refresh.end(), connections.begin(), connections.end());
    ENAV_RowRefreshWatch::mark_stale(connections);
    return;
  }
  if (navigator) navigator->RefreshNavigator(CONTEXT_ask_work_part());
}

// What is left unrouted ends up selected, so that the user sees what still needs a route.
void select_unrouted(const KXS::ENAV_base* navigator, const Tags& connections) {
  if (!navigator) return;
  Tags unrouted;
  for (const Tag connection : connections) {
    if (ELEC_ask_display_tag(connection) == kNullTag) unrouted.push_back(connection);
  }
  navigator->SelectSingleDeviceNodes(unrouted, true);
}

void auto_route(RouteType type, const Tags& connections, bool whole_part, MarkId mark) {
  const electrical::AutoRouteResult result = route(type, connections, whole_part);
  const Tags routed = complete_routed(result.errors);
  ROUTE_execute_callbacks(RoutingCallbackReason::kAutoRoute, routed);
  UI_ELEC_report_auto_route_errors(result.errors);
  if (result.routed == 0) {
    hide(mark);
  } else {
    UI_ELEC_apply_logical_associations(connections.front());
  }
  select_unrouted(connection_navigator(), connections);
}

Tags unroute(const Tags& connections, bool whole_part) {
  const auto collection = journaled<ElectricalStockDeviceCollection>();
  const Tag work_part = CONTEXT_ask_work_part();
  return whole_part ? collection.UnrouteAll(work_part) : collection.Unroute(work_part, connections);
}

}  // namespace

BatchedNavigatorRefresh::BatchedNavigatorRefresh() {
  if (open_batches++ == 0) refreshed_rows.emplace();
}

BatchedNavigatorRefresh::~BatchedNavigatorRefresh() {
  if (--open_batches > 0) return;
  refreshed_rows.reset();
  rebuild_pending = false;
  devices_to_refresh.clear();
  parts_to_associate.clear();
}

// An inner batch leaves the associations and the rebuild to the outermost.
void BatchedNavigatorRefresh::finish() {
  if (open_batches != 1) return;
  for (const Tag part : std::exchange(parts_to_associate, {})) {
    if (om::is_alive(part)) UI_ELEC_apply_part_logical_associations(part);
  }
  const bool rebuild = std::exchange(rebuild_pending, false);
  const Tags devices = std::exchange(devices_to_refresh, {});
  const KXS::ENAV_connection_nav* navigator = connection_navigator();
  if (!navigator) return;
  if (rebuild) return navigator->RefreshNavigator(CONTEXT_ask_work_part());
  ENAV_refresh_device_rows(*navigator, ENAV_RowRefreshWatch::still_stale(devices));
}

bool BatchedNavigatorRefresh::defers_logical_associations(Tag part) {
  if (open_batches == 0) return false;
  if (std::ranges::find(parts_to_associate, part) == parts_to_associate.end()) {
    parts_to_associate.push_back(part);
  }
  return true;
}

void UI_ELEC_report_auto_route_errors(const electrical::RouteErrors& errors) {
  UI_RLIST_route_status_report(errors, kAutoRouteMethod);
}

void UI_ELEC_auto_route_connections(RouteType type, const Tags& devices, bool whole_part) {
  if (devices.empty()) return mtStatusAreaImmediate("No connection selected to auto route");
  const Tags connections =
      ELEC_filter_single_devices_to_route_or_assign(devices, DevicePurpose::kRoute);
  if (connections.empty()) return mtStatusArea("No valid connection selected to auto route");

  const KXS::ENAV_connection_nav* navigator = connection_navigator();
  const MarkId mark = set_visible_undo_mark("Route List: Auto Route");
  deselect_all(navigator);
  try {
    const AbortReturn abort_return;
    auto_route(type, connections, whole_part, mark);
  } catch (const KXS::Error::Exception& error) {
    mtClearStatusArea();
    undo_to(mark);
    report_auto_route_failure(error.askCode());
  }
  refresh(connection_navigator(), connections, whole_part);
}

void UI_ELEC_unroute_connections(const Tags& devices, bool whole_part) {
  if (devices.empty()) return mtStatusAreaImmediate("No connection selected to unroute");
  const MarkId mark = set_visible_undo_mark("Route List: Unroute");
  const Tags connections =
      ELEC_filter_single_devices_to_route_or_assign(devices, DevicePurpose::kRoute);
  if (UI_ELEC_unroute_by_plugin(connections)) return;
  deselect_all(connection_navigator());

  Tags unrouted;
  try {
    const AbortReturn abort_return;
    unrouted = unroute(connections, whole_part);
  } catch (const KXS::Error::Exception& error) {
    report_unroute_failure(error.askCode());
    undo_to(mark);
  }
  if (unrouted.empty()) {
    hide(mark);
  } else {
    ROUTE_execute_callbacks(RoutingCallbackReason::kUnroute, unrouted);
    UI_ELEC_apply_logical_associations(unrouted.front());
  }
  static_cast<void>(journaled<VQOpen::Update>().DoUpdate(mark));
}
