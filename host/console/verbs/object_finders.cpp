// Naming an object by its kind and a place, for what a command made and so has no nickname.
#include <algorithm>

#include "console/fixtures.h"
#include "geometry/solids.h"
#include "host/geometry/box.h"
#include "host/geometry/curves.h"
#include "host/geometry/solids.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/ports.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/objects.h"
#include "ui/picking.h"

namespace console {
namespace {

// How near a position must be to the face or edge that it names.
constexpr double kPickTolerance = 1e-3;

bool lies_at(Tag object, const Vec3& position) {
  if (OCC_is_part_occurrence(object)) {
    return coincide(OCC_ask_transform_of_part_occ(object).origin, position, kReach);
  }
  if (EVC_is_curve(object)) {
    return coincide(EVC_initialize(object).closest_to(position).point, position, kReach);
  }
  Box box;
  BOX_add_object(box, object);
  return !box.empty() && coincide(box.centre(), position, kReach);
}

template <EntityType type>
bool is_of_type(Tag object) {
  return om::read(object).entity_type() == type;
}

bool is_segment(Tag object) {
  return !OCC_is_occurrence(object) && KXS::Routing::IsSegment(object);
}

bool is_component(Tag object) {
  return OCC_is_part_occurrence(object) && !OCC_is_root_part_occ(object);
}

bool is_plain_curve(Tag object) {
  return !OCC_is_occurrence(object) && !is_of_type<EntityType::kSolid>(object) &&
         EVC_is_curve(object) && !KXS::Routing::IsSegment(object);
}

Tags work_part_objects(bool (*is_wanted)(Tag)) {
  Tags objects = om::objects_in(CONTEXT_ask_work_part());
  std::erase_if(objects, [&](Tag object) { return !is_wanted(object); });
  return objects;
}

// The newest of those that lie at the position which comes next, in absolute coordinates.
Tag newest_at(const Tags& objects, Words& words) {
  const Vec3 position = vec3(words);
  const auto found = std::find_if(objects.rbegin(), objects.rend(), [&](Tag object) {
    return lies_at(host::as_shown(object), position);
  });
  return found == objects.rend() ? kNullTag : *found;
}

template <bool (*is_wanted)(Tag)>
Tag find_at(Words& words) {
  return newest_at(work_part_objects(is_wanted), words);
}

// Occurrences below the immediate components are made when first asked for, so these ask for
// all of the work part's tree first.
template <bool (*is_wanted)(Tag), EntityType type>
Tag find_in_tree_at(Words& words) {
  RM_start_type_cycle_in_part(work_part(), type);
  return find_at<is_wanted>(words);
}

bool face_holds(Tag face, const Vec3& position) {
  const Surface surface = PX_face_ask_surface(face);
  const SurfacePoint foot = surface.project(position);
  return coincide(foot.point, position, kPickTolerance) && surface.contains(foot.parameters);
}

bool edge_holds(Tag edge, const Vec3& position) {
  return coincide(EVC_initialize(edge).closest_to(position).point, position, kPickTolerance);
}

// The first of the work part's faces or edges that holds the position which comes next.
template <class T, bool (*holds)(Tag, const Vec3&)>
Tag find_on_solid(Words& words) {
  const Vec3 position = vec3(words);
  for (const Tag object : om::objects_in<T>(work_part())) {
    if (PX_entity_exists(object) && holds(object, position)) return object;
  }
  return kNullTag;
}

Tag find_stock(Words& words) {
  const Tag segment = find_at<is_segment>(words);
  return segment ? ROUTE_ask_object_stock(segment) : kNullTag;
}

Tag find_port(Words& words) {
  const Tag owner = words.object();
  return newest_at(ROUTE_ask_object_ports(owner), words);
}

// The work part's first run of the id, as the routing model finds it.
Tag find_run(Words& words) {
  const std::string id = words.text();
  for (const Tag run : ROUTE_run_ask_runs_in_part(work_part())) {
    if (equals_ignoring_case(KXS::Routing::GetRunId(run), id)) return run;
  }
  return kNullTag;
}

const ObjectFinder kFinders[] = {
    {"segment-at", "X Y Z", find_at<is_segment>},
    {"rcp-at", "X Y Z", find_at<is_of_type<EntityType::kControlPoint>>},
    {"stock-at", "X Y Z", find_stock},
    {"curve-at", "X Y Z", find_at<is_plain_curve>},
    {"point-at", "X Y Z", find_at<is_of_type<EntityType::kPoint>>},
    {"annotation-at", "X Y Z", find_at<is_of_type<EntityType::kDraftingEntity>>},
    {"port-at", "X Y Z", find_in_tree_at<is_of_type<EntityType::kPort>, EntityType::kPort>},
    {"component-at", "X Y Z", find_in_tree_at<is_component, EntityType::kComponent>},
    {"port-of", "OBJECT X Y Z", find_port},
    {"run-named", "ID", find_run},
    {"face-at", "X Y Z", find_on_solid<host::Face, face_holds>},
    {"edge-at", "X Y Z", find_on_solid<host::Edge, edge_holds>},
};

}  // namespace
}  // namespace console
