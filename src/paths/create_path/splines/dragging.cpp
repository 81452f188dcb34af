// Dragging a definition point by its handle, or a whole component, while Create Path is open.
#include "paths/create_path/splines/dragging.h"

#include <algorithm>

#include "framework/services/picking.h"
#include "host/display/redraw.h"
#include "host/geometry/points.h"
#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/mates.h"
#include "host/routing/mating_references.h"
#include "host/routing/placement.h"
#include "host/routing/segments.h"
#include "host/routing/session.h"
#include "host/system/errors.h"
#include "host/ui/messages.h"
#include "paths/create_path/control_points.h"
#include "paths/create_path/splines/point_display.h"
#include "paths/create_path/splines/shape_selection.h"
#include "paths/create_path/splines/spline_data.h"

namespace create_path {
namespace {

// Moves a definition point or a component along with the cursor, one event at a time. The start of
// a drag sets the undo mark and refills session.drag; each later event goes through CP_drag to
// drag_point or CP_drag_comp, which measure the motion from the cursor of the event before. When a
// spline cannot follow, the move is taken back and is_refused makes CP_drag ignore the rest of
// that drag. What may be dragged depends on the page, and is decided by is_draggable.
bool has_unloaded_references(const AssemblyMatingCondition& condition) {
  if (condition.suppressed || condition.kind == AssemblyMatingCondition::Kind::kFixed) return false;
  return std::ranges::any_of(condition.constraints, [](const auto& sides) {
    return std::ranges::count(sides, ReferenceState::kUnloaded) > 0;
  });
}

void offer_to_load_mated_parts(Tag component) {
  const Tag mate = ROUTE_ask_component_mating_condition(component);
  if (!has_unloaded_references(ASSY_ask_assy_mc_of_occ_mc(mate))) return;
  const Response answer =
      mtWarningDialog("Load Parts for Drag",
                      {"Some components have a mating condition containing references\n"
                       "to objects in parts that are not loaded. Drag or transform will not\n"
                       "update correctly until these objects are present.",
                       "Do you want to load the parts containing the referenced objects?"},
                      {{"&Yes", Response::kYes}, {"&No", Response::kNo}});
  // Declining does not stop the drag; the references just stay unloaded.
  if (answer == Response::kYes) OCC_load_condition_ref_path(mate);
}

void start_drag(Session& session, Tag dragged, const Vec3& cursor) {
  CP_set_undo_mark(session);
  const Tag point = CP_ask_point_of_handle(dragged);
  // Replaces the whole record, so a refusal left from the previous drag is cleared too. The origin
  // is what put_point_back returns to; a component has none and leaves it at zero.
  session.drag = {.cursor = cursor, .origin = point ? ES_ask_coordinates_of_point(point) : Vec3{}};
  if (!session.is_on(Page::kShape)) return;
  if (point) {
    CP_animate_spline(session.record, session.shape.spline);
  } else {
    offer_to_load_mated_parts(dragged);
  }
}

// An arrow takes only the share of the motion that lies along it.
Vec3 dragged_position(Tag handle, const Vec3& from, const Vec3& cursor) {
  if (DISP_OBJ_ask_object_attr(handle).style != HandleStyle::kArrow) return cursor;
  // Made a unit vector so that the arrow's drawn length does not scale the motion. With the axis
  // (1, 0, 0), a cursor step of (3, 4, 0) gives a dot product of 3 and moves the point by (3, 0,
  // 0).
  const Vec3 axis = unit(DISP_OBJ_ask_object_geometry(handle).vector);
  return shown_position(CP_ask_point_of_handle(handle)) + dot(cursor - from, axis) * axis;
}

void update_spline(Tag spline, bool with_segments) {
  // Works off what is already pending, before the spline and its segments are logged for the
  // second update.
  UPDATE_do_update();
  UPDATE_log_entity_to_update(spline);
  for (const Tag segment : with_segments ? ES_ROUTE_ask_curve_segments(spline) : Tags{}) {
    UPDATE_log_entity_to_update(segment);
  }
  UPDATE_do_update();
}

// Goes back to where the whole drag began, not to the step before. A refused component step, by
// contrast, loses only that step.
void put_point_back(Session& session, Tag point) {
  POINT_set_coordinates(point, session.drag.origin);
  CP_end_animation(session.record);
  update_spline(CP_current_spline(session), true);
}

// False when the spline cannot follow.
bool drag_point(Session& session, const SelectionEvent& event, const Vec3& cursor) {
  const Tag spline = CP_current_spline(session);
  const Tag point = CP_ask_point_of_handle(event.object);
  // The handle and the cursor are in displayed coordinates, while the point is stored in those of
  // the work part. It has to move before the spline is updated below, as that update tests whether
  // the spline can reach it.
  POINT_set_coordinates(point,
                        in_work_part(dragged_position(event.object, session.drag.cursor, cursor)));
  // A point without a spline has nothing that could refuse the move.
  if (!spline) return true;

  if (BCURVE_fixed_length__update(spline) == SplineUpdate::kOutOfDate) {
    put_point_back(session, point);
    return false;
  }
  // Only the end of a drag on the Shape page pays for a full model update. Other steps, and the
  // end of a drag on the Simple page, just redraw the animation.
  if (event.reason == SelectionReason::kDragEnded && session.is_on(Page::kShape)) {
    CP_end_animation(session.record);
    using KXS::Routing::StockAsComponentHandler::ShouldCreateComponentStockForPart;
    update_spline(spline,
                  ShouldCreateComponentStockForPart(PART_ask_part_of_object(spline)).create);
  } else {
    CP_animate_spline(session.record, spline);
  }
  return true;
}

// False, with the step taken back, when a spline at one of the component's ports cannot follow.
bool CP_drag_comp(Tag component, const Vec3& from, const Vec3& cursor) {
  DSS_update_ws_if_needed();
  ErrorCode error = ErrorCode::kOk;
  // A mark of this step's own, apart from the one start_drag set, lets a torn step be undone
  // without losing the earlier ones.
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "CP_drag_comp", &error);
  if (mark == kNoMark) ERROR_raise(error, "cannot set UNDO mark");

  // Both ends are converted before subtracting, so any offset between the two frames cancels out:
  // from x = 10 to x = 12 gives a shift of 2.
  const Transform motion = Transform::translation(in_work_part(cursor) - in_work_part(from));
  // The motion stands on the left, so it acts after the component's placement and follows the work
  // part's axes, not the component's own.
  ROUTE_reposition_part_occ(component, motion * OCC_ask_transform_in_work(component));
  // Has to precede the test below, as the splines are found out of date only once the move has
  // reached them.
  UPDATE_do_update();

  const bool is_torn = std::ranges::any_of(ROUTE_find_part_port_related_splines(component),
                                           RM_ask_out_of_date_state);
  if (is_torn) UNDO_KX_undo_to_mark_no_status(mark);
  UNDO_KX_delete_mark(mark);
  return !is_torn;
}

// Only what lies inside the work part can be moved from there.
bool is_movable_component(Tag object) {
  return OCC_is_part_occurrence(object) && object != CONTEXT_ask_work_occ() &&
         ASSY_get_occ_in_work_part(object);
}

bool is_draggable(const Session& session, Tag object) {
  if (session.is_on(Page::kSimple)) return CP_ask_point_of_handle(object) != kNullTag;
  return session.is_on(Page::kShape) &&
         (CP_is_handle_of_adopted_spline(session, object) || is_movable_component(object));
}

SelectionFilter drag_filter_of(const Session& session) {
  // The page is looked up at each pick, so the filter stays right when the user changes pages.
  return
      [&session](SelectionCandidate& candidate) { return is_draggable(session, candidate.object); };
}

}  // namespace

void CP_drag(Session& session, const SelectionEvent& event) {
  const Vec3 cursor = CP_ask_pick_position(event.pick);
  if (event.reason == SelectionReason::kDragStarted)
    return start_drag(session, event.object, cursor);
  Drag& drag = session.drag;
  if (drag.is_refused) return;

  const Tag point = CP_ask_point_of_handle(event.object);
  drag.is_refused = point ? !drag_point(session, event, cursor)
                          : !CP_drag_comp(event.object, drag.cursor, cursor);
  // The next event measures from here. Without it, every step would add the whole motion since the
  // start again.
  drag.cursor = cursor;
  // A step that moved only the point redraws what shows it; the end of a drag, a refused step
  // and a component's move update the model, which may move any point.
  if (point && event.reason == SelectionReason::kDragMoved && !drag.is_refused) {
    CP_update_point_display(session.record, point);
  } else {
    CP_update_point_display(session.record);
  }
  CP_shape_read_spline_data(session);
}

void CP_allow_dragging(Session& session, ConstructionTool& tool) {
  tool.drag_filter = drag_filter_of(session);
  tool.on_drag = [&session](const SelectionEvent& event) { CP_drag(session, event); };
}

void CP_allow_dragging(Session& session, GraphicsSelection& selection) {
  // Sets the filter only; unlike the overload for a tool, it connects no drag callback.
  GIT_register_drag_filter_cb(selection, drag_filter_of(session));
}

}  // namespace create_path
