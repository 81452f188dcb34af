// Create Path from its start to its end: what a run begins with, and the dialog's loop.
#include "paths/create_path/create_path.h"

#include "framework/services/model_update.h"
#include "framework/services/undo_marks.h"
#include "host/geometry/expressions.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/preferences.h"
#include "host/routing/solver.h"
#include "host/system/errors.h"
#include "paths/create_path/point_input.h"
#include "paths/create_path/segments.h"
#include "paths/create_path/session.h"
#include "paths/create_path/splines/adoption.h"
#include "paths/create_path/splines/point_display.h"
#include "paths/create_path/splines/shape_edits.h"
#include "paths/create_path/splines/simple_spline.h"
#include "stock/preferences/curve_chaining.h"

namespace create_path {
namespace {

// How the user left the tools.
struct ToolSettings {
  // Both masks are empty until a first run has finished, and the point inputs then keep the
  // toggles they start with.
  std::optional<int> simple_snap_mask;
  std::optional<int> shape_snap_mask;
  ManipulatorAngles angles{45.0, 45.0};
};

// This record outlives the run. The session refers to it directly, so changes are kept at once,
// whereas the tools below are copied back only at the end.
Record kept_record;
ToolSettings kept_tools;
std::string kept_view_name;

// The point inputs of both pages, simple and shape, offer this same list.
std::vector<PointMethod> toolbar_methods() {
  using enum PointMethod;
  return {kInferred, kCursor,   kExistingPoint, kEnd,    kEndOrMiddle, kIntersection,
          kCentre,   kQuadrant, kOnCurve,       kOnFace, kRouteObject};
}

// The user's choices stand for as long as the application view stays the same.
void read_application_view(Record& record) {
  const AppView* view = ROUTE_ask_current_app_view();
  // A value of 0 means that no view has been read yet. After that, only a view of another name
  // replaces the user's choices.
  if (record.allowed_curves != 0 && ROUTE_ask_app_view_name(view) == kept_view_name) return;
  record.allowed_curves = view ? ROUTE_ask_app_view_curves(view) : kAllowLines | kAllowArcs;
  if (view) kept_view_name = ROUTE_ask_app_view_name(view);
  // One answer of the view sets both options, which the user may then change separately.
  record.settings.create_smart_rcps = record.settings.use_interpart_extracts =
      ROUTE_ask_app_view_create_smart_rcps(view);
}

// Only Axis Parallel goes on from where the previous run ended.
void reset_simple_page(Record& record) {
  SimpleData& simple = record.simple_data;
  // Between runs the control point can be deleted, or another part can become the work part.
  // Either makes it useless as a start.
  const bool is_usable = om::is_alive(record.last_rcp) &&
                         PART_ask_part_of_object(record.last_rcp) == CONTEXT_ask_work_part();
  if (!is_usable) record.last_rcp = kNullTag;

  // The order of the enum matters: the modes from kWcsOffset on are not kept without a last
  // control point.
  if (simple.mode >= SimpleMode::kWcsOffset && !record.last_rcp) {
    simple.mode = record.solver_active ? SimpleMode::kConnectedCurves : SimpleMode::kNone;
  }
  // With the solver active and no splines to generate, Connected Curves is chosen whatever the
  // mode was before.
  if (record.solver_active && !record.settings.generate_splines) {
    simple.mode = SimpleMode::kConnectedCurves;
  }
  // This has to follow the changes of mode above. If Axis Parallel was just replaced by Connected
  // Curves, the control point must go too, and the start object of the stock goes with it.
  if (simple.mode != SimpleMode::kAxisParallel) record.last_rcp = kNullTag;
  if (!record.last_rcp) simple.stock_start_object = kNullTag;

  simple.axis = Axis::kXC;
  simple.lock_axis = false;
  simple.port = simple.curr_spline = simple.stock_offset_vector = kNullTag;
}

void prepare_record(Record& record) {
  // The solver state and the view's settings come first, because the reset of the simple page
  // chooses its mode from them.
  record.solver_active = ROUTE_is_zrk3_active(CONTEXT_ask_work_part());
  read_application_view(record);
  reset_simple_page(record);

  ShapeData& shape = record.shape_data;
  shape.spline = shape.selected_point = kNullTag;
  if (record.current_page == Page::kShape && shape.operation == ShapeOperation::kEditPoints) {
    shape.mode = ShapeMode::kMovePoints;
  }
  if (!record.allows_splines()) record.settings.generate_splines = false;
  // Marks and display objects belong to a single run, so their old tags must not be carried into
  // this one.
  record.marks = {};
  record.point_display = record.animation = kNullTag;
  CP_reset_spline_data(record);

  // Default stock stands only while the preferences have one; otherwise the setting falls back to
  // none.
  if (record.settings.assign_stock == AssignStock::kDefault && !CP_prefs_have_default_stock()) {
    record.settings.assign_stock = AssignStock::kNone;
  }
  record.simple_data.chain_input = UI_ROUTE_ask_app_view_chain_input();
}

void restore_tools(Session& session) {
  if (const auto mask = kept_tools.simple_snap_mask) {
    UI_POINT_set_snap_toggles_mask(session.simple_points, *mask);
  }
  if (const auto mask = kept_tools.shape_snap_mask) {
    UI_POINT_set_snap_toggles_mask(session.shape_points, *mask);
  }
  session.manipulator.angles = kept_tools.angles;
}

void keep_tools(const Session& session) {
  kept_tools = {UI_POINT_ask_snap_toggles_mask(session.simple_points),
                UI_POINT_ask_snap_toggles_mask(session.shape_points), session.manipulator.angles};
}

Response show_dialog(Session& session) {
  const SelectionScope scope{Scope::kAnyInAssembly};
  // Except for Edit Points on the shape page, the mode returns to moving points each time the
  // dialog is shown.
  if (!session.is_on(Page::kShape) || session.shape.operation != ShapeOperation::kEditPoints) {
    session.shape.mode = ShapeMode::kMovePoints;
  }
  const Response response = mtDialogExtended(session.dialog);
  // A port serves for one showing of the dialog only. The axis vector taken from it is not
  // touched.
  session.simple.port = kNullTag;
  return response;
}

Response construct_stock_offset_vector(Session& session) {
  const auto [response, direction] = CP_construct_direction(session);
  // When no direction comes back, the earlier vector stays.
  if (direction) session.simple.stock_offset_vector = direction;
  return response;
}

// Does what the dialog was left for. Cancel is the answer that ends the whole command.
Response serve_request(Session& session, Response request) {
  // These four pass on the answer of their own step, so a Cancel given there ends the command and
  // not just the step.
  if (request == response_of(kStockOffsetVector)) return construct_stock_offset_vector(session);
  if (request == response_of(kStockOffsetPoint)) return CP_run_stock_offset_point(session);
  if (request == response_of(kExtensionDirection)) return CP_construct_extension_direction(session);
  if (request == response_of(kSpecifySlackDirection)) return CP_specify_slack_direction(session);

  if (request == response_of(kPointConstructor) || request == Response::kPointConstructor) {
    // On the shape page the answer is passed on as well. On the simple page the point constructor
    // ends in Ok, which brings the dialog back.
    if (session.is_on(Page::kShape)) return CP_construct_shape_point(session);
    CP_run_point_constructor(session);
  } else if (request == Response::kVectorDialog) {
    MANIP_show_vector_dialog(session.manipulator);
  } else {
    ERROR_assert(false, "Create Path: unexpected response of the dialog");
  }
  return Response::kOk;
}

void delete_newest_mark() {
  if (const MarkId mark = UNDO_KX_ask_latest_mark()) {
    journaled<VQOpen::Session>().DeleteUndoMark(mark);
  }
}

// Finished segments stay.
void take_back_unfinished_piece(Session& session) {
  session.simple.stock_start_object = kNullTag;
  // A spline in progress goes before the lone control point, so only one of the two is taken back.
  if (is_spline_in_progress(session)) {
    CP_take_back_simple_spline(session);
  } else if (session.is_on(Page::kSimple) && session.record.last_rcp) {
    CP_abandon_last_rcp(session);
  } else {
    // With nothing taken back, the newest undo mark must stay, as it belongs to work that is kept.
    return;
  }
  delete_newest_mark();
}

void run_dialog(Session& session) {
  // The listener lasts as long as the loop, so an undo made while the dialog is up reaches the
  // session.
  Registration undo_listener = CP_listen_to_undo(session);
  for (;;) {
    const Response response = show_dialog(session);
    if (response == Response::kOk) return;
    if (response == Response::kCancel || response == Response::kBack) {
      // The listener is dropped first, so that it does not respond to the taking back.
      undo_listener.reset();
      return take_back_unfinished_piece(session);
    }
    // Any answer but Cancel shows the dialog again.
    if (serve_request(session, response) == Response::kCancel) return;
  }
}

void finish(Session& session) {
  MANIP_destroy_anim_object(session.manipulator);
  // A run that ends with Ok can still have a spline in progress, which is taken back here.
  if (is_spline_in_progress(session)) CP_take_back_simple_spline(session);
  CP_release_adopted_spline(session.record);
  CP_end_animation(session.record);
  // The update waits until the spline, the adopted spline and the animation are dealt with, so it
  // covers all of these changes.
  update_to_newest_mark();
  Marks& marks = session.record.marks;
  // The first mark is needed here, so it may be cleared only afterwards.
  UI_ROUTE_hide_next_undo_mark(marks.first);
  marks.first = marks.latest = kNoMark;
  keep_tools(session);
}

}  // namespace

// Only a reference to the record is held, so the record must outlive the session.
Session::Session(Record& kept)
    : record{kept}, simple_points{toolbar_methods()}, shape_points{toolbar_methods()} {}

Construction CP_construct_direction(Session& session, const Vec3& initial) {
  UI_DIRR_deactivate_selection(session.directions);
  return UI_DIRR_construct(session.directions, initial);
}

void CP_reset_spline_data(Record& record) {
  // The whole structure is replaced: the method and the slack direction are set, and all other
  // fields return to their defaults.
  record.spline_data = {.method = record.settings.spline_method,
                        .slack_direction = ROUTE_ask_prefs_down_dir()};
}

void CP_read_default_stock_offset(Session& session) {
  const std::string offered =
      ROUTE_ask_app_view_default_stock_offset_exp(ROUTE_ask_current_app_view());
  // Only an expression with valid syntax in the work part is taken over; an empty one is not even
  // checked.
  const bool is_valid = !offered.empty() && EXP_is_valid_syntax(CONTEXT_ask_work_part(), offered);
  session.simple.stock_offset_expression = is_valid ? offered : kDefaultStockOffset;
}

}  // namespace create_path

void route_create_path() {
  using namespace create_path;
  const UndoButtonScope undo_button;
  // The record must be ready before the session is made on it, and the tools are restored before
  // the dialog is built.
  prepare_record(kept_record);
  Session session{kept_record};
  restore_tools(session);
  CP_build_dialog(session);
  CP_read_default_stock_offset(session);

  try {
    run_dialog(session);
  } catch (const std::exception& error) {
    // The message is written first, because the next line leaves the function by throwing.
    ERROR_lprintf(std::string{"Create Path: "} + error.what());
    KXS::Error::Severe::Convert(error).Rethrow();
  }
  finish(session);
}
