// Making, finding and deleting the control points of Create Path, and their shown positions.
#include "paths/create_path/control_points.h"

#include "host/geometry/directions.h"
#include "host/geometry/points.h"
#include "host/geometry/update.h"
#include "host/journal/geometry.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/control_points.h"
#include "host/routing/corners.h"
#include "host/routing/segments.h"

namespace create_path {
namespace {

using Collection = VQOpen::Routing::ControlPointCollection;

// Every new control point passes through here. The work part goes before the arguments and the
// merge choice after them, so a creation method must take its parameters in that order.
template <class Creation, class... Arguments>
PlacedRcp create(Creation creation, const Arguments&... arguments) {
  // The choice is asked for each time, so a change of application view counts from the next
  // control point on.
  const bool merge = ROUTE_ask_app_view_merge_dup_rcps(ROUTE_ask_current_app_view());
  return (journaled<Collection>().*creation)(CONTEXT_ask_work_part(), arguments...,
                                             JAUTL_ROUTE_RCPC_convert_LGL_to_CE(merge));
}

Transform shown_transform(Tag object) {
  // The right-hand transform acts first: from the object's own part to the work part, and from
  // there to the displayed part.
  return CONTEXT_ask_work_transform() * OCC_ask_transform_in_work(object);
}

}  // namespace

Vec3 shown_position(Tag object) {
  // Coordinates are read from the prototype, in its own part, and the transform then carries them
  // to where the object is shown.
  return shown_transform(object).point(
      ES_ask_coordinates_of_point(OCC_ask_prototype_of_occ(object)));
}

Vec3 shown_direction(Tag object) {
  // A direction goes through vector and not point, so that a shift of the part leaves it
  // unchanged.
  return shown_transform(object).vector(DIRR_ask_direction(OCC_ask_prototype_of_occ(object)));
}

Vec3 in_work_part(const Vec3& shown) {
  return CONTEXT_adjust_point(shown, Space::kDisplayedPart, Space::kWorkPart);
}

bool is_in_work_occurrence(Tag object) {
  // The occurrence itself is compared, not its part, so a second placement of the same part in the
  // assembly does not count.
  if (OCC_is_occurrence(object)) return OCC_ask_part_occurrence(object) == CONTEXT_ask_work_occ();
  return PART_ask_part_of_object(object) == CONTEXT_ask_work_part();
}

PlacedRcp rcp_at(const Vec3& shown) {
  return create(&Collection::CreateAtPosition, in_work_part(shown));
}

PlacedRcp rcp_at_wcs_offset(Tag base_rcp, const Vec3& offset) {
  return create(&Collection::CreateAtWcsOffset, base_rcp, offset);
}

PlacedRcp rcp_on_object(Tag curve_or_port, double fraction) {
  return create(&Collection::CreateOnObject, curve_or_port, fraction);
}

PlacedRcp rcp_at_port(Tag port) { return create(&Collection::CreateAtPort, port); }
PlacedRcp rcp_on_point(Tag point) { return create(&Collection::CreateOnPoint, point); }
PlacedRcp rcp_at_centre(Tag arc) { return create(&Collection::CreateAtCentre, arc); }

PlacedRcp rcp_linked_to(Tag rcp_of_other_part) {
  return create(&Collection::CreateLinked, rcp_of_other_part);
}

PlacedRcp rcp_in_work_part(Tag rcp) {
  // No new object is made here, so the caller gets the very control point that was picked.
  if (is_in_work_occurrence(rcp)) return {OCC_ask_prototype_of_occ(rcp), true};
  // The new control point is free and does not follow the one in the other part; rcp_linked_to is
  // the way to a linked one.
  return rcp_at(shown_position(rcp));
}

Tag find_rcp_at(const Vec3& shown) { return ROUTE_find_rcp_at_position(in_work_part(shown)); }

Tag link_point(Tag point, Tag part_occ) {
  const Tag part = CONTEXT_ask_work_part();
  // The transform has to exist before the point that is built on it. Both are set to update after
  // their parents.
  const Tag xform = journaled<VQOpen::XformCollection>().CreateXform(
      part, CONTEXT_ask_work_occ(), part_occ, UpdateOption::kAfterParents);
  return journaled<VQOpen::PointCollection>().CreateTransformedPoint(part, point, xform,
                                                                     UpdateOption::kAfterParents);
}

void delete_without_update(Tag object) {
  // The object must be logged first, since the next call takes none. Whatever depends on it stays
  // out of date until a later update.
  UPDATE_log_entity_to_delete(object);
  UPDATE_do_delete_no_update();
}

void CP_delete_lone_rcp(Tag rcp) {
  if (KXS::Routing::CountReferencingSegments(rcp) > 0 || ES_ROUTE_ask_rcp_corner(rcp)) return;
  // The prototype is what gets deleted, so the tag of an occurrence may be passed too.
  delete_without_update(OCC_ask_prototype_of_occ(rcp));
}

}  // namespace create_path
