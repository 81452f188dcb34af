// The Simple page's graphics selection, rubber band and Dynamic Axis handle.
#include "paths/create_path/simple_selection.h"

#include "framework/services/picking.h"
#include "host/display/cursor_feedback.h"
#include "host/geometry/frames.h"
#include "host/part/context.h"
#include "host/routing/part_manager.h"
#include "host/routing/tolerance.h"
#include "host/ui/application_id.h"
#include "paths/create_path/axis_parallel.h"
#include "paths/create_path/connected_curves.h"
#include "paths/create_path/filters.h"
#include "paths/create_path/picks.h"
#include "paths/create_path/point_input.h"
#include "paths/create_path/segments.h"
#include "paths/create_path/simple_page.h"
#include "paths/create_path/splines/shape_selection.h"
#include "paths/create_path/splines/simple_spline.h"

namespace create_path {
namespace {

// Answers the user's clicks, cursor motion and handle on the Simple page. CP_set_up_simple_tools
// has to run first, because CP_set_up_simple_selection registers the point tool's on_motion as the
// rubber band. The latter then branches on the mode: Dynamic Axis shows the manipulator, while the
// other modes install the filter and on_selection and narrow what can be picked. A click or an
// arriving handle sets an undo mark before it creates anything. The callbacks hold the session by
// reference, so it must outlive them.
constexpr Gestures kGestures = Gestures::kPosition | Gestures::kSingle | Gestures::kHover;

// Shows the segments that a click would make.
void draw_rubber_band(Session& session, const PickPoint& cursor) {
  const Vec3 target = CP_ask_pick_position(cursor);
  if (session.settings.generate_splines) return CP_stretch_simple_spline(session, target);
  // A segment needs a control point to start from, so the first click has no preview.
  if (!session.record.last_rcp) return;
  Vec3 from = shown_position(session.record.last_rcp);
  // Each position starts the next leg: from A, the positions B and C draw A-B and then B-C. A leg
  // within tolerance is not drawn, but `from` still advances.
  for (const Vec3& to : CP_is_axis_parallel(session) ? CP_axis_parallel_positions(session, target)
                                                     : Positions{target}) {
    if (!coincide(from, to, ROUTE_ask_length_tolerance())) OGP_line(from, to);
    from = to;
  }
}

void on_selection(Session& session, const SelectionEvent& event) {
  CP_mark_logical_part();
  const bool chains_curves = session.is_in(SimpleMode::kConnectedCurves);
  if (is_select(event.reason)) {
    SEL_free_list(session.selection.list);
    CP_set_undo_mark(session);
    if (chains_curves) {
      CP_create_connected_curves(session, event.object);
    } else {
      CP_handle_simple_pick(session, event);
    }
    CP_update_sensitivities(session);
  } else if (event.reason == SelectionReason::kPosition && !chains_curves) {
    // Set before the point is created, so that undoing to the mark takes the point away. In
    // Connected Curves a click on a bare position never gets here, as that mode needs a curve.
    CP_set_undo_mark(session);
    CP_create_rcp_at_screen_position(session, CP_ask_pick_position(event.pick));
    CP_update_sensitivities(session);
  } else if (KXS::Routing::IsSegment(event.object)) {
    // Entering or moving over a segment passes true; any other reason that reaches this branch
    // passes false.
    const bool is_hover = event.reason == SelectionReason::kHoverEntered ||
                          event.reason == SelectionReason::kHoverMoved;
    INFER_show_control_pts_of_obj(event.object, is_hover);
  }
}

void on_handle_moved(Session& session, ManipulatorReason reason) {
  // Turning the handle changes only its axes, so no control point may come of it.
  if (session.manipulator.is_turning()) return;
  const bool has_arrived =
      reason == ManipulatorReason::kPlaced || reason == ManipulatorReason::kDragEnded;
  if (has_arrived) CP_set_undo_mark(session);
  // Comes before the origin is read below, so that the point is placed with the slope applied. It
  // also runs on the steps between, which create nothing.
  CP_slope_dynamic_axis_origin(session);
  if (has_arrived) CP_create_rcp_at_screen_position(session, session.manipulator.frame.origin);
}

void show_handle_at_last_rcp(Session& session) {
  Manipulator& handle = session.manipulator;
  handle.frame.origin = shown_position(session.record.last_rcp);
  // A handle already on display is only moved and keeps the axes the user may have turned. Only a
  // new one takes those of the WCS.
  if (handle.is_shown()) return MANIP_update_anim_object(handle);
  handle.frame.axes = WCS_ask_frame().axes;
  MANIP_init_selection(handle, session.selection);
  MANIP_create_anim_object(handle);
}

}  // namespace

void CP_mark_logical_part() {
  if (APP_is_current_application(ApplicationId::kLogicalRouting)) {
    KXS::Routing::PartManager::SetLogicalPartType(CONTEXT_ask_work_part(), true);
  }
}

void CP_set_up_simple_tools(Session& session) {
  PointTool& tool = session.simple_points;
  tool.filter = [&session](SelectionCandidate& candidate) {
    return pt_sel_filter_cb(session, candidate);
  };
  tool.on_motion = [&session](const PickPoint& cursor) { draw_rubber_band(session, cursor); };
  session.manipulator.dialog = &session.dialog;
  session.manipulator.on_change = [&session](ManipulatorReason reason) {
    on_handle_moved(session, reason);
  };
}

void CP_set_up_simple_selection(Session& session) {
  // Stops the point tool whatever the mode was before, so that it cannot go on taking picks in a
  // mode that does not use it.
  session.simple_points.deactivate();
  if (session.is_in(SimpleMode::kDynamicAxis)) return show_handle_at_last_rcp(session);
  MANIP_destroy_anim_object(session.manipulator);

  GraphicsSelection& selection = session.selection;
  SEL_set_defaults(
      selection, kGestures,
      [&session](SelectionCandidate& candidate) {
        // The miter test comes first, so an object it rejects never reaches sel_filter_cb.
        return !has_blocking_miter(candidate.object) && sel_filter_cb(session, candidate);
      },
      [&session](const SelectionEvent& event) { on_selection(session, event); });
  GIT_register_rub_callback(selection, session.simple_points.on_motion);

  if (session.is_in(SimpleMode::kConnectedCurves)) {
    for (const EntityType type : CP_chainable_types(session.simple.chain_input)) {
      SEL_enable_rm_types(selection.mask, {type});
    }
  } else if (session.is_in(SimpleMode::kSpecifyPoints)) {
    CP_start_point_selection(session);
  } else {
    CP_set_rcp_selection_filter(selection.mask);
  }
}

// Only the Simple page uses the handle, so every other page removes it. Pages other than Simple
// and Shape get plain single picks without a filter or callback of their own.
void CP_restart_selection(Session& session) {
  if (session.is_on(Page::kSimple)) return CP_set_up_simple_selection(session);
  MANIP_destroy_anim_object(session.manipulator);
  if (session.is_on(Page::kShape)) return CP_set_up_shape_selection(session);
  SEL_set_defaults(session.selection, Gestures::kSingle);
}

}  // namespace create_path
