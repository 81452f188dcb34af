// Parallel Offset Path: copies of one path laid out around it in a circle, or beside it in a grid,
// which may stay associated with it. The user places the pattern by its axis end point and its
// start angle, and sees where each copy goes before it is made.
#include "paths/offset_path/offset_path.h"

#include <algorithm>
#include <functional>

#include "framework/services/highlighting.h"
#include "framework/services/object_selection/select_objects.h"
#include "host/display/temporary.h"
#include "host/geometry/expressions.h"
#include "host/geometry/points.h"
#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/control_points.h"
#include "host/routing/corners.h"
#include "host/routing/preferences.h"
#include "host/routing/segments.h"
#include "host/routing/tolerance.h"
#include "host/routing/wires.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/point_tool.h"
#include "paths/offset_path/offset_creation.h"

namespace {

using KXS::Routing::PathDef;

enum class Maintain { kRadius, kCenter };

// Kept until the host ends.
struct Settings {
  Vec3 axis_end_point{0.0, 0.0, 1.0};
  PatternValues pattern;
  bool copy_bend_corners = true;
  Maintain maintain = Maintain::kRadius;
  bool associative = true;
  bool check_duplicates = true;
  bool maintain_stock = true;
  PatternAxes axes;
  RouteMethod method = RouteMethod::kPath;
};

Settings remembered;

constexpr const char* kTitle = "Parallel Offset Path";
constexpr const char* kCue = "Specify end point to define pattern reference axis";
constexpr double kNearZero = 1e-10;
constexpr int kScalePageIncrement = 500;

std::string real_text(double value) { return formatted("%f", value); }
std::string integer_text(int value) { return formatted("%d", value); }

// A typed expression's value; nothing for a text that is no expression.
std::optional<double> value_of(const std::string& text) {
  try {
    return EXP_ask_value_of_exp_str(CONTEXT_ask_work_part(), text);
  } catch (const KXS::Error::Severe&) {
    return std::nullopt;
  }
}

void default_bend_limits(PatternValues& pattern) {
  if (pattern.minimum_radius >= kNearZero && pattern.minimum_ratio >= kNearZero) return;
  const UF_ROUTE_corner_pref_s corner = ROUTE_ask_prefs_corner_pref();
  const double tolerance = ROUTE_ask_length_tolerance();
  pattern.minimum_ratio = corner.ratio > 0.5 - tolerance ? corner.ratio : 0.5;
  pattern.minimum_radius = corner.radius;
}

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

// The point methods by which the user gives the pattern axis end point.
std::vector<PointMethod> end_point_methods() {
  using enum PointMethod;
  return {kInferred,    kCursor,       kExistingPoint, kEnd,
          kEndOrMiddle, kIntersection, kCentre,        kRouteObject};
}

class OffsetDialog {
  enum Item {
    kAxisEndPoint,
    kStartAngleLabel,
    kStartAngleScale,
    kStartAngleText,
    kBlank,
    kMovePatternDisplay,
    kPatternType,
    kGroupStart,
    kRadialOffset,
    kNumberOfPaths,
    kTotalAngle,
    kRowOffset,
    kColumnOffset,
    kNumberOfRows,
    kNumberOfColumns,
    kRowOfParent,
    kColumnOfParent,
    kGroupEnd,
    kBendSeparator,
    kCopyBendCorners,
    kMaintain,
    kUseRatio,
    kMinimumRatio,
    kMinimumRadius,
    kOptionSeparator,
    kAssociative,
    kCheckDuplicates,
    kMaintainStock,
  };

 public:
  OffsetDialog(const PathDef& path, const ROUTE_sel_opt_s& options, Tags& created)
      : path_{path}, options_{options}, created_{created} {}

  Response run() {
    open_settings();
    const ScopeExit clean_up{[this] {
      points_.deactivate();
      display_.erase();
    }};
    for (;;) {
      write_fields();
      const Response response = mtDialogExtended(dialog_);
      if (response == Response::kOk || response == Response::kBack ||
          response == Response::kCancel) {
        return response;
      }
      if (response == response_of(kAxisEndPoint)) {
        if (!construct_axis_end_point()) return Response::kCancel;
        continue;
      }
      ERROR_assert(false, "Parallel Offset Path: unexpected response of the dialog");
    }
  }

 private:
  void open_settings() {
    settings_ = remembered;
    default_bend_limits(settings_.pattern);
    default_offsets(settings_.pattern);
    start_ = ROUTE_compute_path_start_location_and_tangent(path_);
    if (carries_wires(path_)) {
      settings_.maintain_stock = remembered.maintain_stock = false;
      dialog_.items[kMaintainStock].sensitive = false;
    }
    remember();
  }

  void remember() { remembered = settings_; }

  void write_fields() {
    MT_set_scale_page_increment(dialog_, kStartAngleScale, kScalePageIncrement);
    const PatternValues& pattern = settings_.pattern;
    start_angle_ = pattern.start_angle;
    texts_ = {real_text(pattern.start_angle),   real_text(pattern.radial_offset),
              integer_text(pattern.paths),      real_text(pattern.total_angle),
              real_text(pattern.row_offset),    real_text(pattern.column_offset),
              integer_text(pattern.rows),       integer_text(pattern.columns),
              integer_text(pattern.parent_row), integer_text(pattern.parent_column),
              real_text(pattern.minimum_ratio), real_text(pattern.minimum_radius)};
    shown_ = texts_;
  }

  // Each time the dialog is shown.
  void on_created() {
    if (!points_.activate(kCue, [this](Tag picked) { on_point_picked(picked); })) {
      ERROR_internal("Parallel Offset Path: the point selection cannot start");
    }
    start_angle_ = settings_.pattern.start_angle;
    axes_at_open_ = settings_.axes;
    compute_axes();
    on_pattern_type();
    on_copy_bend_corners();
    mtPromptArea(kCue);
  }

  void compute_axes() {
    const double tolerance = ROUTE_ask_length_tolerance();
    if (length(axes_at_open_.x) <= tolerance) {
      settings_.axes = ROUTE_set_pattern_ref_axes(std::nullopt, start_.location, start_.tangent);
      settings_.axis_end_point = start_.location + settings_.axes.x;
    } else {
      settings_.axes =
          ROUTE_set_pattern_ref_axes(settings_.axis_end_point, start_.location, start_.tangent);
    }
    remember();
  }

  // Only a point that was made for the pick is deleted; the user's own points stay.
  void take_end_point(Tag point, bool made_for_pick) {
    settings_.axis_end_point =
        KXS::Routing::IsControlPoint(point)
            ? KXS::Routing::GetPositionInContext(point)
            : OCC_ask_transform_in_work(point).point(
                  ES_ask_coordinates_of_point(OCC_ask_prototype_of_occ(point)));
    if (made_for_pick && !KXS::Routing::IsControlPoint(point)) UPDATE_log_entity_to_delete(point);
  }

  void on_point_picked(Tag picked) {
    points_.deactivate();
    take_end_point(picked, points_.made(picked));
    settings_.axes =
        ROUTE_set_pattern_ref_axes(settings_.axis_end_point, start_.location, start_.tangent);
    remember();
    refresh_display();
    if (!points_.activate(kCue, [this](Tag point) { on_point_picked(point); })) {
      points_.deactivate();
      mtEndDialog(dialog_, response_of(kAxisEndPoint));
    }
  }

  // False when the user cancelled the constructor.
  bool construct_axis_end_point() {
    points_.deactivate();
    const auto [response, made] = UI_POINT_construct(points_, constructor_);
    if (response == Response::kCancel) return false;
    if (made) {
      take_end_point(made, points_.made(made));
      remember();
    }
    return true;
  }

  void on_move_pattern_display() {
    path_.Reverse();
    start_ = ROUTE_compute_path_start_location_and_tangent(path_);
    compute_axes();
    refresh_display();
  }

  void on_pattern_type() {
    const bool rectangular = settings_.pattern.type == PatternType::kRectangular;
    for (const int item : {kRadialOffset, kNumberOfPaths, kTotalAngle}) {
      mtChangeItemVisibility(dialog_, item, !rectangular);
    }
    for (int item = kRowOffset; item <= kColumnOfParent; ++item) {
      mtChangeItemVisibility(dialog_, item, rectangular);
    }
    remember();
    refresh_display();
  }

  void on_copy_bend_corners() {
    mtChangeItemSensitivity(dialog_, kMaintain, settings_.copy_bend_corners);
    if (settings_.copy_bend_corners) return on_maintain();
    for (const int item : {kUseRatio, kMinimumRatio, kMinimumRadius}) {
      mtChangeItemSensitivity(dialog_, item, false);
    }
    remember();
  }

  void on_maintain() {
    const bool center = settings_.maintain == Maintain::kCenter;
    mtChangeItemSensitivity(dialog_, kUseRatio, center);
    if (center) return on_use_ratio();
    mtChangeItemSensitivity(dialog_, kMinimumRatio, false);
    mtChangeItemSensitivity(dialog_, kMinimumRadius, false);
    remember();
  }

  void on_use_ratio() {
    mtChangeItemSensitivity(dialog_, kMinimumRatio, settings_.pattern.use_ratio);
    mtChangeItemSensitivity(dialog_, kMinimumRadius, !settings_.pattern.use_ratio);
    remember();
  }

  // The text fields, in the order of write_fields().
  enum Text {
    kStartAngle,
    kRadial,
    kPaths,
    kTotal,
    kRow,
    kColumn,
    kRows,
    kColumns,
    kParentRow,
    kParentColumn,
    kRatio,
    kRadius,
    kTextCount
  };

  std::string& text(Text field) { return texts_[field]; }

  // Puts the value back that the field showed, and says why.
  void refuse(Text field, const std::string& shown, std::string_view prompt,
              std::string_view status) {
    text(field) = shown;
    mtPromptArea(prompt);
    mtStatusArea(status);
  }

  void clear_messages() {
    mtPromptArea("");
    mtClearStatusArea();
  }

  std::optional<int> rounded(Text field) {
    const std::optional<double> typed = value_of(text(field));
    if (!typed) return std::nullopt;
    const RoundedInteger integer = round_integer(*typed, ROUTE_ask_length_tolerance());
    if (integer.rewrite) text(field) = integer_text(integer.value);
    return integer.value;
  }

  void accepted() {
    remember();
    refresh_display();
  }

  void on_scale() {
    clear_messages();
    settings_.pattern.start_angle = start_angle_;
    text(kStartAngle) = real_text(start_angle_);
    accepted();
  }

  void on_start_angle(const std::string& shown) {
    clear_messages();
    const std::optional<double> angle = value_of(text(kStartAngle));
    if (!angle || *angle < -kNearZero) {
      return refuse(kStartAngle, shown, "Enter a value greater than or equal to 0",
                    "Entered pattern start angle is out of range");
    }
    settings_.pattern.start_angle = start_angle_ = *angle;
    accepted();
  }

  void on_radial_offset(const std::string& shown) {
    clear_messages();
    std::optional<double> offset = value_of(text(kRadial));
    if (!offset) return refuse(kRadial, shown, "", "");
    if (*offset < kNearZero) {
      offset = -*offset;
      text(kRadial) = real_text(*offset);
      mtStatusArea("Converting the radial offset to a positive value");
    }
    settings_.pattern.radial_offset = *offset;
    accepted();
  }

  void on_number_of_paths(const std::string& shown) {
    clear_messages();
    const std::optional<int> paths = rounded(kPaths);
    if (!paths || *paths < 1 || *paths > kMostOffsetPaths) {
      return refuse(kPaths, shown, "Enter an integer value greater than 0",
                    "Entered number of paths is out of range");
    }
    settings_.pattern.paths = *paths;
    accepted();
  }

  void on_total_angle(const std::string& shown) {
    clear_messages();
    const std::optional<double> angle = value_of(text(kTotal));
    if (!angle || *angle < kNearZero || *angle > kFullTurnDegrees + kNearZero) {
      return refuse(kTotal, shown, "Enter a value between 0 and 360",
                    "Entered total angle is out of range");
    }
    settings_.pattern.total_angle = *angle;
    accepted();
  }

  void on_grid_offset(Text field, double& setting, const std::string& shown) {
    clear_messages();
    const std::optional<double> offset = value_of(text(field));
    if (!offset) return refuse(field, shown, "", "");
    setting = *offset;
    accepted();
  }

  struct Grid {
    int rows;
    int columns;
    int parent_row;
    int parent_column;
  };

  std::optional<Grid> grid() {
    const auto rows = rounded(kRows);
    const auto columns = rounded(kColumns);
    const auto parent_row = rounded(kParentRow);
    const auto parent_column = rounded(kParentColumn);
    if (!rows || !columns || !parent_row || !parent_column) return std::nullopt;
    return Grid{*rows, *columns, *parent_row, *parent_column};
  }

  void keep(const Grid& grid) {
    PatternValues& pattern = settings_.pattern;
    pattern.rows = grid.rows;
    pattern.columns = grid.columns;
    pattern.parent_row = grid.parent_row;
    pattern.parent_column = grid.parent_column;
    accepted();
  }

  static bool fits(const Grid& grid) {
    return is_grid_size(grid.rows, grid.columns) && grid.parent_row <= grid.rows &&
           grid.parent_column <= grid.columns;
  }

  void on_rows(const std::string& shown) {
    clear_messages();
    const std::optional<Grid> typed = grid();
    if (!typed || typed->rows < 1 || !fits(*typed)) {
      const bool zero = typed && typed->rows < 1 && typed->columns >= 2;
      return refuse(kRows, shown,
                    zero ? "Enter a value greater than 0" : "Enter a value greater than 1",
                    "Entered number of rows is out of range");
    }
    keep(*typed);
  }

  void on_columns(const std::string& shown) {
    clear_messages();
    const std::optional<Grid> typed = grid();
    if (!typed || typed->columns < 1 || !fits(*typed)) {
      const bool zero = typed && typed->columns < 1 && typed->rows >= 2;
      return refuse(kColumns, shown,
                    zero ? "Enter a value greater than 0" : "Enter a value greater than 1",
                    "Entered number of columns is out of range");
    }
    keep(*typed);
  }

  void on_parent_row(const std::string& shown) {
    clear_messages();
    const std::optional<int> row = rounded(kParentRow);
    const int rows = settings_.pattern.rows;
    if (!row || *row < 1 || *row > rows) {
      return refuse(kParentRow, shown,
                    formatted(nat110("Enter an integer value between 1 and %d"), rows),
                    "Entered row for the parent path is out of range");
    }
    settings_.pattern.parent_row = *row;
    accepted();
  }

  void on_parent_column(const std::string& shown) {
    clear_messages();
    const std::optional<int> column = rounded(kParentColumn);
    const int columns = settings_.pattern.columns;
    if (!column || *column < 1 || *column > columns) {
      return refuse(kParentColumn, shown,
                    formatted(nat110("Enter an integer value between 1 and %d"), columns),
                    "Entered column for the parent path is out of range");
    }
    settings_.pattern.parent_column = *column;
    accepted();
  }

  void on_bend_limit(Text field, double& setting, const std::string& shown,
                     std::string_view status) {
    clear_messages();
    const std::optional<double> value = value_of(text(field));
    if (!value || *value < kNearZero) {
      return refuse(field, shown, "Enter a value greater than 0", status);
    }
    setting = *value;
    remember();
  }

  // The field's check, told what the field showed before the user typed.
  using Check = std::function<void(const std::string& shown)>;

  DialogItem field(std::string label, Text which, Check check) {
    return item::text(std::move(label), texts_[which])
        .on_change([this, which, check = std::move(check)] {
          check(shown_[which]);
          shown_[which] = texts_[which];
        });
  }
  DialogItem field(std::string label, Text which, void (OffsetDialog::*check)(const std::string&)) {
    return field(std::move(label), which, std::bind_front(check, this));
  }

  void refresh_display() {
    display_.restart();
    DSS_TEMP_display_csys({start_.location, {settings_.axes.x, settings_.axes.y, start_.tangent}},
                          "P");
    for (const Vec3& position : pattern_positions(settings_.pattern, settings_.axes, start_)) {
      DSS_TEMP_display_marker(position);
      DSS_TEMP_display_coneheads(position, start_.tangent);
    }
    mtPromptArea(kCue);
  }

  void on_apply() { create(); }

  bool on_ok() {
    create();
    return !std::exchange(invalid_data_, false);
  }

  void create() {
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
    create_offset_paths({path_, pattern, offset, axes_at_open_, settings_.axis_end_point,
                         settings_.check_duplicates},
                        options_, created_);
  }

  // Reads the fields again and rewrites the integers; false for invalid data.
  bool final_check() {
    const PatternValues values = final_values();
    if (!is_valid_pattern(values, ROUTE_ask_length_tolerance())) return false;
    settings_.pattern = values;
    remember();
    refresh_display();
    return true;
  }

  PatternValues final_values() {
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

  Labels pattern_types() const { return {"##84Circular", "##56Rectangular"}; }

  PathDef path_;
  const ROUTE_sel_opt_s& options_;
  Tags& created_;
  Settings settings_;
  PathStart start_;
  PatternAxes axes_at_open_;
  double start_angle_ = 0.0;
  bool invalid_data_ = false;
  std::array<std::string, kTextCount> texts_;
  std::array<std::string, kTextCount> shown_;
  PointTool points_{end_point_methods()};
  PointConstructorState constructor_;
  TemporaryDisplay display_;
  Dialog dialog_{
      .title = kTitle,
      .cue = kCue,
      .items =
          {
              // Asking for the constructor ends the loop with the item's own index.
              points_.menu("Pattern Axis End Point", response_of(kAxisEndPoint)),
              item::label("Pattern Start Angle"),
              item::scale("", start_angle_, 0.0, kFullTurnDegrees).on_change([this] {
                on_scale();
              }),
              field("", kStartAngle, &OffsetDialog::on_start_angle),
              item::label(""),
              item::button("Move Pattern Display", [this] { on_move_pattern_display(); }),
              item::choice("", pattern_types(), settings_.pattern.type).on_change([this] {
                on_pattern_type();
              }),
              item::separator(),
              field("Radial Offset", kRadial, &OffsetDialog::on_radial_offset),
              field("Number of Paths", kPaths, &OffsetDialog::on_number_of_paths),
              field("Total Angle", kTotal, &OffsetDialog::on_total_angle),
              field("Row Offset", kRow,
                    [this](const std::string& shown) {
                      on_grid_offset(kRow, settings_.pattern.row_offset, shown);
                    }),
              field("Column Offset", kColumn,
                    [this](const std::string& shown) {
                      on_grid_offset(kColumn, settings_.pattern.column_offset, shown);
                    }),
              field("Number of Rows", kRows, &OffsetDialog::on_rows),
              field("Number of Columns", kColumns, &OffsetDialog::on_columns),
              field("Row of Parent", kParentRow, &OffsetDialog::on_parent_row),
              field("Column of Parent", kParentColumn, &OffsetDialog::on_parent_column),
              item::separator(),
              item::separator(),
              item::toggle("Copy Bend Corners", settings_.copy_bend_corners).on_change([this] {
                on_copy_bend_corners();
              }),
              item::choice("Maintain", {"Radius", "Center"}, settings_.maintain).on_change([this] {
                on_maintain();
              }),
              item::toggle("Use Ratio to Stock Diameter", settings_.pattern.use_ratio)
                  .on_change([this] { on_use_ratio(); })
                  .insensitive(),
              field("Minimum Ratio", kRatio,
                    [this](const std::string& shown) {
                      on_bend_limit(kRatio, settings_.pattern.minimum_ratio, shown,
                                    "Entered minimum bend ratio is out of range");
                    })
                  .insensitive(),
              field("Minimum Radius", kRadius,
                    [this](const std::string& shown) {
                      on_bend_limit(kRadius, settings_.pattern.minimum_radius, shown,
                                    "Entered minimum bend radius is out of range");
                    })
                  .insensitive(),
              item::separator(),
              item::toggle("Create Associative Paths", settings_.associative).on_change([this] {
                remember();
              }),
              item::toggle("Check for Duplicates", settings_.check_duplicates).on_change([this] {
                remember();
              }),
              item::toggle("Maintain Stock on Paths", settings_.maintain_stock).on_change([this] {
                remember();
              }),
          },
      .navigation = {.apply = NavState::kSensitive},
      .on_start = [this] { on_created(); },
      .on_ok = [this] { return on_ok(); },
      .on_apply = [this] { on_apply(); },
  };
};

// Lines, and bends between them.
bool is_valid_path(const PathDef& path) {
  for (std::size_t i = 0; i < path.segments.size(); ++i) {
    const Tag segment = path.segments[i];
    const EntityType type = RM_ask_entity_type(ES_ROUTE_ask_segment_guide_crv(segment));
    if (type == EntityType::kLine) continue;
    if (type != EntityType::kArc || !ES_ROUTE_ask_segment_bend_crnr(segment)) return false;
    if (i == 0 || i + 1 == path.segments.size()) {
      mtStatusArea("A valid path cannot start or end with a bend segment");
      return false;
    }
  }
  return true;
}

}  // namespace

void route_offset_path() {
  const HelpContext help{"route_offset_path"};
  Tags created;
  ROUTE_sel_opt_s options;
  for (;;) {
    Tags selected;
    const Response response = UI_ROUTE_select_objects(
        {kTitle, "Select the path to be offset", RouteKinds::kSegments, Scope::kWorkPart},
        remembered.method, selected, options);
    if (selected.empty()) break;
    const ScopeExit unhighlight{[&selected] { unhighlight_as_shown(selected); }};
    if (response != Response::kOk) break;
    const std::optional<PathDef> path = KXS::Routing::PathFinder::BuildSinglePath(selected);
    if (!path || !is_valid_path(*path)) {
      mtErrorDialog("Invalid Path",
                    {"Please select a path valid for Parallel Offset Path creation.",
                     "A valid path may consist of linear and bend segments."});
      continue;
    }
    ROUTE_sel_opt_s dialog_options = options;
    if (OffsetDialog{*path, dialog_options, created}.run() != Response::kBack) break;
  }
  log_created_objects(created);
}
