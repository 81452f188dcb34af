// Port connections. Two ports can be connected when they lie at one place and face each other.
// A connection belongs to the work part, and joins its own ports or those of its components.
#pragma once

#include "host/system/tag.h"

// The port at the other side of the connection, or the null tag.
Tag ROUTE_ask_port_connected_port(Tag port);

// Drops the work part's connections whose ports have come apart, and connects all that can be.
void ROUTE_RebuildConnections();
// The same for the ports of one component.
void ROUTE_connect_part(Tag component);

namespace KXS::Routing {

// The null tag for a port that is not connected.
Tag GetPortConnection(Tag port);
inline Tag FindConnectedPort(Tag port) { return ROUTE_ask_port_connected_port(port); }
// True when the port has a connection and the two ports still meet.
bool IsPortUsedByValidConnection(Tag port);

bool ArePortsConnectedOrConnectable(Tag first, Tag second);
// The port of another component or stock that meets this one, or the null tag.
Tag FindConnectablePort(Tag port);

// Answers the connection of the two, which replaces any other that either had.
Tag CreatePortConnection(Tag part, Tag first, Tag second);
// Connects the port to the one that meets it; the null tag when none does.
Tag ConnectPort(Tag port);

}  // namespace KXS::Routing
