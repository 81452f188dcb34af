// The spline that the Simple page builds point by point while splines are generated.
#include "paths/create_path/splines/simple_spline.h"

#include <algorithm>

#include "framework/services/undo_marks.h"
#include "host/display/temporary.h"
#include "host/geometry/directions.h"
#include "host/geometry/expressions.h"
#include "host/geometry/points.h"
#include "host/geometry/smart_objects.h"
#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/files.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/control_points.h"
#include "host/routing/line_geometry.h"
#include "host/routing/offset_points.h"
#include "host/routing/ports.h"
#include "host/routing/spline_ends.h"
#include "host/routing/tolerance.h"
#include "host/system/objects.h"
#include "paths/create_path/segments.h"
#include "paths/create_path/simple_page.h"
#include "paths/create_path/splines/extensions.h"
#include "paths/create_path/splines/point_display.h"
#include "stock/stock_offset_point.h"

namespace create_path {
namespace {

// Two of the user's, and the one that follows the cursor.
constexpr std::size_t kFewestPoints = 3;

Vec3 position_in_work_part(Tag point) { return in_work_part(shown_position(point)); }

bool is_on_part_port(Tag point) {
  const Tag port = CP_ask_port_of_point(point);
  return port && !KXS::Routing::IsStockPort(port);
}

// Far enough from `given` for the stock to clear it; `given` itself when there is no way to tell.
GivenPoint stock_offset_point(Session& session, const GivenPoint& given) {
  SimpleData& simple = session.simple;
  if (!EXP_is_valid_syntax(CONTEXT_ask_work_part(), simple.stock_offset_expression)) return given;
  if (const Tag normal = create_surface_normal(given.tag)) {
    simple.stock_offset_vector = normal;
    CP_simple_page_layout(session);
  }
  const Tag vector = simple.stock_offset_vector;
  if (!vector) return given;

  DSS_TEMP_display_simple_conehead(shown_position(given.tag), shown_direction(vector));
  const Tag offset = POINT_create_route_offset({given.tag, vector, simple.stock_offset_expression});
  if (ROUTE_is_descendent_of_parent(offset, given.tag) ||
      ROUTE_is_descendent_of_parent(offset, vector)) {
    UPDATE_log_entity_to_delete(offset);
    return given;
  }
  return {offset, true};
}

GivenPoint as_definition_point(Session& session, GivenPoint given, bool may_offset) {
  if (KXS::Routing::IsControlPoint(given.tag)) {
    return CP_replace_by_plain_point({given.tag}, position_in_work_part(given.tag));
  }
  if (is_on_part_port(given.tag)) return given;
  if (!session.settings.create_smart_rcps && SO_is_so(given.tag)) {
    given = CP_replace_by_plain_point(given, position_in_work_part(given.tag));
  }
  const bool offsets =
      may_offset && session.simple.create_stock_offset_points && !CP_ask_port_of_point(given.tag);
  return offsets ? stock_offset_point(session, given) : given;
}

bool is_at_last_fixed_point(const BCURVE_fixed_length_data_s& data, const Vec3& shown) {
  return !data.points.empty() && coincide(shown_position(data.points[data.points.size() - 2].point),
                                          shown, ROUTE_ask_length_tolerance());
}

// The list always ends with one more point, which follows the cursor. False, with nothing added,
// for a point at the place of the previous one.
bool CP_add_definition_point(Session& session, const GivenPoint& given) {
  BCURVE_fixed_length_data_s& data = session.record.spline_data;
  if (is_at_last_fixed_point(data, shown_position(given.tag))) {
    if (given.is_temporary) UPDATE_log_entity_to_delete(given.tag);
    return false;
  }
  const Tag spline = session.simple.curr_spline;
  DefinitionPoint added{given.tag};
  CP_take_port_extension(spline, added);
  if (data.points.empty()) {
    UPDATE_log_entity_to_delete(std::exchange(added.extension.back, kNullTag));
    data.points.push_back({ES_create_point_in_part_condemn(CONTEXT_ask_work_part(), {})});
  }
  data.points.insert(data.points.end() - 1, added);
  data.degree = std::min(static_cast<int>(data.points.size()) - 1, kCubic);
  data.slack_scalar = kNullTag;
  if (spline) KXS::BCURVE_fixed_length_parms{spline}.SetData(data);
  return true;
}

bool is_unloaded(Tag object) { return OM_is_stub(PART_ask_part_of_object(object)); }

// The direction in which the spline goes on smoothly from the segment that `point` is defined on;
// the null tag when there is none. A segment that the point lies inside is cut there.
Tag CP_spline_end_direction(Session& session, SplineEnd end, Tag point) {
  const std::optional<ExtractData> extract = IP_ask_data_of_extract_so(point);
  const Tag source = extract ? extract->source : point;
  if (is_unloaded(source)) return kNullTag;
  std::optional<POINT_on_curve_parms> on = POINT_ask_on_curve_parms(source);
  if (const auto at_end = POINT_ask_at_segment_end_parms(source)) {
    on = {at_end->segment, static_cast<double>(at_end->end)};
  }
  if (!on || !KXS::Routing::IsSegment(on->curve) || is_unloaded(on->curve)) return kNullTag;

  const double tolerance = ROUTE_ask_length_tolerance();
  SegmentPlace place = SegmentPlace::kInside;
  if (std::abs(on->t) <= tolerance) place = SegmentPlace::kStart;
  if (std::abs(on->t - 1.0) <= tolerance) place = SegmentPlace::kEnd;
  if (place == SegmentPlace::kInside && is_in_work_occurrence(on->curve)) {
    CP_subdivide_segment(session, on->curve, ROUTE_denormalize_parm(on->curve, on->t));
  }
  const Tag direction = ROUTE_get_slp_from_object_and_assoc(on->curve, source, place, end);
  return extract ? DIRR_create_extract(CONTEXT_ask_work_part(), direction, extract->xform)
                 : direction;
}

void continue_segment_at(Session& session, SplineEnd end, DefinitionPoint& at) {
  const Tag direction = CP_spline_end_direction(session, end, at.point);
  if (!direction) return;
  at.extension.direction = direction;
  if (const Tag spline = session.simple.curr_spline) {
    KXS::BCURVE_fixed_length_parms{spline}.SetExtension(at.point, at.extension);
  }
}

// Drops the point that followed the cursor, and settles how the spline meets what lies at its ends.
void complete_spline(Session& session) {
  BCURVE_fixed_length_data_s& data = session.record.spline_data;
  UPDATE_log_entity_to_delete(data.points.back().point);
  data.points.pop_back();

  const Tag last_port = CP_ask_port_of_point(data.points.back().point);
  continue_segment_at(session, SplineEnd::kFirst, data.points.front());
  session.record.last_rcp = kNullTag;
  if (!last_port) continue_segment_at(session, SplineEnd::kLast, data.points.back());

  Tag& spline = session.simple.curr_spline;
  if (!spline) spline = BCURVE_create_fixed_length(CONTEXT_ask_work_part(), data);
  UPDATE_do_delete_no_update();
  if (last_port) ROUTE_prevent_spline_overshoot(spline, last_port, data.points.back().extension);
  UPDATE_log_entity_to_update(spline);
  UPDATE_do_update();
}

Tag create_end_rcp(Tag spline, double fraction, Tag definition_point) {
  const PlacedRcp placed = rcp_on_object(spline, fraction);
  if (const Tag port = CP_ask_port_of_point(definition_point)) ROUTE_set_rcp_port(placed.rcp, port);
  CP_show_new_rcp(placed);
  return placed.rcp;
}

// The spline's first point is made before the mark that the spline is taken back to, so the undo
// leaves it: a point that was made only for the spline goes with it.
void drop_point_made_for_spline(Tag point) {
  if (!point || !om::is_alive(point) || !RM_ask_condemned_state(point)) return;
  if (!om::referrers(point).empty()) return;
  UPDATE_log_entity_to_delete(point);
  UPDATE_do_delete_no_update();
}

void forget_spline(Session& session) {
  CP_erase_point_display(session.record);
  CP_end_animation(session.record);
  CP_reset_spline_data(session.record);
  session.simple.curr_spline = kNullTag;
  session.record.marks.simple_spline = kNoMark;
}

}  // namespace

void CP_add_simple_spline_point(Session& session, GivenPoint given, bool may_offset) {
  given = as_definition_point(session, given, may_offset);
  Marks& marks = session.record.marks;
  if (marks.simple_spline == kNoMark) marks.simple_spline = marks.latest;
  if (CP_add_definition_point(session, given))
    CP_display_definition_point(session.record, given.tag);
}

void CP_stretch_simple_spline(Session& session, const Vec3& cursor) {
  const BCURVE_fixed_length_data_s& data = session.record.spline_data;
  if (data.points.size() < 2) return;
  POINT_set_coordinates(data.points.back().point, in_work_part(cursor));

  if (!is_at_last_fixed_point(data, cursor)) {
    Tag& spline = session.simple.curr_spline;
    if (spline) {
      BCURVE_fixed_length__update(spline);
    } else {
      spline = BCURVE_create_fixed_length(CONTEXT_ask_work_part(), data);
    }
    CP_animate_spline(session.record, spline);
  }
  // The cursor moves only the last point, on which no other point is defined.
  CP_update_point_display(session.record, data.points.back().point);
}

void CP_take_back_simple_spline(Session& session) {
  const auto& points = session.record.spline_data.points;
  const Tag first = points.empty() ? kNullTag : points.front().point;
  if (const MarkId mark = session.record.marks.simple_spline) UNDO_KX_undo_to_mark_no_status(mark);
  forget_spline(session);
  drop_point_made_for_spline(first);
}

void CP_finish_simple_spline(Session& session) {
  const auto& points = session.record.spline_data.points;
  if (points.size() < kFewestPoints) return CP_take_back_simple_spline(session);
  CP_erase_point_display(session.record);
  CP_end_animation(session.record);
  complete_spline(session);

  const Tag spline = session.simple.curr_spline;
  const Tag start = create_end_rcp(spline, 0.0, points.front().point);
  const Tag end = create_end_rcp(spline, 1.0, points.back().point);
  if (start == end) {
    CP_refuse_closed_curve(start);
    return CP_take_back_simple_spline(session);
  }
  const Tag segment = ROUTE_create_segment_on_follow(spline, start, end);

  Marks& marks = session.record.marks;
  UI_ROUTE_hide_next_undo_mark(marks.simple_spline);
  marks.latest = marks.simple_spline;
  forget_spline(session);
  CP_finish_new_segment(session, segment);
}

}  // namespace create_path
