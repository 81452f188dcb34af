// The Shape page's operations on the adopted spline: adding, replacing and deleting points, and
// applying its length and slack.
#include "paths/create_path/splines/shape_edits.h"

#include "host/display/redraw.h"
#include "host/geometry/directions.h"
#include "host/geometry/references.h"
#include "host/geometry/update.h"
#include "host/routing/control_points.h"
#include "host/routing/offset_points.h"
#include "host/routing/preferences.h"
#include "host/routing/segments.h"
#include "host/routing/tolerance.h"
#include "host/ui/messages.h"
#include "paths/create_path/point_input.h"
#include "paths/create_path/splines/extensions.h"
#include "paths/create_path/splines/point_display.h"
#include "paths/create_path/splines/spline_data.h"
#include "stock/stock_offset_point.h"

namespace create_path {
namespace {

// Deletion is refused at this count or below: from three points one can go, from two none.
constexpr std::size_t kLeastPoints = 2;

// Lives outside Session, so it keeps its state from one call of CP_construct_shape_point to the
// next.
PointConstructorState shape_constructor;

void delete_selected(Session& session) {
  ShapeData& shape = session.shape;
  if (!shape.selected_point) return;
  if (shape.delete_choice == DeleteChoice::kExtension) {
    CP_delete_extension(session);
  } else if (session.record.spline_data.points.size() <= kLeastPoints) {
    mtStatusArea("Spline end point cannot be deleted");
  } else {
    // The selection is cleared as the tag is logged, so that nothing after the update finds a
    // deleted point selected.
    UPDATE_log_entity_to_delete(std::exchange(shape.selected_point, kNullTag));
  }
  CP_update_and_check(session);
}

// A length that is not to stay locked is locked for one update, so that the spline takes it.
void apply_length(Session& session) {
  ShapeData& shape = session.shape;
  const bool stays_locked = shape.lock_length;
  const double least = shape.minimum_length - ROUTE_ask_length_tolerance();
  // With a minimum of 12 and a tolerance of 0.01, a text of 10 becomes 12 here, while 11.995
  // passes as it is. A length that is to stay locked is not raised.
  if (!stays_locked && CP_value_of(shape.length.text) < least) {
    shape.length = CP_text_of(shape.minimum_length);
  }
  const auto parms = CP_adopted_parms(session);
  parms.LockLength(CP_write_scalar(session.record.spline_data.length_scalar, shape.length.text));
  CP_update_and_check(session);
  if (stays_locked) return;
  // Unlocking has to wait for the update, which takes the length from the lock. The lock state has
  // then changed, so the spline data is read again.
  parms.UnlockLength();
  CP_shape_read_spline_data(session);
}

void apply_slack(Session& session) {
  const ShapeData& shape = session.shape;
  const Tag scalar =
      CP_write_scalar(session.record.spline_data.slack_scalar, shape.slack_value.text);
  // The mode decides how the number counts: 10 is ten percent of the segment length, or a distance
  // of 10.
  CP_adopted_parms(session).SetSlack(shape.slack_mode, scalar);
  CP_update_and_check(session);
}

// A point of the work part that the spline can follow. The user's own points stay as they are.
GivenPoint usable_point(Tag spline, const GivenPoint& given) {
  // A control point is not brought into the work part, but it is replaced in every case by a plain
  // point at its shown position. Another point is replaced only if it descends from the spline,
  // since following it would make the spline depend on itself.
  const bool is_rcp = KXS::Routing::IsControlPoint(given.tag);
  const GivenPoint point = is_rcp ? given : CP_bring_into_work_part(given);
  if (!is_rcp && !ROUTE_is_descendent_of_parent(spline, point.tag)) return point;
  return CP_replace_by_plain_point(point, in_work_part(shown_position(point.tag)));
}

void add_point(Session& session, const GivenPoint& given) {
  const Tag spline = session.shape.spline;
  // Set before usable_point, which may create a point, so that undoing to the mark takes that
  // point back too.
  CP_set_undo_mark(session);
  const GivenPoint point = usable_point(spline, given);
  DefinitionPoint added{point.tag};
  CP_take_port_extension(spline, added);
  if (!BCURVE_fixed_length_add_points(spline, {added})) {
    mtStatusArea("Cannot add selected point to the spline");
    // A refused point is deleted only if it is temporary and nothing refers to it.
    if (point.is_temporary && OM_count_referencing_top_objects(point.tag) == 0)
      delete_without_update(point.tag);
    return;
  }
  CP_shape_read_spline_data(session);
  CP_display_definition_point(session.record, point.tag);
  CP_update_point_display(session.record);
}

// Changes the selected entry within the record's own spline data, then hands all of that data to
// SetData. The handles are erased first and built afresh at the end, because those of the old
// point stand for one that the spline no longer passes.
void replace_selected_point(Session& session, const GivenPoint& given) {
  DefinitionPoint* selected = CP_selected_point(session);
  if (!selected) return;
  Record& record = session.record;
  const Tag spline = session.shape.spline;
  CP_erase_point_display(record);
  CP_set_undo_mark(session);

  const Tag old_point = std::exchange(selected->point, usable_point(spline, given).tag);
  session.shape.selected_point = selected->point;
  CP_take_port_extension(spline, *selected);
  CP_adopted_parms(session).SetData(record.spline_data);
  const Tag port = CP_ask_port_of_point(selected->point);
  if (port && selected == &record.spline_data.points.back()) {
    ROUTE_prevent_spline_overshoot(spline, port, selected->extension);
  }
  // The old point may still serve something else, so it goes only when it is condemned and no top
  // object refers to it.
  if (RM_ask_condemned_state(old_point) && OM_count_referencing_top_objects(old_point) == 0) {
    UPDATE_log_entity_to_delete(old_point);
  }
  CP_update_and_check(session);
  CP_display_definition_points(record);
}

void set_slack_direction(Session& session, Tag direction) {
  CP_set_undo_mark(session);
  // Done before the direction is set, because a direction that follows the spline would close a
  // loop.
  CP_break_dependency(session.shape.spline, direction);
  CP_adopted_parms(session).SetSlackDirection(direction);
  CP_update_and_check(session);
}

}  // namespace

void CP_shape_apply(Session& session) {
  const ShapeData& shape = session.shape;
  const bool deletes_point = shape.operation == ShapeOperation::kDeletePoints &&
                             shape.delete_choice == DeleteChoice::kPoint;
  // Erasing ahead of the undo mark keeps the old handles out of what an undo to that mark brings
  // back. Deleting an extension leaves the points in place, so their handles stay.
  if (deletes_point) CP_erase_point_display(session.record);
  CP_set_undo_mark(session);

  switch (shape.operation) {
    case ShapeOperation::kEditPoints:
      // The other modes of Edit Points take effect as the user picks or drags, which leaves
      // nothing for Apply.
      if (shape.mode == ShapeMode::kEditExtensions) CP_apply_extension(session);
      break;
    case ShapeOperation::kDeletePoints:
      delete_selected(session);
      break;
    case ShapeOperation::kLockLength:
      apply_length(session);
      break;
    case ShapeOperation::kAssignSlack:
      apply_slack(session);
      break;
  }
  // Also runs when the deletion was refused, and so brings the erased handles back.
  if (deletes_point) CP_display_definition_points(session.record);
  DSS_REGEN_regen_objects_in_set(ES_ROUTE_ask_curve_segments(shape.spline));
}

void CP_use_shape_point(Session& session, const GivenPoint& point) {
  if (!session.shape.spline) return;
  if (session.shape.mode == ShapeMode::kAddPoints) add_point(session, point);
  if (session.shape.mode == ShapeMode::kEditPosition) replace_selected_point(session, point);
}

void CP_reset_slack_direction(Session& session) {
  if (session.shape.spline) set_slack_direction(session, ROUTE_ask_prefs_down_dir());
}

Response CP_construct_shape_point(Session& session) {
  const auto [response, point] = CP_construct_point(session.shape_points, shape_constructor);
  if (point.tag) CP_use_shape_point(session, point);
  return response;
}

Response CP_construct_extension_direction(Session& session) {
  const auto [response, direction] = CP_construct_direction(session);
  if (direction) CP_set_extension_direction(session, direction);
  return response;
}

Response CP_specify_slack_direction(Session& session) {
  const Tag present = session.record.spline_data.slack_direction;
  const auto [response, direction] =
      CP_construct_direction(session, present ? DIRR_ask_direction(present) : -kZAxis);
  // An undo inside the constructor can take the adoption away.
  if (direction && session.shape.spline) set_slack_direction(session, direction);
  return response;
}

Response CP_run_stock_offset_point(Session& session) {
  const Tag selected = session.shape.selected_point;
  Tag point = POINT_is_route_offset(selected) ? selected : kNullTag;
  const Response response = route_stock_offset_point(point);
  // The dialog gets the selected point if that is an offset point, and may return another. The
  // same tag means that it was edited in place, so the data and handles are only brought up to
  // date; a different one is used like a picked point.
  if (point && point == selected) {
    CP_shape_read_spline_data(session);
    CP_update_point_display(session.record);
  } else if (point) {
    CP_use_shape_point(session, {point, true});
  }
  return response;
}

}  // namespace create_path
