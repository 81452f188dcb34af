// The routing selection filter, the preselected components, and the place, the port or the place
// on a face that a pick means.
#include "framework/services/picking.h"

#include "host/geometry/frames.h"
#include "host/geometry/solids.h"
#include "host/geometry/view.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/control_points.h"
#include "host/routing/ports.h"
#include "host/routing/stock.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/ui/persistent_selection.h"
#include "lumvar/select_filter.h"

namespace {

// Turns what the user picked into the object, port or position that a routing command works on.
// Both filter entry points go through filter, which swaps a body or feature for its stock, or else
// for the component that holds it, and then tests the scope. The scope tests climb part
// occurrences and compare them with the work occurrence, with null standing for the root. The
// other functions read the selection lists or project positions through the view.
Tag unless_root(Tag part_occ) { return OCC_is_root_part_occ(part_occ) ? kNullTag : part_occ; }

Tag parent_of(Tag part_occ) { return unless_root(OCC_ask_parent_part_occ(part_occ)); }

bool is_immediately_in(Tag work_occ, Tag occurrence) {
  const Tag owner = OCC_is_part_occurrence(occurrence)
                        ? parent_of(occurrence)
                        : unless_root(OCC_ask_part_occurrence(occurrence));
  return owner == work_occ;
}

// The climb stops at work_occ or at null above the top. With a null work_occ it therefore accepts
// every occurrence, where is_immediately_in accepts only those directly under the root.
bool is_anywhere_in(Tag work_occ, Tag occurrence) {
  Tag above = OCC_ask_part_occurrence(occurrence);
  while (above != work_occ && above != kNullTag) above = parent_of(above);
  return above == work_occ;
}

bool is_in_scope(Tag object, Scope scope) {
  if (scope != Scope::kWorkPart && scope != Scope::kWorkPartAndBelow) return true;
  const Tag work_occ = CONTEXT_ask_work_occ();
  // An object that is no occurrence has no chain to climb, so it counts as in scope only while
  // there is no work occurrence.
  if (!OCC_is_occurrence(object)) return work_occ == kNullTag;
  return scope == Scope::kWorkPart ? is_immediately_in(work_occ, object)
                                   : is_anywhere_in(work_occ, object);
}

// The stock of a picked occurrence lies in that occurrence's part, or in an assembly above it.
Tag as_seen_through(Tag picked, Tag stock) {
  // The nearest level whose prototype is the stock's part wins, and the stock is answered as its
  // occurrence there. When no level matches, the stock comes back as it was given.
  for (Tag above = OCC_ask_part_occurrence(picked); above != kNullTag;
       above = OCC_ask_parent_part_occ(above)) {
    if (OCC_ask_prototype_of_occ(above) == PART_ask_part_of_object(stock)) {
      return OCC_establish_occurrence(above, stock);
    }
  }
  return stock;
}

bool filter(Tag& object, TypeAndSubtype kind, Scope scope) {
  const bool is_body = kind.type == EntityType::kSolid && kind.subtype == kBodySubtype;
  if (!is_body && kind.type != EntityType::kFeature) return is_in_scope(object, scope);

  // The exchange hands the old pick to as_seen_through while object already becomes the stock. The
  // scope is judged on the occurrence, but the caller receives the stock itself, even when the
  // answer is false.
  if (const Tag stock = ROUTE_ask_object_stock(object)) {
    return is_in_scope(as_seen_through(std::exchange(object, stock), stock), scope);
  }
  // Without a stock, a body or feature stands for the component that it was picked in; outside any
  // occurrence there is none, so it is refused.
  if (!OCC_is_occurrence(object)) return false;
  object = OCC_ask_part_occurrence(object);
  return is_in_scope(object, scope);
}

double squared_screen_distance(const Vec3& a, const Vec3& b) {
  const Vec3 across{a.x - b.x, a.y - b.y, 0.0};
  return dot(across, across);
}

FacePoint face_point(Tag face, const Ray& sight) {
  const std::optional<SurfacePoint> hit = PX_face_ask_surface(face).intersect(sight);
  if (!hit) return {ErrorCode::kNoIntersection, {}, {}};
  // Only a plane's normal is turned by the face's direction flag; on other kinds of surface the
  // surface's own normal is answered.
  const bool reversed = PX_face_ask_type(face) == KernelClass::kPlane && !PX_face_ask_normdir(face);
  return {ErrorCode::kOk, hit->point, reversed ? -hit->normal : hit->normal};
}

}  // namespace

int UI_ROUTE_select_filter(Tag* object, const int* type_and_subtype, const void* scope,
                           GraphicsSelection* /*selection*/) {
  const TypeAndSubtype kind{EntityType{type_and_subtype[0]}, type_and_subtype[1]};
  return filter(*object, kind, Scope{*static_cast<const int*>(scope)}) ? 1 : 0;
}

bool UI_ROUTE_select_filter(SelectionCandidate& candidate, Scope scope) {
  return filter(candidate.object, {candidate.type, candidate.subtype}, scope);
}

Tags UI_ROUTE_ask_preselected_components() {
  const SEL_list_s& preselection = SEL_ask_persistent_list();
  if (preselection.empty()) return {};

  Tags instances;
  for (const SEL_selected_object_s& entry : preselection) {
    if (entry.type != EntityType::kComponent || !OCC_is_part_occurrence(entry.object)) continue;
    const Tag instance = OCC_ask_instance_of_part_occ(entry.object);
    if (PART_ask_part_of_object(instance) == CONTEXT_ask_work_part()) instances.push_back(instance);
  }
  // Comes after the loop because preselection is a reference to the list. Entries that were passed
  // over are removed too.
  PSCM_remove_all_objects(kAllPscmClients);
  return instances;
}

void UI_ROUTE_remove_tags_from_selection_list(std::span<const Tag> objects, SEL_list_s& list) {
  for (const Tag object : objects) {
    if (object != kNullTag) SEL_find_and_remove_from_list(list, object);
  }
}

Vec3 CP_ask_pick_position(const PickPoint& cursor) {
  if (SKELETON_GRID_is_snap_on()) return UIPOS_in_wcs_plane_with_snap(cursor);
  return MAP_view_to_abs(UIPOS_in_view(cursor));
}

Tag UI_ROUTE_ask_port_nearest_view_point(Tag object, const Vec3& position) {
  const Tags ports = ROUTE_ask_object_ports(object);
  // With one port or none there is nothing to compare, so no projection is needed.
  if (ports.size() < 2) return ports.empty() ? kNullTag : ports.front();

  const Vec3 on_screen = UIPOS_in_current_view(position);
  const double tolerance = ROUTE_ask_length_tolerance();
  Tag nearest = kNullTag;
  double least = 0.0;
  for (const Tag port : ports) {
    const double squared = squared_screen_distance(
        MAP_model_to_view(KXS::Routing::GetPositionInContext(port)), on_screen);
    // A later port must beat the best squared distance by more than the tolerance, so near ties
    // keep the earlier port. With a tolerance of 0.01 and a best of 25, a port at 24.995 is passed
    // over and one at 24.98 is taken.
    if (nearest == kNullTag || squared < least - tolerance) {
      nearest = port;
      least = squared;
    }
  }
  return nearest;
}

FacePoint UI_ROUTE_ask_face_point_in_view(Tag face, const PickPoint& pick) {
  try {
    // A sight line that misses the face answers kNoIntersection without throwing; a severe error
    // is turned into its code below, so callers check the error field before using the point.
    return face_point(face, VIEW_ask_line_of_sight(UIPOS_in_view(pick)));
  } catch (const KXS::Error::Severe& error) {
    return {error.askCode(), {}, {}};
  }
}
