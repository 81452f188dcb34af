// Geometry asked of any object through its facets, and how transcripts spell it.
#include "geometry/facets.h"

#include "host/geometry/box.h"
#include "host/geometry/curves.h"
#include "host/geometry/directions.h"
#include "host/geometry/points.h"
#include "host/geometry/solids.h"
#include "host/system/text.h"
#include "system/observation.h"

namespace host {

// Answers questions of position, direction and shape for any object, including an occurrence that
// only stands for another. resolve() follows proxies down to the prototype and gathers their
// placements. The ask functions then read the prototype in its own coordinates and move the answer
// out by that placement.
Placed resolve(Tag object) {
  Placed placed{object, {}};
  while (const auto* proxy = om::find<Proxy>(placed.prototype)) {
    // The inner placement goes on the right, so it acts first on the prototype's geometry and the
    // outermost acts last.
    placed = {proxy->proxied(), placed.placement * proxy->placement()};
  }
  return placed;
}

bool is_located(Tag object) { return om::is_a<Located>(resolve(object).prototype); }

std::string text_of(const Vec3& v) { return text_of(to_position(v)); }

std::string text_of(const Curve& curve) {
  const std::string ends = text_of(curve.start()) + " - " + text_of(curve.end());
  const ArcShape* arc = curve.arc();
  if (!arc) return (curve.line() ? "line " : "spline ") + ends;
  if (!arc->is_full_circle()) return formatted("arc %s about %s", ends, text_of(arc->centre()));
  return formatted("circle about %s, radius %s", text_of(arc->centre()), text_of(arc->radius));
}

EntityType entity_type_of(const Curve& curve) {
  if (curve.line()) return EntityType::kLine;
  return curve.arc() ? EntityType::kArc : EntityType::kSpline;
}

}  // namespace host

Vec3 ES_ask_coordinates_of_point(Tag point) {
  const auto [prototype, placement] = host::resolve(point);
  return placement.point(om::read<host::Located>(prototype).location());
}

Vec3 DIRR_ask_direction(Tag direction) {
  const auto [prototype, placement] = host::resolve(direction);
  return placement.vector(om::read<host::Directed>(prototype).direction());
}

bool EVC_is_curve(Tag object) {
  // Only the prototype's class counts, so no placement is worked out.
  Tag prototype = object;
  while (const auto* proxy = om::find<host::Proxy>(prototype)) prototype = proxy->proxied();
  return om::is_a<host::Curved>(prototype);
}

Curve EVC_initialize(Tag curve) {
  const auto [prototype, placement] = host::resolve(curve);
  Curve shape = om::read<host::Curved>(prototype).curve();
  // An object that stands for itself has no placement to apply, so its curve is returned as
  // stored.
  if (prototype != curve) return shape.transformed(placement);
  return shape;
}

void BOX_add_object(Box& box, Tag object, const Transform& placement) {
  const auto [prototype, own_placement] = host::resolve(object);
  // The object's own placement acts first, then the caller's.
  const Transform transform = placement * own_placement;
  const auto add = [&](const std::vector<Vec3>& points) {
    for (const Vec3& point : points) box.add(transform.point(point));
  };

  if (!PX_entity_exists(prototype)) return;
  if (EVC_is_curve(prototype)) {
    // Asks the prototype and not `object`, since `transform` already holds the object's placement
    // and would apply it twice.
    add(EVC_initialize(prototype).polyline());
  } else if (om::is_a<host::Located>(prototype)) {
    add({ES_ask_coordinates_of_point(prototype)});
  } else if (PX_is_face(prototype)) {
    add(PX_face_ask_surface(prototype).hull());
  } else if (PX_is_body(prototype)) {
    // Faces and edges belong to the prototype body, so they are passed the combined transform.
    // Passing `placement` would lose the body's own move.
    for (const Tag face : PX_body_ask_faces(prototype)) BOX_add_object(box, face, transform);
    for (const Tag edge : PX_body_ask_edges(prototype)) BOX_add_object(box, edge, transform);
  }
}
