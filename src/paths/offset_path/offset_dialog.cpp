// Parallel Offset Path's dialog: its loop, the pattern's axis end point, what the choices switch
// on and off, the display of the copies, and their creation.
#include "paths/offset_path/offset_dialog.h"

#include <algorithm>

#include "host/geometry/points.h"
#include "host/geometry/update.h"
#include "host/part/occurrences.h"
#include "host/routing/control_points.h"
#include "host/routing/corners.h"
#include "host/routing/preferences.h"
#include "host/routing/segments.h"
#include "host/routing/tolerance.h"
#include "host/routing/wires.h"
#include "host/system/errors.h"
#include "host/ui/messages.h"
#include "paths/offset_path/offset_creation.h"

namespace {

using KXS::Routing::PathDef;

// Shows the dialog until OK, Back or Cancel, keeping the pattern's values in a working copy that
// is written back to the shared remembered settings as they change. Opening fills in defaults and
// finds the path's start; each showing then writes the text fields, starts the point selection,
// derives the axes and draws the copies. The axes depend on the start and the end point, so they
// have to be derived again before a redraw when either changes. OK and Apply share one creation
// step, which first reads the texts again.
constexpr int kScalePageIncrement = 500;

// Both limits stay only if neither is below 1e-10; otherwise both come from the corner
// preferences. The ratio has a floor of 0.5: with a tolerance of 0.01, a preference of 0.3 becomes
// 0.5, while 0.495 and 1.5 stay as they are.
void default_bend_limits(PatternValues& pattern) {
  constexpr double kNearZero = OffsetDialog::kNearZero;
  if (pattern.minimum_radius >= kNearZero && pattern.minimum_ratio >= kNearZero) return;
  const UF_ROUTE_corner_pref_s corner = ROUTE_ask_prefs_corner_pref();
  const double tolerance = ROUTE_ask_length_tolerance();
  pattern.minimum_ratio = corner.ratio > 0.5 - tolerance ? corner.ratio : 0.5;
  pattern.minimum_radius = corner.radius;
}

// One offset below the length tolerance is enough to reset all three, to 25 in a millimetre part
// and to 1 otherwise.
void default_offsets(PatternValues& pattern) {
  const double tolerance = ROUTE_ask_length_tolerance();
  if (pattern.radial_offset >= tolerance && pattern.row_offset >= tolerance &&
      pattern.column_offset >= tolerance) {
    return;
  }
  const double offset = ROUTE_ask_part_units() != PartUnits::kMillimetres ? 1.0 : 25.0;
  pattern.radial_offset = pattern.row_offset = pattern.column_offset = offset;
}

bool carries_wires(const PathDef& path) {
  return std::ranges::any_of(
      path.segments, [](Tag segment) { return !ES_ROUTE_ask_segment_wires(segment).empty(); });
}

}  // namespace

// One object serves each dialog that is opened, so what remember() stores here is what the next
// open_settings() copies.
OffsetDialog::Settings& OffsetDialog::remembered() {
  static Settings settings;
  return settings;
}

std::vector<PointMethod> OffsetDialog::end_point_methods() {
  using enum PointMethod;
  return {kInferred,    kCursor,       kExistingPoint, kEnd,
          kEndOrMiddle, kIntersection, kCentre,        kRouteObject};
}

Response OffsetDialog::run() {
  open_settings();
  const ScopeExit clean_up{[this] {
    points_.deactivate();
    display_.erase();
  }};
  for (;;) {
    write_fields();
    const Response response = mtDialogExtended(dialog_);
    if (response == Response::kOk || response == Response::kBack || response == Response::kCancel) {
      return response;
    }
    // Asks for the point constructor instead of ending the command. It comes from the menu item,
    // or from on_point_picked() when the selection cannot restart. The next showing derives the
    // axes from the new end point.
    if (response == response_of(kAxisEndPoint)) {
      if (!construct_axis_end_point()) return Response::kCancel;
      continue;
    }
    ERROR_assert(false, "Parallel Offset Path: unexpected response of the dialog");
  }
}

void OffsetDialog::open_settings() {
  settings_ = remembered();
  default_bend_limits(settings_.pattern);
  default_offsets(settings_.pattern);
  start_ = ROUTE_compute_path_start_location_and_tangent(path_);
  // A path with wires switches stock off and greys out its toggle. The remembered choice changes
  // too, so it is still off for the next path.
  if (carries_wires(path_)) {
    settings_.maintain_stock = remembered().maintain_stock = false;
    dialog_.items[kMaintainStock].sensitive = false;
  }
  remember();
}

void OffsetDialog::write_fields() {
  MT_set_scale_page_increment(dialog_, kStartAngleScale, kScalePageIncrement);
  const PatternValues& pattern = settings_.pattern;
  start_angle_ = pattern.start_angle;
  // The order has to match the Text enum, since the fields are found by index.
  texts_ = {real_text(pattern.start_angle),   real_text(pattern.radial_offset),
            integer_text(pattern.paths),      real_text(pattern.total_angle),
            real_text(pattern.row_offset),    real_text(pattern.column_offset),
            integer_text(pattern.rows),       integer_text(pattern.columns),
            integer_text(pattern.parent_row), integer_text(pattern.parent_column),
            real_text(pattern.minimum_ratio), real_text(pattern.minimum_radius)};
  shown_ = texts_;
}

void OffsetDialog::on_created() {
  if (!points_.activate(kCue, [this](Tag picked) { on_point_picked(picked); })) {
    ERROR_internal("Parallel Offset Path: the point selection cannot start");
  }
  start_angle_ = settings_.pattern.start_angle;
  // Has to precede compute_axes(), which tests these axes and then overwrites settings_.axes. The
  // axes in turn have to be ready for on_pattern_type(), which draws the display.
  axes_at_open_ = settings_.axes;
  compute_axes();
  on_pattern_type();
  on_copy_bend_corners();
  mtPromptArea(kCue);
}

void OffsetDialog::compute_axes() {
  const double tolerance = ROUTE_ask_length_tolerance();
  // An x axis no longer than the tolerance counts as none: the host chooses the axes, and the end
  // point is put at the tip of x. A start of (10, 0, 0) with x of (0, 1, 0) gives (10, 1, 0).
  if (length(axes_at_open_.x) <= tolerance) {
    settings_.axes = ROUTE_set_pattern_ref_axes(std::nullopt, start_.location, start_.tangent);
    settings_.axis_end_point = start_.location + settings_.axes.x;
  } else {
    settings_.axes =
        ROUTE_set_pattern_ref_axes(settings_.axis_end_point, start_.location, start_.tangent);
  }
  remember();
}

// A control point gives its position directly. For another point the prototype's coordinates are
// moved by the occurrence's transform into the work part. The position is read before the point is
// logged for deletion.
void OffsetDialog::take_end_point(Tag point, bool made_for_pick) {
  settings_.axis_end_point =
      KXS::Routing::IsControlPoint(point)
          ? KXS::Routing::GetPositionInContext(point)
          : OCC_ask_transform_in_work(point).point(
                ES_ask_coordinates_of_point(OCC_ask_prototype_of_occ(point)));
  if (made_for_pick && !KXS::Routing::IsControlPoint(point)) UPDATE_log_entity_to_delete(point);
}

void OffsetDialog::on_point_picked(Tag picked) {
  points_.deactivate();
  take_end_point(picked, points_.made(picked));
  settings_.axes =
      ROUTE_set_pattern_ref_axes(settings_.axis_end_point, start_.location, start_.tangent);
  remember();
  refresh_display();
  // The selection is started again for the next pick. If that fails, the dialog ends with the
  // response that makes run() open the constructor.
  if (!points_.activate(kCue, [this](Tag point) { on_point_picked(point); })) {
    points_.deactivate();
    mtEndDialog(dialog_, response_of(kAxisEndPoint));
  }
}

bool OffsetDialog::construct_axis_end_point() {
  points_.deactivate();
  const auto [response, made] = UI_POINT_construct(points_, constructor_);
  // Only a cancel gives false. Leaving without a point keeps the old end point and still returns
  // to the dialog.
  if (response == Response::kCancel) return false;
  if (made) {
    take_end_point(made, points_.made(made));
    remember();
  }
  return true;
}

void OffsetDialog::on_move_pattern_display() {
  // Reversing the path makes its other end the start. The start has to be computed before the
  // axes, which are built on it, and create() later hands over the path in this direction.
  path_.Reverse();
  start_ = ROUTE_compute_path_start_location_and_tangent(path_);
  compute_axes();
  refresh_display();
}

void OffsetDialog::on_pattern_type() {
  const bool rectangular = settings_.pattern.type == PatternType::kRectangular;
  for (const int item : {kRadialOffset, kNumberOfPaths, kTotalAngle}) {
    mtChangeItemVisibility(dialog_, item, !rectangular);
  }
  // Relies on the enum order: the grid items from row offset to column of parent have to stay
  // adjacent.
  for (int item = kRowOffset; item <= kColumnOfParent; ++item) {
    mtChangeItemVisibility(dialog_, item, rectangular);
  }
  remember();
  refresh_display();
}

// The bend handlers form a chain, from copying corners to Maintain to the ratio toggle, each
// setting what lies below it. With copying on, Maintain at Center and the ratio off, Minimum
// Radius can be edited and Minimum Ratio cannot.
void OffsetDialog::on_copy_bend_corners() {
  mtChangeItemSensitivity(dialog_, kMaintain, settings_.copy_bend_corners);
  if (settings_.copy_bend_corners) return on_maintain();
  for (const int item : {kUseRatio, kMinimumRatio, kMinimumRadius}) {
    mtChangeItemSensitivity(dialog_, item, false);
  }
  remember();
}

void OffsetDialog::on_maintain() {
  const bool center = settings_.maintain == Maintain::kCenter;
  mtChangeItemSensitivity(dialog_, kUseRatio, center);
  if (center) return on_use_ratio();
  mtChangeItemSensitivity(dialog_, kMinimumRatio, false);
  mtChangeItemSensitivity(dialog_, kMinimumRadius, false);
  remember();
}

void OffsetDialog::on_use_ratio() {
  mtChangeItemSensitivity(dialog_, kMinimumRatio, settings_.pattern.use_ratio);
  mtChangeItemSensitivity(dialog_, kMinimumRadius, !settings_.pattern.use_ratio);
  remember();
}

void OffsetDialog::refresh_display() {
  display_.restart();
  DSS_TEMP_display_csys({start_.location, {settings_.axes.x, settings_.axes.y, start_.tangent}},
                        "P");
  for (const Vec3& position : pattern_positions(settings_.pattern, settings_.axes, start_)) {
    DSS_TEMP_display_marker(position);
    DSS_TEMP_display_coneheads(position, start_.tangent);
  }
  mtPromptArea(kCue);
}

bool OffsetDialog::on_ok() {
  create();
  return !std::exchange(invalid_data_, false);
}

void OffsetDialog::create() {
  set_offset_mark(path_);
  // Only the latest check counts: a valid OK after a refused Apply ends the dialog.
  invalid_data_ = !final_check();
  if (invalid_data_) {
    mtErrorDialog("Invalid Data", "Please input valid data");
    return;
  }
  const PatternValues& pattern = settings_.pattern;
  const OffsetSettings offset{settings_.maintain_stock,
                              settings_.copy_bend_corners,
                              settings_.maintain == Maintain::kCenter,
                              pattern.use_ratio,
                              pattern.minimum_ratio,
                              pattern.minimum_radius,
                              settings_.associative};
  create_offset_paths(
      {path_, pattern, offset, axes_at_open_, settings_.axis_end_point, settings_.check_duplicates},
      options_, created_);
}

// The settings change only if the whole set of values is valid; after a refusal the pattern and
// its display stay as they were.
bool OffsetDialog::final_check() {
  const PatternValues values = final_values();
  if (!is_valid_pattern(values, ROUTE_ask_length_tolerance())) return false;
  settings_.pattern = values;
  remember();
  refresh_display();
  return true;
}

// Only the fields of the chosen pattern type are read, along with the start angle and the bend
// limits. A text that is no expression leaves its setting alone: a stored row offset of 25 stays
// 25.
PatternValues OffsetDialog::final_values() {
  PatternValues values = settings_.pattern;
  const auto real = [this](Text field, double fallback) {
    return value_of(text(field)).value_or(fallback);
  };
  const auto integer = [this](Text field, int fallback) {
    return rounded(field).value_or(fallback);
  };
  if (values.type == PatternType::kRectangular) {
    values.row_offset = real(kRow, values.row_offset);
    values.column_offset = real(kColumn, values.column_offset);
    values.rows = integer(kRows, values.rows);
    values.columns = integer(kColumns, values.columns);
    values.parent_row = integer(kParentRow, values.parent_row);
    values.parent_column = integer(kParentColumn, values.parent_column);
  } else {
    values.radial_offset = real(kRadial, values.radial_offset);
    values.paths = integer(kPaths, values.paths);
    values.total_angle = real(kTotal, values.total_angle);
  }
  values.start_angle = real(kStartAngle, values.start_angle);
  values.minimum_ratio = real(kRatio, values.minimum_ratio);
  values.minimum_radius = real(kRadius, values.minimum_radius);
  return values;
}
