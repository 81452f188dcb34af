// Which objects are routing objects, which of them lie in a scope, and how long they are.
#include "host/routing/route_objects.h"

#include <algorithm>

#include "host/geometry/curves.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/part_manager.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/objects.h"
#include "routing/search/vertex_set.h"

namespace {

using KXS::Routing::IsSegment;

// True only directly below the root: a component inside a subassembly has that subassembly's
// occurrence as its parent and fails.
bool is_immediate_component(Tag part_occ) {
  return OCC_is_root_part_occ(OCC_ask_parent_part_occ(part_occ));
}

// An object that is no occurrence passes at once. Components, ports and anchors are judged by the
// part occurrence they belong to, other occurrences by their stock.
bool is_in_work_part_scope(Tag object) {
  if (!OCC_is_occurrence(object)) return true;
  const RouteKinds whole = RouteKinds::kComponents | RouteKinds::kPorts | RouteKinds::kAnchors;
  if (has_any(whole, route_kind_of(RM_ask_entity_type(object)))) {
    return is_immediate_component(OCC_ask_part_occurrence(object));
  }
  // The null stock given to a segment makes the test below fail, so an occurrence of a segment is
  // never in scope.
  const Tag stock = IsSegment(object) ? kNullTag : ROUTE_ask_object_stock(object);
  return stock && om::read(stock).part() == CONTEXT_ask_work_part();
}

bool is_routing_component(Tag part_occ) {
  const Tag part = OCC_ask_part_of_part_occ_tol(part_occ);
  return part && (KXS::Routing::GetPartManager(part) || !ROUTE_find_port_occs(part_occ).empty());
}

}  // namespace

// Judges by type alone, so a plain line or arc also counts as a segment here;
// ROUTE_is_route_object settles that with IsSegment. Types without a routing role give the empty
// set.
RouteKinds route_kind_of(EntityType type) {
  switch (type) {
    case EntityType::kControlPoint:
      return RouteKinds::kControlPoints;
    case EntityType::kLine:
    case EntityType::kArc:
    case EntityType::kSpline:
    case EntityType::kSegment:
      return RouteKinds::kSegments;
    case EntityType::kStock:
      return RouteKinds::kStock;
    case EntityType::kComponent:
      return RouteKinds::kComponents;
    case EntityType::kPort:
      return RouteKinds::kPorts;
    case EntityType::kAnchor:
      return RouteKinds::kAnchors;
    default:
      return {};
  }
}

Tag ROUTE_scope_object(Tag object, Scope scope) {
  if (!om::is_alive(object)) return kNullTag;
  const Tag in_work = ROUTE_ask_object_in_work(object);
  // With no counterpart in the work part, only the widest scope keeps the object, and then as it
  // was passed in.
  if (!in_work) return scope == Scope::kAnyInAssembly ? object : kNullTag;
  return scope != Scope::kWorkPart || is_in_work_part_scope(in_work) ? in_work : kNullTag;
}

bool ROUTE_is_route_object(Tag object) { return ROUTE_is_route_object(object, kNullTag); }

// A known stock spares the lookup at the end, but it cannot make a curve that fails IsSegment, or
// a component without routing data, a routing object.
bool ROUTE_is_route_object(Tag object, Tag known_stock) {
  if (!om::is_alive(object)) return false;
  if (OCC_is_instance(object)) {
    object = OCC_ask_part_occ_of_instance(object);
    known_stock = kNullTag;  // that of the instance, not of its part occurrence
  }
  const RouteKinds kind = route_kind_of(RM_ask_entity_type(object));
  if (kind == RouteKinds::kSegments) return IsSegment(object);
  if (kind == RouteKinds::kComponents) return is_routing_component(object);
  return kind != RouteKinds{} || known_stock != kNullTag ||
         ROUTE_ask_object_stock(object) != kNullTag;
}

// Gives one length per object, in the order of `objects`, and 0 for what is neither segment nor
// part occurrence. The total counts a shared segment once: a component with interior segments of 2
// and 3, passed with the latter segment too, gives lengths 5 and 3 but a total of 5.
PathLength ROUTE_compute_path_length(std::span<const Tag> objects) {
  PathLength path;
  path.lengths.reserve(objects.size());
  // Only several objects can share a segment: those of one object are all different. A path's
  // segments lie near each other by tag, so those counted are marks in a table rather than hashed.
  const bool may_count_twice = objects.size() > 1;
  host::VertexSet counted;
  for (const Tag object : objects) {
    double& length = path.lengths.emplace_back();
    const auto measure = [&](Tag segment) {
      const double stretch = EVC_initialize(segment).length();
      length += stretch;
      if (!may_count_twice || counted.insert(segment)) path.total += stretch;
    };
    if (IsSegment(object)) {
      measure(object);
    } else if (OCC_is_part_occurrence(object)) {
      std::ranges::for_each(ROUTE_ask_part_interior_segs(object), measure);
    }
  }
  return path;
}

// Reorders both lists together, shortest first, so `lengths` needs an entry for each object. Only
// the length is compared and the sort is stable: lengths 5, 2, 5 for a, b, c give b, a, c.
void ROUTE_sort_lengths(Tags& objects, std::vector<double>& lengths) {
  std::vector<std::pair<double, Tag>> pairs;
  for (std::size_t i = 0; i < objects.size(); ++i) pairs.emplace_back(lengths[i], objects[i]);
  std::ranges::stable_sort(pairs, {}, &std::pair<double, Tag>::first);
  for (std::size_t i = 0; i < pairs.size(); ++i) std::tie(lengths[i], objects[i]) = pairs[i];
}
