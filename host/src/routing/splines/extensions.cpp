// What a port gives a spline: directions, and lengths of extension.
#include "geometry/smart_object.h"
#include "host/geometry/curves.h"
#include "host/geometry/directions.h"
#include "host/geometry/frames.h"
#include "host/geometry/points.h"
#include "host/routing/fixed_length_spline.h"
#include "routing/model/port.h"
#include "routing/splines/port_direction.h"

// Walks back through reversals and copies until it meets a direction taken from a port. Anything
// else ends the walk with an empty result.
host::PortDirection host::port_behind(Tag direction) {
  const std::optional<SO_parms> parms = SO_ask_parms(direction);
  if (!parms || parms->parents.empty()) return {};
  const Tag parent = parms->parents.front();
  // The reversal is dropped on purpose of the result: outward is the port's own direction, however
  // the given one is turned.
  if (parms->kind == SmartKind::kDirectionReversed) return port_behind(parent);
  if (const std::optional<ExtractData> copy = IP_ask_data_of_extract_so(direction)) {
    const auto [port, outward] = port_behind(copy->source);
    // Each copy on the way back turns the vector by its transform, while the port stays the one at
    // the source.
    return {port, XFORM_ask_transform(copy->xform).vector(outward)};
  }
  if (parms->kind != SmartKind::kDirectionOfObject || !KXS::Routing::IsPort(parent)) return {};
  return {parent, DIRR_ask_direction(parent)};
}

Tag ROUTE_ask_port_of_direction(Tag direction) { return host::port_behind(direction).port; }

Tag SCALAR_create_port_extension(Tag part, Tag port, ExtensionSide side) {
  return host::create_smart<host::Scalar>(part, {SmartKind::kScalarOfPortExtension, {port}}, [=] {
    const auto& stored = host::read_prototype<host::Port>(port);
    return (side == ExtensionSide::kForward ? stored.extension : stored.back_extension).value;
  });
}

bool ROUTE_reverse_add_dir(Tag spline, const Vec3& position, const Vec3& vector) {
  // A perpendicular vector is not reversed, nor is any when there is no spline.
  return spline && dot(EVC_initialize(spline).closest_to(position).tangent, vector) < -kZeroAngle;
}

void ROUTE_prevent_spline_overshoot(Tag spline, Tag port, const SplineExtension& extension) {
  const auto limit = [](Tag scalar, double most) {
    if (scalar && SCALAR_ask_double(scalar) > most) SCALAR_set_double(scalar, most);
  };
  const auto& points = KXS::BCURVE_fixed_length_parms{spline}.AskData().points;
  // The room is the last span, so the spline must have two points.
  const double room = distance(ES_ask_coordinates_of_point(points[points.size() - 2].point),
                               ES_ask_coordinates_of_point(points.back().point));
  // Extensions are only ever shortened: with a span of 30, 50 becomes 30 and 20 stays. At a
  // fixture port a positive forward one becomes 0.
  limit(extension.forward, KXS::Routing::IsFixturePort(port) ? 0.0 : room);
  limit(extension.back, room);
}
