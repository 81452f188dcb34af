// The ways to make a direction, an offset and an axis.
#include "host/geometry/directions.h"

#include "geometry/errors.h"
#include "geometry/smart_object.h"
#include "host/geometry/curves.h"
#include "host/geometry/frames.h"
#include "host/geometry/points.h"
#include "host/geometry/solids.h"
#include "host/system/text.h"

using host::create_smart;
using host::Direction;

namespace {

// Makes directions, offsets and axes that can follow other objects. A creator pairs the parents,
// listed in SO_parms, with a rule: a closure that holds the parents' tags and reads their present
// geometry when it runs. Directions with parents pass through create_direction, which gives the
// rule's vector unit length, while offsets keep their length. A change to an existing object is
// made through om::edit and then logged for update.
struct Offset : om::Stored<Offset, host::Computed<Vec3>> {
  EntityType entity_type() const override { return EntityType::kOffset; }
  std::string describe() const override { return "offset " + host::text_of(value); }
};

struct Axis : om::Stored<Axis, host::Computed<Ray>>, host::Located, host::Directed {
  EntityType entity_type() const override { return EntityType::kAxis; }
  Vec3 location() const override { return value.origin; }
  Vec3 direction() const override { return value.direction; }
  std::string describe() const override {
    return formatted("axis %s along %s", host::text_of(location()), host::text_of(direction()));
  }
};

// `rule` need not give a unit vector.
Tag create_direction(Tag part, SO_parms parms, Direction::Rule rule,
                     Sense sense = Sense::kForward) {
  Direction direction;
  // The sense is held as a flag beside the rule and not worked into its vector, so running the
  // rule again leaves it alone.
  direction.flipped = sense == Sense::kReversed;
  // The check and the scaling sit inside the stored rule, so they apply at every run: (0, 3, 4)
  // becomes (0, 0.6, 0.8), and a zero vector raises.
  const auto unit_rule = [rule = std::move(rule)] {
    const Ray ray = rule();
    return Ray{ray.origin, host::direction_of(ray.direction)};
  };
  return create_smart(part, std::move(parms), unit_rule, direction);
}

// Of a direction, an axis or a port.
Ray ray_of(Tag object) {
  // A Direction keeps its origin in its value, which has to be moved by the placement here. The
  // two ask functions resolve `object` themselves, so they get it unresolved.
  const auto [prototype, placement] = host::resolve(object);
  const auto* direction = om::find<Direction>(prototype);
  return {
      direction ? placement.point(direction->value.origin) : ES_ask_coordinates_of_point(object),
      DIRR_ask_direction(object)};
}

Ray extracted_ray(Tag source, Tag xform) {
  const Transform transform = XFORM_ask_transform(xform);
  const Ray ray = ray_of(source);
  return {transform.point(ray.origin), transform.vector(ray.direction)};
}

Ray natural_direction(const Curve& curve) {
  if (const ArcShape* arc = curve.arc()) return {arc->centre(), arc->axis()};
  const std::vector<Vec3> points = curve.polyline();
  // Sums the cross products of a fan of triangles from the first point, which gives a normal to
  // the curve's plane. For (0, 0, 0), (2, 0, 0), (2, 2, 0) the sum is (0, 0, 4).
  Vec3 swept_area;
  for (std::size_t i = 2; i < points.size(); ++i) {
    swept_area += cross(points[i - 1] - points[0], points[i] - points[0]);
  }
  // A line has only two points, so the loop adds nothing and its chord is used.
  return {curve.start(), is_zero(swept_area) ? curve.end() - curve.start() : swept_area};
}

// Shared by creation and redefinition, so that the parents are always point first, direction
// second, the order on which AXIS_ask_definition relies.
void define_axis(Axis& axis, Tag point, Tag direction) {
  axis.define({SmartKind::kAxisOfPointAndDirection, {point, direction}}, [=] {
    return Ray{ES_ask_coordinates_of_point(point), DIRR_ask_direction(direction)};
  });
}

}  // namespace

Tag DIRR_create_fixed(Tag part, const Vec3& origin, const Vec3& vector) {
  return host::create_plain<Direction>(part, {host::finite(origin), host::direction_of(vector)});
}

Tag DIRR_create_direction_based_on_point(Tag part, Tag point, const Vec3& vector) {
  // The closure copies `vector`, so it does not depend on the caller's reference. Only the origin
  // follows the point.
  return create_direction(part, {SmartKind::kDirectionAtPoint, {point}}, [=] {
    return Ray{ES_ask_coordinates_of_point(point), vector};
  });
}

Tag DIRR_create_between_points(Tag part, Tag from, Tag to) {
  return create_direction(part, {SmartKind::kDirectionBetweenPoints, {from, to}}, [=] {
    const Vec3 origin = ES_ask_coordinates_of_point(from);
    // Points that coincide give a zero vector, which direction_of refuses.
    return Ray{origin, ES_ask_coordinates_of_point(to) - origin};
  });
}

Tag DIRR_create_from_curve(Tag part, Tag curve, Sense sense) {
  const auto rule = [=] { return natural_direction(EVC_initialize(curve)); };
  return create_direction(part, {SmartKind::kDirectionOfObject, {curve}}, rule, sense);
}

Tag DIRR_create_tangent(Tag part, Tag curve, Tag point, Sense sense) {
  const auto rule = [=] {
    // The point need not lie on the curve: the direction starts at the nearest place on it.
    const CurvePoint place = EVC_initialize(curve).closest_to(ES_ask_coordinates_of_point(point));
    return Ray{place.point, place.tangent};
  };
  return create_direction(part, {SmartKind::kDirectionTangent, {curve, point}}, rule, sense);
}

Tag DIRR_create_face_normal(Tag part, Tag face, Tag point, Sense sense) {
  const auto rule = [=] {
    const Vec3 position = ES_ask_coordinates_of_point(point);
    return Ray{position,
               PX_face_evaluate(face, CONSTRAINT_ask_face_parms_at_point(face, position)).normal};
  };
  return create_direction(part, {SmartKind::kDirectionNormal, {face, point}}, rule, sense);
}

Tag DIRR_create_on_surf_at_point(Tag point, Sense sense) {
  // An occurrence is replaced by its prototype, so the direction is made in the prototype's part,
  // from the prototype's point.
  const Tag prototype = host::resolve(point).prototype;
  const auto on_surface = POINT_ask_on_surface_parms(prototype);
  host::require_geometry(on_surface.has_value(), "The point does not lie on a face");
  return DIRR_create_face_normal(om::read(prototype).part(), on_surface->face, prototype, sense);
}

Tag DIRR_create_from_port_align(Tag part, Tag port, Sense sense) {
  const auto rule = [=] { return ray_of(port); };
  return create_direction(part, {SmartKind::kDirectionOfObject, {port}}, rule, sense);
}

Tag DIRR_create_from_csys(Tag part, Tag csys, int axis) {
  return create_direction(part, {SmartKind::kDirectionOfObject, {csys}}, [=] {
    const Transform frame = CSYSTEM_ask_frame(csys);
    return Ray{frame.origin, frame.axes[axis]};
  });
}

Tag DIRR_create_cross_product(Tag part, Tag first, Tag second) {
  return create_direction(part, {SmartKind::kDirectionCrossProduct, {first, second}}, [=] {
    const Ray ray = ray_of(first);
    // The order counts: X with Y gives Z, and Y with X gives -Z. Parallel parents give zero and
    // are refused.
    return Ray{ray.origin, cross(ray.direction, DIRR_ask_direction(second))};
  });
}

Tag DIRR_create_extract(Tag part, Tag source, Tag xform) {
  return create_direction(part, host::extract_parms(source, xform),
                          [=] { return extracted_ray(source, xform); });
}

Tag DIRR_reverse_dirr(Tag part, Tag direction, UpdateOption option) {
  // The rule returns the parent's ray as it is. The reversal comes only from the sense passed
  // below, so negating here would cancel it.
  const auto rule = [=] { return ray_of(direction); };
  return create_direction(part, {SmartKind::kDirectionReversed, {direction}, option}, rule,
                          Sense::kReversed);
}

bool DIRR_flip_direction(Tag direction) {
  const auto* stored = om::find<Direction>(direction);
  if (!stored || IP_ask_data_of_extract_so(direction)) return false;
  // The right side of an assignment is evaluated first, so the old flag is read before the edit
  // opens.
  om::edit<Direction>(direction)->flipped = !stored->flipped;
  UPDATE_log_entity_to_update(direction);
  return true;
}

Tag OFFSET_create_along_direction(Tag part, Tag direction, Tag distance) {
  return create_smart<Offset>(part, {SmartKind::kOffsetAlongDirection, {direction, distance}}, [=] {
    // The result is not made a unit vector: 5 along (0, 0, 1) gives (0, 0, 5), and a negative
    // distance points the other way.
    return SCALAR_ask_double(distance) * DIRR_ask_direction(direction);
  });
}

Vec3 OFFSET_ask_vector(Tag offset) { return om::read<Offset>(offset).value; }

Tag AXIS_create(Tag part, Tag point, Tag direction) {
  Axis axis;
  define_axis(axis, point, direction);
  return om::create(part, std::move(axis));
}

Tag AXIS_create_extract(Tag part, Tag source, Tag xform) {
  return create_smart<Axis>(part, host::extract_parms(source, xform),
                            [=] { return extracted_ray(source, xform); });
}

void AXIS_redefine(Tag axis, Tag point, Tag direction) {
  // The axis keeps its tag, so objects that refer to it still do. The edit handle is a temporary
  // and is gone before the axis is logged.
  define_axis(*om::edit<Axis>(axis), point, direction);
  UPDATE_log_entity_to_update(axis);
}

std::optional<AxisDefinition> AXIS_ask_definition(Tag axis) {
  const Tags parents = SO_ask_parents_of_kind(axis, SmartKind::kAxisOfPointAndDirection);
  // An axis made in another way, such as by extraction, has no point and direction to report.
  if (parents.empty()) return std::nullopt;
  return AxisDefinition{parents[0], parents[1]};
}
