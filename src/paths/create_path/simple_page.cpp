// The items of the Simple page: which of them each mode offers, and what they do.
#include "paths/create_path/simple_page.h"

#include "host/display/temporary.h"
#include "host/geometry/expressions.h"
#include "host/part/context.h"
#include "host/routing/tolerance.h"
#include "host/ui/expression_errors.h"
#include "host/ui/messages.h"
#include "paths/create_path/axis_parallel.h"
#include "paths/create_path/control_points.h"
#include "paths/create_path/segments.h"
#include "paths/create_path/slope.h"
#include "paths/create_path/splines/extensions.h"
#include "paths/create_path/splines/simple_spline.h"

namespace create_path {
namespace {

using enum SimpleMode;

// The item is built with this label, and set_axis_lock puts it back on unlocking, so both must use
// the same text.
constexpr char kLockAxisLabel[] = "Lock Axis";

bool is_view_axis(Axis axis) { return axis == Axis::kViewXOrY || axis == Axis::kViewXAndY; }

// The label names what the next press will do, not the present state. Unlocking also drops the
// frozen view axis, so that a new one can be chosen.
void set_axis_lock(Session& session, bool locked) {
  session.simple.lock_axis = locked;
  if (!locked) session.simple.view_axis = ViewAxis::kNone;
  mtChangeItemLabel(session.dialog, kLockAxis, locked ? "Unlock Axis" : kLockAxisLabel);
}

// Forgets all that belongs to the old path: its last control point, port, stock source and axis. A
// spline in progress is finished, not thrown away.
void start_new_path(Session& session) {
  SimpleData& simple = session.simple;
  CP_abandon_last_rcp(session);
  simple.port = simple.stock_start_object = kNullTag;
  simple.axis_vector = {};
  if (is_spline_in_progress(session)) CP_finish_simple_spline(session);
  // Axis Parallel and Dynamic Axis start from a last control point, which is now gone, so the mode
  // has to change and the page is laid out anew. Other modes stay, and just the sensitivities are
  // refreshed.
  if (!session.is_in(kAxisParallel) && !session.is_in(kDynamicAxis)) {
    return CP_update_sensitivities(session);
  }
  simple.mode = session.record.solver_active ? kConnectedCurves : kNone;
  CP_simple_page_layout(session);
}

void toggle_stock_offset_points(Session& session) {
  CP_simple_page_layout(session);
  if (session.simple.create_stock_offset_points && !session.simple.stock_offset_vector) {
    mtStatusArea("Define offset vector to create stock offset points");
  }
}

// Reports bad syntax but leaves the text in the field for the user to correct.
void check_stock_offset_expression(const Session& session) {
  const Tag part = CONTEXT_ask_work_part();
  const std::string& text = session.simple.stock_offset_expression;
  if (!EXP_is_valid_syntax(part, text)) EXP_display_error(part, text);
}

void cycle_offset_vector(Session& session) {
  Tag& vector = session.simple.stock_offset_vector;
  if (!vector) return;
  vector = CP_reversed(vector);
  // The spline's very last point is the one that follows the cursor.
  const auto& points = session.record.spline_data.points;
  // The arrow therefore stands at the point before the last: with four points, at index 2. With
  // fewer than two points it is drawn at the origin.
  const Vec3 at = points.size() < 2 ? Vec3{} : shown_position(points[points.size() - 2].point);
  DSS_TEMP_erase_temp_display();
  DSS_TEMP_display_simple_conehead(at, shown_direction(vector));
}

// Text and angle are reset together so that they agree. A ratio needs the X:Y form, hence "0:1"
// for a zero slope. A change of slope type comes here too, since the old text would mean another
// angle under the new type.
void reset_slope(SimpleData& simple) {
  simple.slope_value = simple.slope_type == SlopeType::kRatio ? "0:1" : "0.0";
  simple.slope_angle = 0.0;
}

// The angle is replaced just when the text can be read. Otherwise both go back to zero, so the
// field does not show a value that is not in force.
void read_slope(SimpleData& simple) {
  if (const std::optional<double> angle = slope_angle(simple.slope_type, simple.slope_value)) {
    simple.slope_angle = *angle;
    return;
  }
  reset_slope(simple);
  mtInformationDialog("Slope Ratio", {"Please specify slope ratios in an valid format [X:Y].",
                                      "Resetting to default values"});
}

// Those that not every mode has.
bool is_item_shown(const Session& session, int item) {
  const SimpleData& simple = session.simple;
  switch (item) {
    case kCreateStockOffsetPoints:
      return session.is_in(kSpecifyPoints) && session.settings.generate_splines;
    case kStockOffsetExpression:
    case kStockOffsetVector:
    case kCycleOffsetVector:
      return session.is_in(kSpecifyPoints) && simple.create_stock_offset_points;
    case kOffsetXC:
    case kOffsetYC:
    case kOffsetZC:
      return session.is_in(kWcsOffset);
    case kAxis:
    case kAxisOffset:
      return session.is_in(kAxisParallel);
    case kPointConstructor:
      return session.is_in(kAxisParallel) && !is_view_axis(simple.axis);
    case kSlopeType:
    case kSlopeValue:
      return session.is_in(kDynamicAxis);
    default:  // Lock Axis is reached only as the default action
      return false;
  }
}

// The mode's value serves as its index in the choice, so the enumeration and the list of labels
// must keep the same order.
void show_mode(Session& session, SimpleMode mode, bool shown) {
  MT_change_vis_within_item(session.dialog, kSimpleMode, static_cast<int>(mode), shown);
}

// A spline is made of specified points alone, and the solver allows no free placement.
void show_possible_modes(Session& session) {
  const bool splines = session.settings.generate_splines;
  for (const SimpleMode mode : {kNone, kWcsOffset, kAxisParallel, kDynamicAxis}) {
    show_mode(session, mode, !splines && !session.record.solver_active);
  }
  show_mode(session, kConnectedCurves, !splines);
}

// With the solver active one mode is left: Specify Points when splines are generated, otherwise
// Connected Curves. The mode is overwritten without asking, whatever the user had chosen.
void force_mode_of_solver(Session& session) {
  const bool splines = session.settings.generate_splines;
  show_possible_modes(session);
  show_mode(session, kSpecifyPoints, splines);
  session.simple.mode = splines ? kSpecifyPoints : kConnectedCurves;
}

void refuse_zero_offset(const char* field) {
  mtErrorDialog("Input Validation", {field, "Zero offset is not valid."});
}

void apply_wcs_offset(Session& session) {
  const Vec3& offset = session.simple.wcs_offset;
  // Tested before the undo mark is set, so a refused offset leaves no empty step to undo. The
  // length of the whole vector counts: 0, 0, 5 is accepted although two fields are zero.
  if (is_zero(offset, ROUTE_ask_length_tolerance())) return refuse_zero_offset("WCS Offset:");
  CP_set_undo_mark(session);
  CP_continue_path(session, rcp_at_wcs_offset(session.record.last_rcp, offset));
}

// With a view axis the direction is that of the last fixed axis, if there was one.
void apply_axis_offset(Session& session) {
  const double offset = session.simple.axis_offset;
  const Vec3 direction = CP_axis_direction(session.simple);
  // A zero direction is refused as well, because any offset along it would land on the last
  // control point again.
  if (std::abs(offset) <= kZeroLength || is_zero(direction)) {
    return refuse_zero_offset("Axis Offset:");
  }
  CP_set_undo_mark(session);
  // A negative offset goes backwards: from 10, 0, 0 along 1, 0, 0 an offset of -5 gives 5, 0, 0.
  CP_continue_path(session, rcp_at(shown_position(session.record.last_rcp) + offset * direction));
}

}  // namespace

// The order must match the Item enumeration, since the rest of the page addresses items by those
// indices; an entry added here needs its place there. The fields are bound to the session's own
// data and the callbacks hold references to it, so the session must live as long as the items.
std::vector<DialogItem> CP_simple_page_items(Session& session) {
  SimpleData& simple = session.simple;
  const auto runs = [&session](auto action) { return [&session, action] { action(session); }; };
  return {
      item::page("##23Simple"),
      item::button("Start New Path", runs(start_new_path)).insensitive(),
      item::choice("##26Mode",
                   {"##430None", "Specify Points", "Connected Curves", "WCS Offset",
                    "Axis Parallel", "Dynamic Axis"},
                   simple.mode)
          .on_change(runs(CP_simple_page_layout)),
      UI_POINT_show_toolbar(session.simple_points),
      item::toggle("Create Stock Offset Points", simple.create_stock_offset_points)
          .on_change(runs(toggle_stock_offset_points)),
      item::text("Stock Offset Expression", simple.stock_offset_expression)
          .on_change(runs(check_stock_offset_expression)),
      item::button("Stock Offset Vector"),
      item::button("Cycle Offset Vector", runs(cycle_offset_vector)),
      item::real("XC", simple.wcs_offset.x),
      item::real("YC", simple.wcs_offset.y),
      item::real("ZC", simple.wcs_offset.z),
      item::choice("Axis", {"XC", "YC", "ZC", "##08Port", "View X or Y", "View X and Y"},
                   simple.axis)
          .on_change(runs(CP_simple_page_layout)),
      item::real("Offset", simple.axis_offset).on_change(runs(CP_apply_offset)),
      item::button("Point Constructor"),
      item::button(kLockAxisLabel,
                   [&session] { set_axis_lock(session, !session.simple.lock_axis); }),
      item::choice("Slope Type", {"##16Degrees", "Percent", "Ratio"}, simple.slope_type)
          .on_change([&simple] { reset_slope(simple); }),
      item::text("Slope Value", simple.slope_value).on_change([&simple] { read_slope(simple); }),
      item::separator(),
      item::real("Face Offset", simple.face_offset),
      item::page_end(),
  };
}

// Brings the whole page in step with the mode. The mode is settled first, because the selection,
// the visible items and the sensitivities all follow from it; the solver has the last word and may
// replace the kNone set just before.
void CP_simple_page_layout(Session& session) {
  const bool needs_last_rcp = session.is_in(kAxisParallel) || session.is_in(kDynamicAxis);
  if (needs_last_rcp && !session.record.last_rcp) session.simple.mode = kNone;
  if (session.record.solver_active) force_mode_of_solver(session);
  CP_restart_selection(session);

  if (session.is_in(kSpecifyPoints)) show_possible_modes(session);
  if (session.is_in(kAxisParallel)) {
    // A lock from an earlier axis is released before the new axis vector is set.
    if (session.simple.lock_axis) set_axis_lock(session, false);
    CP_set_axis_vector(session);
  }
  // Start New Path, the mode, the toolbar and Face Offset lie outside this range, so their
  // visibility is not touched here.
  for (int item = kCreateStockOffsetPoints; item <= kSlopeValue; ++item) {
    mtChangeItemVisibility(session.dialog, item, is_item_shown(session, item));
  }
  mtChangeItemSensitivity(session.dialog, kCycleOffsetVector,
                          session.simple.stock_offset_vector != kNullTag);
  CP_update_sensitivities(session);
}

// Cheaper than a full layout, and enough after a pick, when the mode stays but there may now be a
// last control point or a port.
void CP_update_sensitivities(Session& session) {
  Dialog& dialog = session.dialog;
  const bool has_last_rcp = session.record.last_rcp != kNullTag;
  // Specify Points counts as a path without a last control point, because a spline in progress
  // keeps its points in the spline data.
  const bool has_path = has_last_rcp || session.is_in(kSpecifyPoints);
  const bool follows_view = session.is_in(kAxisParallel) && is_view_axis(session.simple.axis);
  mtChangeItemSensitivity(dialog, kStartNewPath, has_path);
  // With a view axis the default action locks the axis; otherwise it starts a new path. Without a
  // path there is no default action.
  MT_set_default_action(
      dialog, has_path ? std::optional{follows_view ? kLockAxis : kStartNewPath} : std::nullopt);

  // These three measure from the last control point, so they cannot be chosen until there is one.
  for (const SimpleMode mode : {kWcsOffset, kAxisParallel, kDynamicAxis}) {
    mtChangeSensWithinItem(dialog, kSimpleMode, static_cast<int>(mode), has_last_rcp);
  }
  if (session.is_in(kAxisParallel)) {
    mtChangeSensWithinItem(dialog, kAxis, static_cast<int>(Axis::kPort),
                           session.simple.port != kNullTag);
  }
  // Repeated here for callers that come without a layout, such as on_point_picked. It precedes the
  // Face Offset line, which reads the mode.
  if (session.record.solver_active) force_mode_of_solver(session);
  mtChangeItemSensitivity(dialog, kFaceOffset,
                          !session.is_in(kSpecifyPoints) && !session.is_in(kDynamicAxis));
}

// Without a last control point there is nothing to measure from, so the call does nothing. The
// same holds in modes other than the two below.
void CP_apply_offset(Session& session) {
  if (!session.record.last_rcp) return;
  if (session.is_in(kWcsOffset)) apply_wcs_offset(session);
  if (session.is_in(kAxisParallel)) apply_axis_offset(session);
}

}  // namespace create_path
