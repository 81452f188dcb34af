// Logical connections between pins, and the stock devices that realise them.
#include "host/routing/electrical/connections.h"

#include <algorithm>

#include "host/routing/electrical/devices.h"
#include "routing/electrical/model.h"

using namespace host::electrical;

namespace KXS::Routing::Electrical {
namespace {

// The reference points at the stored connection, and the accessors below copy the value they
// return out of it.
const LogicalConnection& connection_of(Tag connection) {
  return om::read<LogicalConnection>(connection);
}

// A connection's change is its stock device's, for those that list devices.
template <class Change>
void change(Tag connection, Change apply) {
  // The edit is complete before the navigators are told, so a listener that reads the connection
  // sees the new value. Setters that bypassed this helper would leave the lists showing old data.
  apply(*om::edit<LogicalConnection>(connection));
  ELEC_update_navigators_reason().fire(connection_of(connection).stock_device);
}

// Paths and jumpers are both realised by a wire, so the device class alone cannot tell them apart.
DeviceClass stock_for(ConnectionKind kind) {
  switch (kind) {
    case ConnectionKind::kPath:
    case ConnectionKind::kJumper:
      return DeviceClass::kWire;
    case ConnectionKind::kCable:
      return DeviceClass::kCable;
    case ConnectionKind::kShield:
      return DeviceClass::kShield;
  }
  // Reached only by a value outside the enumeration, which is treated as a wire.
  return DeviceClass::kWire;
}

}  // namespace

Tag CreateConnection(Tag part, ConnectionKind kind, const std::string& name) {
  LogicalConnection connection;
  connection.kind = kind;
  connection.name = name;
  // The stock device is created first because the connection stores its tag. Both start with the
  // same name.
  connection.stock_device = ELEC_create_device(part, stock_for(kind), name);
  return om::create(part, connection);
}

// Accepts an object of any type, unlike the accessors below, which expect a connection.
bool IsLogicalConnection(Tag object) { return om::find<LogicalConnection>(object) != nullptr; }

// Renames the connection only. The name given to the stock device at creation stays as it was.
void SetConnectionName(Tag connection, const std::string& name) {
  change(connection, [&](LogicalConnection& edited) { edited.name = name; });
}

ConnectionKind AskConnectionKind(Tag connection) { return connection_of(connection).kind; }
Tag AskConnectionStockDevice(Tag connection) { return connection_of(connection).stock_device; }

// The reference search is narrowed to connections that have the object as their stock device, so a
// tag they refer to in another role gives no match.
Tags GetLogicalConnections(Tag stock_device) {
  Tags connections = om::referrers<LogicalConnection>(stock_device);
  std::erase_if(connections, [&](Tag connection) {
    return connection_of(connection).stock_device != stock_device;
  });
  return connections;
}

// Finds the connections that refer to the pin in any role, as either end or as an intermediate.
// Callers that care about the role compare the pins themselves.
Tags GetPinConnections(Tag pin) { return om::referrers<LogicalConnection>(pin); }

Tag AskFromPin(Tag connection) { return connection_of(connection).from; }
Tag AskToPin(Tag connection) { return connection_of(connection).to; }

void SetFromPin(Tag connection, Tag pin) {
  change(connection, [&](LogicalConnection& stored) { stored.from = pin; });
}

void SetToPin(Tag connection, Tag pin) {
  change(connection, [&](LogicalConnection& stored) { stored.to = pin; });
}

Tags AskIntermediatePins(Tag connection) { return connection_of(connection).intermediates; }

// To replace the pins of a connection, clear them here and add the new ones in order. Each of
// these calls fires the navigators once.
void ClearIntermediatePins(Tag connection) {
  change(connection, [](LogicalConnection& stored) { stored.intermediates.clear(); });
}

// The pin goes to the end of the list, and a pin that is already there is added again.
void AddIntermediatePin(Tag connection, Tag pin) {
  change(connection, [&](LogicalConnection& stored) { stored.intermediates.push_back(pin); });
}

std::string AskMultiplier(Tag connection) { return connection_of(connection).multiplier; }
std::string AskOffset(Tag connection) { return connection_of(connection).offset; }

// The text is stored as given, without parsing or checking. The same holds for the offset.
void SetMultiplier(Tag connection, const std::string& text) {
  change(connection, [&](LogicalConnection& stored) { stored.multiplier = text; });
}

void SetOffset(Tag connection, const std::string& text) {
  change(connection, [&](LogicalConnection& stored) { stored.offset = text; });
}

std::string AskRouteMethod(Tag connection) { return connection_of(connection).method; }

void SetRouteMethod(Tag connection, const std::string& method) {
  change(connection, [&](LogicalConnection& stored) { stored.method = method; });
}

std::string AskRouteLevel(Tag connection) { return connection_of(connection).route_level; }

void SetRouteLevel(Tag connection, const std::string& level) {
  change(connection, [&](LogicalConnection& stored) { stored.route_level = level; });
}

// Reads a stored flag, and does not work it out from the segments.
bool Connection::IsExternallyRouted(Tag connection) {
  return connection_of(connection).externally_routed;
}

void SetExternallyRouted(Tag connection, bool routed) {
  change(connection, [&](LogicalConnection& stored) { stored.externally_routed = routed; });
}

bool IsPinned(Tag connection) { return connection_of(connection).pinned; }

void SetPinned(Tag connection, bool pinned) {
  change(connection, [&](LogicalConnection& stored) { stored.pinned = pinned; });
}

}  // namespace KXS::Routing::Electrical

// Asks the kind of the connection, since its stock device is a wire just like that of a path.
bool ELEC_is_jumper_connection(Tag connection) {
  return KXS::Routing::Electrical::AskConnectionKind(connection) ==
         KXS::Routing::Electrical::ConnectionKind::kJumper;
}
