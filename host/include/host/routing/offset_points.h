// Route offset points: smart points at a distance from an origin, along a direction. The distance
// is a formula, in which MAX_PATH_STOCK_DIA is the largest diameter of the stock at the point.
#pragma once

#include <string>

#include "host/geometry/smart_objects.h"

struct RouteOffset {
  Tag origin = kNullTag;
  Tag direction = kNullTag;
  std::string expression;
};

// In the part of the origin, and condemned.
Tag POINT_create_route_offset(const RouteOffset& offset);
inline bool POINT_is_route_offset(Tag point) {
  return !SO_ask_parents_of_kind(point, SmartKind::kPointRouteOffset).empty();
}

// Both raise for any other point.
RouteOffset POINT_route_offset_ask_data(Tag point);
void POINT_route_offset_set_data(Tag point, const RouteOffset& offset);

// True when `object` follows `parent`, however far down.
bool ROUTE_is_descendent_of_parent(Tag parent, Tag object);
