// Port connections: which ports meet, and the record of those that are joined.
#include <unordered_map>

#include "host/geometry/directions.h"
#include "host/geometry/points.h"
#include "host/part/context.h"
#include "host/routing/connections.h"
#include "host/routing/stock.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "routing/model/port.h"
#include "system/indexes.h"

using host::Connection;

namespace {

// Ports are turned into place by chains of rotations, which leaves them a little out of line.
constexpr double kAlignTolerance = 1e-6;

// The component or stock that a port belongs to; null for a port that qualifies the part itself.
Tag owner_of(Tag port) {
  const Tag component = OCC_ask_part_occurrence(port);
  return component ? component : ROUTE_ask_object_stock(port);
}

// Both ports are of one part, or of components in its own tree.
bool meet(Tag first, Tag second) {
  return owner_of(first) != owner_of(second) &&
         coincide(ES_ask_coordinates_of_point(first), ES_ask_coordinates_of_point(second),
                  ROUTE_ask_length_tolerance(first)) &&
         is_zero(DIRR_ask_direction(first) + DIRR_ask_direction(second), kAlignTolerance);
}

bool holds(Tag connection) {
  const Connection& stored = om::read<Connection>(connection);
  return meet(stored.first, stored.second);
}

Tag connection_of(Tag port) { return host::first_of(om::referrers<Connection>(port)); }

Tag connect(Tag part, Tag first, Tag second) {
  const Tag existing = connection_of(first);
  if (existing && existing == connection_of(second)) return existing;
  om::destroy(Tags{existing, connection_of(second)});
  Connection connection;
  connection.first = first;
  connection.second = second;
  return om::create(part, connection);
}

Tags components_of(Tag part) {
  const Tag root = OCC_ask_root_of_occ_part(part);
  return root ? OCC_ask_children_of_part_occ(root) : Tags{};
}

// Those of the part itself and of its immediate components that lie at `position`.
Tags ports_at(Tag part, const Vec3& position) {
  Tags ports =
      om::objects_near(part, host::to_position(position), ROUTE_ask_length_tolerance(part));
  std::erase_if(ports, [](Tag port) {
    return !KXS::Routing::IsPort(port) ||
           (OCC_is_occurrence(port) && KXS::Routing::IsStockPort(port));
  });
  return ports;
}

}  // namespace

void host::rebuild_connections(Tag part) {
  Tags broken = om::objects_in<Connection>(part);
  std::erase_if(broken, holds);
  om::destroy(broken);

  const double tolerance = ROUTE_ask_length_tolerance(part);
  SpatialIndex waiting;
  const auto offer = [&](Tag port) {
    if (connection_of(port)) return;
    const om::Position position = to_position(ES_ask_coordinates_of_point(port));
    for (const Tag other : waiting.within(part, position, tolerance)) {
      if (connection_of(other) || !meet(other, port)) continue;
      static_cast<void>(connect(part, other, port));
      return;
    }
    waiting.insert(part, position, port);
  };
  for (const Tag port : om::objects_in<Port>(part)) offer(port);
  for (const Tag component : components_of(part)) {
    for (const Tag port : ROUTE_find_port_occs(component)) offer(port);
  }
}

Tag ROUTE_ask_port_connected_port(Tag port) {
  const auto* connection = om::find<Connection>(KXS::Routing::GetPortConnection(port));
  if (!connection) return kNullTag;
  return connection->first == ASSY_get_occ_in_work_part(port) ? connection->second
                                                              : connection->first;
}

void ROUTE_RebuildConnections() {
  if (const Tag part = CONTEXT_ask_work_part()) host::rebuild_connections(part);
}

void ROUTE_connect_part(Tag component) {
  for (const Tag port : ROUTE_find_port_occs(component)) KXS::Routing::ConnectPort(port);
}

namespace KXS::Routing {

Tag GetPortConnection(Tag port) { return connection_of(ASSY_get_occ_in_work_part(port)); }

bool IsPortUsedByValidConnection(Tag port) {
  const Tag connection = GetPortConnection(port);
  return connection && holds(connection);
}

bool ArePortsConnectedOrConnectable(Tag first, Tag second) {
  first = ASSY_get_occ_in_work_part(first);
  second = ASSY_get_occ_in_work_part(second);
  return first && second && (FindConnectedPort(first) == second || meet(first, second));
}

Tag FindConnectablePort(Tag port) {
  if (IsPortUsedByValidConnection(port)) return FindConnectedPort(port);
  port = ASSY_get_occ_in_work_part(port);
  if (!port) return kNullTag;
  for (const Tag other : ports_at(CONTEXT_ask_work_part(), ES_ask_coordinates_of_point(port))) {
    if (meet(port, other) && !IsPortUsedByValidConnection(other)) return other;
  }
  return kNullTag;
}

Tag CreatePortConnection(Tag part, Tag first, Tag second) {
  first = ASSY_get_occ_in_work_part(first);
  second = ASSY_get_occ_in_work_part(second);
  if (!IsPort(first) || !IsPort(second)) ERROR_raise(ErrorCode::kRouteInvalidObject);
  return connect(part, first, second);
}

Tag ConnectPort(Tag port) {
  if (const Tag other = FindConnectablePort(port)) {
    return CreatePortConnection(CONTEXT_ask_work_part(), port, other);
  }
  om::destroy(GetPortConnection(port));
  return kNullTag;
}

}  // namespace KXS::Routing
