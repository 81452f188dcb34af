// Route offset points.
#include <algorithm>

#include "geometry/graph.h"
#include "geometry/smart_object.h"
#include "host/geometry/directions.h"
#include "host/geometry/expressions.h"
#include "host/geometry/points.h"
#include "host/routing/characteristics.h"
#include "host/routing/offset_points.h"
#include "host/system/errors.h"
#include "routing/model/segment.h"
#include "routing/model/stock.h"

namespace {

// From a point to its control point or spline, and on to their segments.
constexpr int kLevelsToSegments = 2;

// Answers 0.0 when no segment within reach carries a stock with an outside diameter; the
// expression is then evaluated with that value.
double largest_stock_diameter(Tag point) {
  double largest = 0.0;
  for (const Tag follower : host::reachable(point, kLevelsToSegments, host::followers_of)) {
    const auto* segment = om::find<host::Segment>(follower);
    if (!segment) continue;
    for (const Tag stock : segment->stocks) {
      const Tag data = om::read<host::Stock>(stock).data;
      const auto diameter = ROUTE_FindCharxByTitle(data, charx_title::kOutsideDiameter);
      if (diameter) largest = std::max(largest, diameter->GetReal());
    }
  }
  return largest;
}

void define(host::Point& stored, Tag point, const RouteOffset& offset, Tag expression) {
  const Tag origin = offset.origin;
  const Tag direction = offset.direction;
  // The parents are stored as origin, direction, expression, and the functions below index them in
  // that order. The lambda captures by value, so it does not depend on `offset` once define has
  // returned.
  stored.define({SmartKind::kPointRouteOffset, {origin, direction, expression}}, [=] {
    // The formula is evaluated here with the largest diameter as an input, so the distance can
    // depend on the stock. A distance of 30 from (0, 0, 5) along (0, 0, 1) gives (0, 0, 35).
    const double distance = EXP_ask_value_of_exp_str(
        om::read(expression).part(), EXP_ask_formula(expression), largest_stock_diameter(point));
    return ES_ask_coordinates_of_point(origin) + distance * DIRR_ask_direction(direction);
  });
}

// Its origin, its direction and its expression.
Tags parents_of(Tag point) {
  Tags parents = SO_ask_parents_of_kind(point, SmartKind::kPointRouteOffset);
  // Raising here lets the callers index the parents without checking them.
  if (parents.empty()) ERROR_raise(ErrorCode::kRouteInvalidObject);
  return parents;
}

}  // namespace

Tag POINT_create_route_offset(const RouteOffset& offset) {
  const Tag part = om::read(offset.origin).part();
  const Tag expression = EXP_create_system_exp_tag(part, offset.expression);
  // The point is made empty first, because its definition needs its own tag to find the stock that
  // follows it.
  const Tag point = om::create(part, host::Point{});
  define(*om::edit<host::Point>(point), point, offset, expression);
  return point;
}

RouteOffset POINT_route_offset_ask_data(Tag point) {
  const Tags parents = parents_of(point);
  return {parents[0], parents[1], EXP_ask_formula(parents[2])};
}

void POINT_route_offset_set_data(Tag point, const RouteOffset& offset) {
  // The expression object is kept and only its formula changes; the point is then defined again,
  // since the origin and direction may be new.
  const Tag expression = parents_of(point).back();
  EXP_edit_exp_tag(expression, offset.expression);
  define(*om::edit<host::Point>(point), point, offset, expression);
}

bool ROUTE_is_descendent_of_parent(Tag parent, Tag object) {
  return std::ranges::count(host::reachable(parent, kAllLevels, host::followers_of), object) > 0;
}
