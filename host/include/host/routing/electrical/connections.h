// Logical connections: what joins two pins, possibly through intermediate pins, and the stock
// device (a wire, cable or shield) that realises it.
#pragma once

#include <string>

#include "host/system/tag.h"

namespace KXS::Routing::Electrical {

enum class ConnectionKind { kPath, kJumper, kCable, kShield };

// How far a connection is routed.
inline constexpr const char* kRoutedAtPins = "P";
inline constexpr const char* kRoutedAtComponents = "C";
inline constexpr const char* kRoutedMixed = "M";
inline constexpr const char* kRoutedPartially = "PARTIAL";

/// A connection with a new stock device of its kind (a wire for a path or jumper connection, a
/// cable or a shield), both named `name`.
Tag CreateConnection(Tag part, ConnectionKind kind, const std::string& name);
bool IsLogicalConnection(Tag object);
void SetConnectionName(Tag connection, const std::string& name);
ConnectionKind AskConnectionKind(Tag connection);
Tag AskConnectionStockDevice(Tag connection);
// Those that the stock device realises, oldest first.
Tags GetLogicalConnections(Tag stock_device);
// Those that start, end or pass at the pin.
Tags GetPinConnections(Tag pin);

Tag AskFromPin(Tag connection);
Tag AskToPin(Tag connection);
void SetFromPin(Tag connection, Tag pin);
void SetToPin(Tag connection, Tag pin);
Tags AskIntermediatePins(Tag connection);
void ClearIntermediatePins(Tag connection);
void AddIntermediatePin(Tag connection, Tag pin);

std::string AskMultiplier(Tag connection);
std::string AskOffset(Tag connection);
void SetMultiplier(Tag connection, const std::string& text);
void SetOffset(Tag connection, const std::string& text);
std::string AskRouteMethod(Tag connection);
void SetRouteMethod(Tag connection, const std::string& method);
// Empty while unrouted.
std::string AskRouteLevel(Tag connection);
void SetRouteLevel(Tag connection, const std::string& level);
namespace Connection {
bool IsExternallyRouted(Tag connection);
}  // namespace Connection
void SetExternallyRouted(Tag connection, bool routed);
bool IsPinned(Tag connection);
void SetPinned(Tag connection, bool pinned);

}  // namespace KXS::Routing::Electrical

// True for a jumper connection, which joins two pins of one connector.
bool ELEC_is_jumper_connection(Tag connection);
