// The segments of Create Path: joining control points, cutting segments, and finishing new ones.
#include "paths/create_path/segments.h"

#include "host/geometry/curves.h"
#include "host/journal/displayable_object.h"
#include "host/journal/route_manager.h"
#include "host/journal/segments.h"
#include "host/part/context.h"
#include "host/routing/corners.h"
#include "host/routing/line_geometry.h"
#include "host/routing/part_manager.h"
#include "host/routing/stock.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/system/objects.h"
#include "host/ui/messages.h"
#include "lumvar/paths.h"
#include "paths/create_path/default_stock.h"

using VQOpen::Routing::SegmentManager;

// Answers the line that already joins the two control points, or makes one, so going over the same
// stretch twice gives no duplicate. Null is left in `segment` when either end is null or both are
// the same.
void CP__create_segment_thru_rcps(Tag first_rcp, Tag second_rcp, Tag* segment) {
  *segment = kNullTag;
  if (!first_rcp || !second_rcp || first_rcp == second_rcp) return;
  for (const Tag line : KXS::Routing::GetReferencingLineSegments(first_rcp)) {
    if (!ES_ROUTE_ask_segment_end_objs(line).has(second_rcp)) continue;
    *segment = line;
    break;
  }
  if (!om::is_alive(*segment)) {
    *segment = journaled<SegmentManager>().CreateLineSegment(CONTEXT_ask_work_part(), first_rcp,
                                                             second_rcp);
  }
}

namespace create_path {
namespace {

// Slack in curve parameter, so that rounding at a limit does not raise the range error.
constexpr double kParameterTolerance = 1e-10;

bool is_bend_or_miter(Tag rcp) {
  const std::optional<CornerInfo> corner = ROUTE_ask_tag_corner_info(rcp);
  return corner && (corner->type == CornerType::kBend || corner->type == CornerType::kMiter);
}

void show_and_hand_over(Tag object) {
  CP_redisplay_object(object);
  journaled<VQOpen::Routing::RouteManager>().AddObjectsToCheck({object});
}

SegmentEnds CP_ask_segment_end_rcps(Tag segment) {
  return journaled<VQOpen::Routing::ISegment>().GetEndControlPoints(segment);
}

// The control point at the end of the segment that lies at the parameter, if one does.
Tag end_rcp_at(Tag segment, double parameter) {
  const Curve shape = EVC_initialize(segment);
  const auto [start, end] = shape.limits();
  // A parameter beyond the limits points to a mistake in the caller and not in the user's input,
  // so it raises an internal error.
  if (parameter < start - kParameterTolerance || parameter > end + kParameterTolerance) {
    ERROR_raise(
        ErrorCode::kRouteInternal,
        formatted("create_path: subseg parm (%f) is out of range (%f, %f)", parameter, start, end));
  }
  const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
  const double tolerance = ROUTE_ask_length_tolerance();
  // Nearness is measured as length along the curve, since equal steps in parameter can be very
  // different distances. On a line of length 100 with limits 0 and 1 and a tolerance of 0.01,
  // parameter 0.00005 lies 0.005 from the start and gives the start control point. On a segment
  // shorter than the tolerance the start wins.
  if (shape.length({start, parameter}) <= tolerance) return ends.start;
  return shape.length({parameter, end}) <= tolerance ? ends.end : kNullTag;
}

}  // namespace

void CP_redisplay_object(Tag object) {
  journaled<VQOpen::DisplayableObject>().RedisplayObject(object);
}

void CP_show_new_rcp(const PlacedRcp& placed) {
  if (!placed.found) show_and_hand_over(placed.rcp);
}

// Stock is assigned first, because the line font below depends on whether the segment has any. In
// a logical part the end points are redrawn too, and a segment with stock is drawn solid.
void CP_finish_new_segment(Session& session, Tag segment) {
  CP_assign_default_stock(session, segment);
  if (ROUTE_is_object_in_logical_part(segment)) {
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
    CP_redisplay_object(ends.start);
    CP_redisplay_object(ends.end);
    if (!ES_ROUTE_ask_segment_stock(segment).empty()) {
      journaled<VQOpen::DisplayableObject>().SetLineFont(segment, VQOpen::LineFont::kSolid);
    }
  }
  show_and_hand_over(segment);
}

void CP_assign_default_elbow_or_corner(const Session& session, Tag rcp) {
  // The elbow is tried first, and a corner is assigned just where no elbow was placed. With both
  // settings on, a control point that takes an elbow therefore gets no corner.
  const bool has_elbow = session.settings.assign_default_elbow &&
                         journaled<VQOpen::Routing::ControlPoint>().AssignDefaultElbow(rcp);
  if (has_elbow || !session.settings.assign_default_corner) return;
  const UF_ROUTE_corner_pref_s corner = ROUTE_ask_prefs_corner_pref();
  if (!ROUTE_is_tag_valid_for_corner(rcp, corner)) return;
  JAUTL_ROUTING_CORNER_assign(rcp, corner);
  CP_redisplay_object(rcp);
}

// The corner goes to the old last control point, and after the new segment exists, since a corner
// needs the segments on both sides of it. The caller moves last_rcp on afterwards; doing so
// earlier would join the point to itself.
void CP_join_to_last_rcp(Session& session, Tag rcp) {
  const Tag last_rcp = session.record.last_rcp;
  Tag segment = kNullTag;
  CP__create_segment_thru_rcps(last_rcp, rcp, &segment);
  if (segment) CP_finish_new_segment(session, segment);
  CP_assign_default_elbow_or_corner(session, last_rcp);
}

void CP_add_rcp_to_path(Session& session, const PlacedRcp& placed) {
  if (is_bend_or_miter(placed.rcp)) return;
  CP_show_new_rcp(placed);
  const Tag last_rcp = session.record.last_rcp;
  // The first control point of a path has nothing to be joined to, and picking the last one again
  // adds nothing.
  if (last_rcp && last_rcp != placed.rcp) CP_join_to_last_rcp(session, placed.rcp);
}

void CP_continue_path(Session& session, const PlacedRcp& placed) {
  if (!placed.rcp) return;
  CP_add_rcp_to_path(session, placed);
  // Set even when no segment was made, so the first point of a path becomes the start of the next
  // segment.
  session.record.last_rcp = placed.rcp;
}

void CP_abandon_last_rcp(Session& session) {
  // The record is cleared before the deletion, so it does not keep the tag of a deleted control
  // point.
  if (const Tag rcp = std::exchange(session.record.last_rcp, kNullTag)) CP_delete_lone_rcp(rcp);
}

std::optional<SegmentEnds> CP_create_end_rcps(Tag curve) {
  // 0.0 and 1.0 are the two ends of the curve whatever its own limits are. Each control point is
  // tested for a bend or miter before it is shown.
  const PlacedRcp start = rcp_on_object(curve, 0.0);
  if (is_bend_or_miter(start.rcp)) return std::nullopt;
  CP_show_new_rcp(start);
  const PlacedRcp end = rcp_on_object(curve, 1.0);
  if (is_bend_or_miter(end.rcp)) return std::nullopt;
  CP_show_new_rcp(end);
  return SegmentEnds{start.rcp, end.rcp};
}

void CP_refuse_closed_curve(Tag rcp) {
  mtErrorDialog("Input Validation", {"Create Path:", "Cannot create segments on closed curves."});
  CP_delete_lone_rcp(rcp);
}

// Three outcomes: at an end of the segment the path goes on to the control point there without a
// cut; a segment that may not be cut gives a message and leaves the path alone; otherwise it is
// cut and the path goes on to the new control point.
void CP_subdivide_segment(Session& session, Tag segment, double parameter) {
  if (const Tag rcp = end_rcp_at(segment, parameter)) return CP_continue_path(session, {rcp, true});
  if (const ErrorCode refusal = ROUTE_validate_subseg_segment(segment); refusal != ErrorCode::kOk) {
    mtErrorDialog("Input Validation", {"Subdivide Segment:", ERROR_decode(refusal)});
    return;
  }
  const Tags pieces = journaled<SegmentManager>().SubdivideSegment(
      segment, {.start_percent = 100.0 * RSS_convert_param_to_percent(segment, parameter)});
  for (const Tag piece : pieces) CP_redisplay_object(piece);
  // The first piece ends at the cut. The control point there is passed as not found, so that it is
  // displayed and handed over for checking like any new one.
  CP_continue_path(session, {CP_ask_segment_end_rcps(pieces.front()).end, false});
}

}  // namespace create_path
