// Parallel Offset Path's dialog: where the pattern starts and how it is laid out, checked field by
// field as the user types, with the copies shown where they will go until OK or Apply makes them.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/display/temporary.h"
#include "host/routing/offset_paths.h"
#include "host/routing/paths.h"
#include "host/routing/route_objects.h"
#include "host/system/tag_sets.h"
#include "host/ui/dialog.h"
#include "host/ui/point_tool.h"
#include "lumvar/select_objects.h"
#include "paths/offset_path/offset_values.h"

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
  enum class Maintain { kRadius, kCenter };

  // What the dialog shows when it opens: what it showed last, until the host ends.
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
  static Settings& remembered();

  static constexpr const char* kTitle = "Parallel Offset Path";
  static constexpr double kNearZero = 1e-10;

  OffsetDialog(const KXS::Routing::PathDef& path, const ROUTE_sel_opt_s& options, Tags& created)
      : path_{path}, options_{options}, created_{created} {}

  Response run();

 private:
  static constexpr const char* kCue = "Specify end point to define pattern reference axis";

  // A typed expression's value; nothing for a text that is no expression.
  static std::optional<double> value_of(const std::string& text);
  static std::string real_text(double value);
  static std::string integer_text(int value);

  // The point methods by which the user gives the pattern axis end point.
  static std::vector<PointMethod> end_point_methods();

  void open_settings();
  void remember() { remembered() = settings_; }
  void write_fields();

  // Each time the dialog is shown.
  void on_created();

  void compute_axes();

  // Only a point that was made for the pick is deleted; the user's own points stay.
  void take_end_point(Tag point, bool made_for_pick);

  void on_point_picked(Tag picked);

  // False when the user cancelled the constructor.
  bool construct_axis_end_point();

  void on_move_pattern_display();
  void on_pattern_type();
  void on_copy_bend_corners();
  void on_maintain();
  void on_use_ratio();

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
              std::string_view status);

  void clear_messages();
  std::optional<int> rounded(Text field);
  void accepted();
  void on_scale();
  void on_start_angle(const std::string& shown);
  void on_radial_offset(const std::string& shown);
  void on_number_of_paths(const std::string& shown);
  void on_total_angle(const std::string& shown);
  void on_grid_offset(Text field, double& setting, const std::string& shown);

  struct Grid {
    int rows;
    int columns;
    int parent_row;
    int parent_column;
  };

  std::optional<Grid> grid();
  void keep(const Grid& grid);
  static bool fits(const Grid& grid);
  void on_rows(const std::string& shown);
  void on_columns(const std::string& shown);
  void on_parent_row(const std::string& shown);
  void on_parent_column(const std::string& shown);

  void on_bend_limit(Text field, double& setting, const std::string& shown,
                     std::string_view status);

  // The field's check, told what the field showed before the user typed.
  using Check = std::function<void(const std::string& shown)>;

  DialogItem field(std::string label, Text which, Check check);
  DialogItem field(std::string label, Text which, void (OffsetDialog::*check)(const std::string&));
  void refresh_display();
  void on_apply() { create(); }
  bool on_ok();
  void create();

  // Reads the fields again and rewrites the integers; false for invalid data.
  bool final_check();

  PatternValues final_values();
  Labels pattern_types() const { return {"##84Circular", "##56Rectangular"}; }

  KXS::Routing::PathDef path_;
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
