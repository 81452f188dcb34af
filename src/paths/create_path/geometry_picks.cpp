// Picks of curves, segments, edges and faces.
#include <algorithm>

#include "framework/services/picking.h"
#include "host/geometry/curves.h"
#include "host/geometry/directions.h"
#include "host/geometry/frames.h"
#include "host/geometry/solids.h"
#include "host/geometry/update.h"
#include "host/geometry/view.h"
#include "host/journal/expressions.h"
#include "host/journal/geometry.h"
#include "host/journal/segments.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/line_geometry.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "paths/create_path/axis_parallel.h"
#include "paths/create_path/picks.h"
#include "paths/create_path/segments.h"

namespace create_path {
namespace {

// Nearness is judged in the view, so an end that is far off in depth can still win if it looks
// closer to the pick.
CurveEnd end_nearer_to_pick(const Pick& pick) {
  return VIEW_ask_nearer_curve_end(EVC_initialize(pick.object),
                                   MAP_model_to_view(CP_ask_pick_position(pick.pick)));
}

// The mask must hold kAllowLines for a line, while other curves need only a mask that is not zero.
// A full circle is never followed, as it has no two separate ends for a segment to run between.
bool is_followed(const Curve& shape, int allowed_curves) {
  if (shape.line()) return (allowed_curves & kAllowLines) != 0;
  return allowed_curves != 0 && !(shape.arc() && shape.arc()->is_full_circle());
}

// A segment of another part is left alone without a message. The parameter is found on the shown
// object and used on its prototype; unlike a position, it needs no transformation between the two.
void split_at_pick(Session& session, const Pick& pick) {
  if (!is_in_work_occurrence(pick.object)) return;
  const Tag segment = OCC_ask_prototype_of_occ(pick.object);
  const CurvePoint at = VIEW_ask_curve_pick(EVC_initialize(pick.object), UIPOS_in_view(pick.pick));
  CP_subdivide_segment(session, segment, at.parameter);
  CP_note_stock_start(session, segment);
}

// The picked curve as a segment of the work part can follow it.
Tag curve_in_work_part(Session& session, Tag picked) {
  // The part occurrence is noted for stock before the early return, so it is noted for curves of
  // the work part as well. A curve of another part gets a new extract in the work part on each
  // call, which follows the original through the assembly context.
  const Tag prototype = OCC_ask_prototype_of_occ(picked);
  const Tag part_occ = OCC_ask_part_occurrence(picked);
  CP_note_stock_start(session, part_occ);
  if (is_in_work_occurrence(picked)) return prototype;
  const Tag part = CONTEXT_ask_work_part();
  const Tag context = XFORM_assy_context_parms_create(part, CONTEXT_ask_work_occ(), part_occ,
                                                      UpdateOption::kAfterParents);
  return CURVE_create_extract(part, prototype, context);
}

// The path goes to the near end of the curve, along it, and on from its far end.
void follow_curve(Session& session, Tag picked, int near_end) {
  const std::optional<SegmentEnds> ends = CP_create_end_rcps(picked);
  if (!ends) return;
  Tag& last_rcp = session.record.last_rcp;
  // Both ends share one control point when the curve is closed. Refusing the curve can delete that
  // control point, and it may be the one the path had reached, so last_rcp is cleared if it is no
  // longer alive.
  if (ends->start == ends->end) {
    CP_refuse_closed_curve(ends->start);
    if (!om::is_alive(last_rcp)) last_rcp = kNullTag;
    return;
  }
  const Tag near_rcp = near_end == 0 ? ends->start : ends->end;
  const Tag far_rcp = ends->opposite(near_rcp);
  const Tag curve = curve_in_work_part(session, picked);
  // No joining segment is needed when the path already stands at either end of the curve.
  if (last_rcp && !ends->has(last_rcp)) CP_join_to_last_rcp(session, near_rcp);

  // The segments already on the curve must be collected before the new one is created. Asked for
  // afterwards, the list would hold the new segment too, and it would be deleted along with those
  // it replaces.
  const Tags replaced = KXS::Routing::GetReferencingSegments(curve);
  const Tag segment = journaled<VQOpen::Routing::SegmentManager>().CreateSegmentOnCurve(
      CONTEXT_ask_work_part(), curve, near_rcp, far_rcp);
  UPDATE_log_entities_to_delete(replaced);
  UPDATE_do_delete_no_update();

  CP_finish_new_segment(session, segment);
  // The corner belongs at the near end, where the path meets the curve. The far end becomes the
  // place from which the next pick goes on.
  CP_assign_default_elbow_or_corner(session, near_rcp);
  last_rcp = far_rcp;
}

// A smart control point follows the edge. An edge of another part can be followed only if
// interpart extracts are allowed; otherwise the control point is placed at the same coordinates
// without a tie to the edge.
PlacedRcp rcp_for_edge(const Settings& settings, Tag edge, const CurveEnd& near_end) {
  const bool is_smart = settings.create_smart_rcps &&
                        (is_in_work_occurrence(edge) || settings.use_interpart_extracts);
  const KernelClass type = PX_edge_ask_type(edge);
  if (type == KernelClass::kLine) {
    return is_smart ? rcp_on_object(edge, near_end.index) : rcp_at(near_end.position);
  }
  // A circular edge gives its centre, whichever end is nearer to the pick.
  if (type == KernelClass::kCircle) {
    return is_smart ? rcp_at_centre(edge) : rcp_at(ES_ask_centre_of_arc(edge));
  }
  ERROR_raise(ErrorCode::kRouteInternal, formatted("solid edge type %d not expected", type));
}

// In Axis Parallel a control point on the picked object only helps to find the real ones.
void drop_helper(const PlacedRcp& helper, const Tags& placed) {
  // A helper that is itself among the placed control points stays and is drawn again. One made
  // just for this pick is deleted, and one that was there before the pick is left as it is.
  if (std::ranges::count(placed, helper.rcp) > 0) {
    CP_redisplay_object(helper.rcp);
  } else if (!helper.found) {
    CP_delete_lone_rcp(helper.rcp);
  }
}

Tags pick_edge(Session& session, const Pick& pick) {
  const CurveEnd near_end = end_nearer_to_pick(pick);
  const PlacedRcp on_edge = rcp_for_edge(session.settings, pick.object, near_end);
  if (!CP_is_axis_parallel(session)) return CP_continue_path_to_pick(session, on_edge);
  Tags placed = CP_place_axis_parallel_rcps(session, pick.object, near_end.position);
  drop_helper(on_edge, placed);
  return placed;
}

Tag offset_from_face(Tag face, Tag point, const Vec3& picked_normal, double distance) {
  const Tag part = CONTEXT_ask_work_part();
  const Tag direction = journaled<VQOpen::DirectionCollection>().CreateNormalDirection(
      part, OCC_ask_prototype_of_occ(face), point, Sense::kForward);
  // The direction comes from the prototype, so it is turned into the occurrence's space before it
  // is compared. If the face's normal is (0, 0, -1) and the picked one (0, 0, 1), the direction is
  // reversed, and a distance of 5 then leads to the picked side.
  const Vec3 normal = OCC_transform_direction(face, DIRR_ask_direction(direction));
  if (!coincide(normal, picked_normal, ROUTE_ask_length_tolerance())) {
    journaled<VQOpen::Direction>().ReverseDirection(direction);
  }
  const Tag length =
      journaled<VQOpen::ScalarCollection>().CreateScalar(part, distance, ScalarDimension::kLength);
  const Tag offset = journaled<VQOpen::OffsetCollection>().CreateOffset(part, direction, length);
  return journaled<VQOpen::PointCollection>().CreateOffsetPoint(part, point, offset);
}

// A point of the work part that stays on the face, or at the face offset from it.
Tag point_on_face(Session& session, Tag face, const FacePoint& at) {
  const Tag part = CONTEXT_ask_work_part();
  const Tag prototype = OCC_ask_prototype_of_occ(face);
  // The face parameters belong to the prototype, so the picked point is first taken back into the
  // prototype's space.
  const FaceParameters place =
      CONSTRAINT_ask_face_parms_at_point(prototype, OCC_untransform_point(face, at.point));
  const auto scalars = journaled<VQOpen::ScalarCollection>();
  const Tag u = scalars.CreateScalar(part, place.u);
  const Tag v = scalars.CreateScalar(part, place.v);
  Tag point = journaled<VQOpen::PointCollection>().CreatePointOnFace(part, prototype, u, v);
  // The offset is applied before the link to the other part is made, so the linked point already
  // includes it.
  if (const double offset = session.simple.face_offset; offset != 0.0) {
    point = offset_from_face(face, point, at.normal, offset);
  }
  if (is_in_work_occurrence(face)) return point;
  CP_note_stock_start(session, OCC_ask_part_occurrence(face));
  return link_point(point, OCC_ask_part_occurrence(face));
}

// Along the axis to where it meets the plane through `target`.
Tags go_to_plane(Session& session, const Vec3& target, const Vec3& normal) {
  if (CP_is_view_x_and_y(session)) return CP_place_axis_parallel_rcps(session, kNullTag, target);
  const Vec3 anchor = shown_position(session.record.last_rcp);
  // This candidate serves mainly to give the direction of the axis. With the anchor at (0, 0, 0),
  // the candidate at (4, 0, 0), the target at (4, 3, 0) and a normal along (1, 1, 0), the path
  // goes to (7, 0, 0). With a normal along (0, 1, 0) the axis never meets the plane, and the
  // candidate itself is used.
  const Vec3 candidate = CP_axis_parallel_positions(session, target).front();
  const auto hit = ROUTE_plane_line_intersect(target, normal, {anchor, unit(candidate - anchor)});
  CP_continue_path(session, rcp_at(hit.value_or(candidate)));
  return {session.record.last_rcp};
}

Tags CP_pick_face(Session& session, const Pick& pick) {
  FacePoint at = UI_ROUTE_ask_face_point_in_view(pick.object, pick.pick);
  if (at.error != ErrorCode::kOk) return {};
  if (!CP_is_axis_parallel(session)) {
    return CP_continue_path_to_pick(session, rcp_on_point(point_on_face(session, pick.object, at)));
  }
  const Positions candidates = CP_axis_parallel_positions(session, at.point);
  // A single candidate replaces the picked point, so the helper is made on the face near the axis.
  // With several, the picked point stays.
  if (candidates.size() == 1) at.point = candidates.front();
  const PlacedRcp on_face = rcp_on_point(point_on_face(session, pick.object, at));
  // The target is read from the helper and not from `at`, since a face offset may have moved the
  // helper away from the face.
  Tags placed = go_to_plane(session, shown_position(on_face.rcp), at.normal);
  drop_helper(on_face, placed);
  return placed;
}

}  // namespace

Tags CP_pick_curve(Session& session, const Pick& pick) {
  const Tag curve = pick.object;
  const CurveEnd near_end = end_nearer_to_pick(pick);
  if (CP_is_axis_parallel(session)) {
    return CP_place_axis_parallel_rcps(session, curve, near_end.position);
  }
  if (KXS::Routing::IsSegment(curve)) {
    split_at_pick(session, pick);
    return {};
  }

  const Curve shape = EVC_initialize(curve);
  const bool followed = is_followed(shape, session.record.allowed_curves);
  // Following an occurrence would take a link to it that these settings rule out, so the path then
  // goes only to a point of the curve.
  const bool needs_forbidden_link = OCC_is_occurrence(curve) &&
                                    session.settings.create_smart_rcps &&
                                    !session.settings.use_interpart_extracts;
  if (followed && !needs_forbidden_link) {
    follow_curve(session, curve, near_end.index);
    return {};
  }
  // A full circle gives its centre, as does any arc while the mask is zero. An arc that would be
  // followed but for the forbidden link gives its nearer end.
  const bool at_centre = shape.arc() && !followed;
  return CP_continue_path_to_pick(session,
                                  at_centre ? rcp_at_centre(curve) : rcp_at(near_end.position));
}

Tags CP_pick_solid(Session& session, const Pick& pick) {
  if (pick.subtype == kFaceSubtype) return CP_pick_face(session, pick);
  if (pick.subtype == kEdgeSubtype) return pick_edge(session, pick);
  ERROR_raise(ErrorCode::kRouteInternal, formatted("solid subtype %d not expected", pick.subtype));
}

}  // namespace create_path
