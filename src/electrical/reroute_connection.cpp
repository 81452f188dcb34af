// Reroute Connection.
#include "electrical/reroute_connection.h"

#include <optional>
#include <string>

#include "electrical/harness_operations.h"
#include "enav/enav.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/stock.h"
#include "host/system/guard.h"
#include "host/undo/undo.h"

namespace {

namespace electrical = KXS::Routing::Electrical;

// The method of a connection that is not routed; "A" is an automatic route, any other a route of
// another kind.
constexpr const char* kNotRouted = "N";
constexpr const char* kAutomatic = "A";

// The automatic route type that gives the level again; none for a level it cannot give.
std::optional<RouteType> auto_route_type_of(const std::string& level) {
  if (level == electrical::kRoutedAtPins) return RouteType::kAutoPin;
  if (level == electrical::kRoutedAtComponents) return RouteType::kAutoComponent;
  if (level == electrical::kRoutedMixed) return RouteType::kAutoMixed;
  if (level == electrical::kRoutedPartially) return RouteType::kAutoPartial;
  return std::nullopt;
}

std::optional<RouteType> route_type_for(const std::string& method, const std::string& level) {
  if (method == kAutomatic) return auto_route_type_of(level);
  return ROUTE_ask_app_view_auto_route_level_option(ROUTE_ask_current_app_view())
             ? RouteType::kAutoPin
             : RouteType::kAutoComponent;
}

// The unroute's update leaves the rows to the one that ends the route: the user sees only that.
void route_again(Tag device, Tag connection) {
  const std::string method = electrical::AskRouteMethod(connection);
  const std::string level = electrical::AskRouteLevel(connection);
  {
    const ENAV_DeferredRowRefresh one_refresh;
    if (method != kNotRouted) UI_ELEC_unroute_connections({device}, false);
    if (const auto type = route_type_for(method, level)) {
      UI_ELEC_auto_route_connections(*type, {device}, false);
    }
  }
  ELEC_update_stock(device, false);
  ROUTE_perform_update();
}

}  // namespace

void UI_ENAV_reroute_connection(Tag device) {
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "Reroute Connection");
  // The mark only gathers the commands below into the step before it; it goes on every way out.
  const ScopeExit drop_mark{[mark] {
    if (mark != kNoMark) UNDO_KX_delete_to_mark(mark);
  }};
  const Tags connections = electrical::GetLogicalConnections(device);
  if (connections.empty()) return;
  if (electrical::AskConnectionKind(connections.front()) != electrical::ConnectionKind::kPath) {
    return;
  }
  route_again(device, connections.front());
}
