// What a port stores beside its position and its vectors.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/routing/characteristic_map.h"
#include "host/routing/ports.h"

enum class PortNumberId { kClockingAngle, kEngagement, kExtension, kBackExtension, kCutbackLength };
inline constexpr int kPortNumberCount = 5;

enum class PortType { kOther = 0, kFitting = 1, kInternal = 32 };  // the last is not for users
PortType ROUTE_ask_port_type(Tag port);

struct PortProperties {
  struct Number {
    double value = 0.0;
    Tag scalar = kNullTag;  // null unless one drives the value
  };

  std::array<Number, kPortNumberCount> numbers;  // by PortNumberId
  Tag rotation_object = kNullTag;
  PortFlow flow = PortFlow::kEither;
  bool allows_multiple_connections = true;
};

// Raises for anything but a live port or an occurrence of one.
PortProperties ROUTE_ask_port_properties(Tag port);
void ROUTE_set_port_allows_multiple_connections(Tag port, bool allowed);

// The names that no terminal port has yet, in the order of their bytes.
std::vector<std::string> ROUTE_ask_multiport_virtual_terminals(Tag multi_port);
// Its UNIQUE_ID; empty when it has none.
std::string ROUTE_ask_terminal_name(Tag terminal_port);
// The terminal port of this name; the null tag for a virtual terminal, and nothing for neither.
std::optional<Tag> ROUTE_find_terminal_port(Tag multi_port, const std::string& name);

// Nothing unless the port has a characteristic of this title and type.
std::optional<CharxValue> ROUTE_find_port_charx(std::string_view title, CharxType type, Tag port);
