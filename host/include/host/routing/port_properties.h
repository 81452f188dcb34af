// What a port stores beside its position and its vectors.
#pragma once

#include <array>

#include "host/routing/ports.h"

enum class PortNumberId { kClockingAngle, kEngagement, kExtension, kBackExtension, kCutbackLength };
inline constexpr int kPortNumberCount = 5;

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
