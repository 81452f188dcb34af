// The selection mask and filters of the Simple page of Create Path.
#include "paths/create_path/filters.h"

#include <algorithm>

#include "host/geometry/curves.h"
#include "host/geometry/solids.h"
#include "host/geometry/view.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/corners.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "paths/create_path/control_points.h"

namespace create_path {
namespace {

using KXS::Routing::CountReferencingSegments;
using KXS::Routing::IsSegment;

// The mask lets a group be pointed at, only for the filter to refuse it.
constexpr EntityType kGroup{15};

// Stock is recorded for a whole body, so an edge or a face is first traced to its body. Other
// subtypes raise an error, since the mask enables solids by edge and face alone. `filter` serves
// only to name the caller in that message.
bool is_part_of_stock(const SelectionCandidate& solid, std::string_view filter) {
  if (solid.subtype != kEdgeSubtype && solid.subtype != kFaceSubtype) {
    ERROR_raise(ErrorCode::kRouteInternal,
                formatted("%s: wrong solid subtype %d", filter, solid.subtype));
  }
  const bool is_edge = solid.subtype == kEdgeSubtype;
  const Tag body = is_edge ? PX_edge_ask_body_sm(solid.object) : PX_face_ask_body_sm(solid.object);
  return ROUTE_stock_body_ask_stock(body) != kNullTag;
}

// Between the arc of a bend and its leg, where no path can branch off.
bool is_inside_bend(Tag rcp) {
  // A locked control point with fewer than two segments is an open end, from which a path may
  // still go on.
  return ROUTE_is_rcp_locked_by_bend(rcp) && CountReferencingSegments(rcp) >= 2;
}

bool accepts_curve(const Session& session, const SelectionCandidate& candidate) {
  const Tag curve = candidate.object;
  // A plain curve that already carries segments is refused. A segment is refused while connected
  // curves are being picked, and, when no mode is set, if it lies outside the work part.
  if (!IsSegment(curve)) {
    if (!ES_ROUTE_ask_curve_segments(curve).empty()) return false;
  } else if (session.is_in(SimpleMode::kConnectedCurves) ||
             (session.is_in(SimpleMode::kNone) && !is_in_work_occurrence(curve))) {
    return false;
  }
  // Only the end nearer to the pick in the view is tested, as CP_pick_curve works from that end
  // too. The same curve may thus be refused near one end and accepted near the other.
  const CurveEnd end =
      VIEW_ask_nearer_curve_end(EVC_initialize(curve), UIPOS_in_view(candidate.pick));
  return !is_inside_bend(find_rcp_at(end.position));
}

bool accepts_point_on_segment(const Session& session, const SelectionCandidate& candidate) {
  const Curve shape = EVC_initialize(candidate.object);
  const Tag rcp = find_rcp_at(VIEW_ask_curve_pick(shape, UIPOS_in_view(candidate.pick)).point);
  if (!rcp) return true;
  if (has_blocking_miter(rcp)) return false;
  // With splines on, the lock alone is enough to refuse. A locked control point with one segment
  // is therefore refused for a spline but accepted for a straight path.
  return session.settings.generate_splines ? !ROUTE_is_rcp_locked_by_bend(rcp)
                                           : !is_inside_bend(rcp);
}

}  // namespace

void CP_set_rcp_selection_filter(SelectionMask& mask) {
  using enum EntityType;
  SEL_disable_all_types(mask);
  SEL_enable_rm_types(mask, {kPoint, kLine, kArc, kSpline, kControlPoint, kSegment, kPort, kGroup});
  // rcp_for_edge handles straight and circular edges and raises an error for others, so another
  // kind of edge enabled here needs a case there.
  SEL_enable_triples(mask, {{kSolid, kEdgeSubtype, MaskDetail::kStraightEdge},
                            {kSolid, kEdgeSubtype, MaskDetail::kCircularEdge},
                            {kSolid, kFaceSubtype, MaskDetail::kAnyFace}});
}

bool has_blocking_miter(Tag object) {
  if (OCC_is_occurrence(object) || !is_in_work_occurrence(object)) return false;
  // Corners belong to control points and segments, so a point is replaced by the control point at
  // its place.
  if (RM_ask_entity_type(object) == EntityType::kPoint)
    object = find_rcp_at(shown_position(object));
  const Tags miters = IsSegment(object) ? ES_ROUTE_ask_segment_miters(object)
                                        : ES_ROUTE_ask_rcp_miter_corners(object);
  // Corners of other types do not block.
  return std::ranges::any_of(miters, [](Tag miter) {
    return ROUTE_ask_tag_corner_info(miter)->type == CornerType::kCope;
  });
}

bool sel_filter_cb(const Session& session, const SelectionCandidate& candidate) {
  switch (candidate.type) {
    case EntityType::kLine:
    case EntityType::kArc:
    case EntityType::kSpline:
      return accepts_curve(session, candidate);
    case EntityType::kSolid:
      // While connected curves are being picked, solids pass without the stock test, and so
      // without its check of the subtype.
      return session.is_in(SimpleMode::kConnectedCurves) ||
             !is_part_of_stock(candidate, "sel_filter_cb");
    case EntityType::kControlPoint:
      return !ROUTE_is_rcp_locked_by_bend(candidate.object);
    default:
      return candidate.type != kGroup && candidate.type != EntityType::kDisplayHandle;
  }
}

// Stricter than sel_filter_cb on control points, as a cope refuses them too. A segment is judged
// at the very place pointed at, not at its nearer end, while plain lines and arcs pass untested.
bool pt_sel_filter_cb(const Session& session, const SelectionCandidate& candidate) {
  switch (candidate.type) {
    case EntityType::kControlPoint:
      return !ROUTE_is_rcp_locked_by_bend(candidate.object) &&
             !has_blocking_miter(candidate.object);
    case EntityType::kSolid:
      return !is_part_of_stock(candidate, "pt_sel_filter_cb");
    case EntityType::kLine:
    case EntityType::kArc:
      return !IsSegment(candidate.object) || accepts_point_on_segment(session, candidate);
    default:
      return true;
  }
}

}  // namespace create_path
