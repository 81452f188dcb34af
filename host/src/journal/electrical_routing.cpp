/*
 * Routes, unroutes and finishes electrical connections for journaled calls, and sets stock
 * lengths. The part-wide variants gather their connections with ELEC_ask_routable_devices and then
 * share auto_route and unroute with the variants that take a list, so both treat a connection
 * alike. Each operation notes its call before it touches the model. Automatic and manual routing
 * end in the same model call, RouteAlongSegments, and differ there in the marker they pass.
 */
#include "host/journal/electrical_routing.h"

#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/system/errors.h"
#include "journal/call_text.h"

namespace electrical = KXS::Routing::Electrical;

namespace VQOpen::Routing::Electrical {
namespace {

// Searches for the whole list at once, then applies the routes one by one. Each connection gets an
// entry in errors, the successful ones with kOk, while routed counts the successes alone: three
// connections of which one finds no route give routed 2 and three entries.
electrical::AutoRouteResult auto_route(int route_type, const Tags& connections) {
  const electrical::RouteLevel level = electrical::RouteLevelOfAutoRouteType(route_type);
  electrical::AutoRouteResult result;
  // The search finishes before the first route is applied, so the routes laid in the loop below
  // cannot influence it.
  const std::vector<electrical::ShortestRoute> routes =
      electrical::FindShortestRoutes(connections, level);
  for (std::size_t i = 0; i < connections.size(); ++i) {
    // Routes are matched to connections by index, which relies on FindShortestRoutes returning one
    // entry per connection in the order of the list.
    const Tag connection = connections[i];
    const electrical::ShortestRoute& route = routes[i];
    if (route.error == ErrorCode::kOk) {
      electrical::RouteAlongSegments(connection, level, route.segments,
                                     electrical::kRoutedAutomatically);
      ++result.routed;
    }
    result.errors.push_back({connection, route.error});
  }
  return result;
}

Tags unroute(const Tags& connections) {
  Tags unrouted;
  for (const Tag connection : connections) {
    // Connections for which Unroute returns false are left out, so the result can be shorter than
    // the input but keeps its order.
    if (electrical::Unroute(connection)) unrouted.push_back(connection);
  }
  return unrouted;
}

}  // namespace

electrical::AutoRouteResult ElectricalStockDeviceCollection::AutoRoute(
    Tag part, int route_type, int option, const Tags& connections) const {
  note(host::journal_call("AutoRoute", part, route_type, option, connections));
  return auto_route(route_type, connections);
}

electrical::AutoRouteResult ElectricalStockDeviceCollection::AutoRouteAll(Tag part, int route_type,
                                                                          int option) const {
  note(host::journal_call("AutoRouteAll", part, route_type, option));
  return auto_route(route_type, ELEC_ask_routable_devices(part));
}

Tags ElectricalStockDeviceCollection::Unroute(Tag part, const Tags& connections) const {
  note(host::journal_call("Unroute", part, connections));
  return unroute(connections);
}

Tags ElectricalStockDeviceCollection::UnrouteAll(Tag part) const {
  note(host::journal_call("UnrouteAll", part));
  return unroute(ELEC_ask_routable_devices(part));
}

void ElectricalStockDeviceCollection::FinishManualRouting(Tag part, const Tags& connections,
                                                          int finish) const {
  note(host::journal_call("FinishManualRouting", part, connections, finish));
  for (const Tag connection : connections) {
    // A connection that no longer exists is skipped, and the rest of the list still gets its
    // navigator update.
    if (om::is_alive(connection)) ELEC_update_navigators_reason().fire(connection);
  }
}

void ElectricalStockDevice::RouteAlongSegments(Tag connection, int level,
                                               const Tags& segments) const {
  note(host::journal_call("RouteAlongSegments", connection, level, segments));
  electrical::RouteAlongSegments(connection, static_cast<electrical::RouteLevel>(level), segments,
                                 electrical::kRoutedManually);
}

}  // namespace VQOpen::Routing::Electrical

namespace VQOpen::Routing {

void StockDevice::SetLength(Tag device, double length) const {
  note(host::journal_call("SetLength", device, length));
  KXS::Routing::Electrical::SetStockLength(device, length);
}

void StockDevice::CompleteRoutedConnection(Tag connection, Tag part) const {
  note(host::journal_call("CompleteRoutedConnection", connection, part));
  // The check follows the note but precedes the navigator update, so a tag of another class is
  // journaled and then refused.
  if (!electrical::IsDeviceOfClass(connection, electrical::DeviceClass::kElectricalStock)) {
    ERROR_raise(ErrorCode::kWrongObjectClass);
  }
  ELEC_update_navigators_reason().fire(connection);
}

}  // namespace VQOpen::Routing
