// Parallel Offset Path's fields: each typed value is checked as the user leaves the field, and a
// refused one is put back as it was with the reason in the cue and the status line.
#include "paths/offset_path/offset_dialog.h"

#include <utility>

#include "host/geometry/expressions.h"
#include "host/part/context.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

// Turns typed texts into settings, one check for each field. A check clears the messages,
// evaluates its text as an expression in the work part, and either refuses it, which restores the
// text shown before, or stores the value, remembers the settings and, except for the bend limits,
// redraws the copies. The wrapper made by field() passes in the earlier text and records the new
// one afterwards. An expression that fails with a severe error counts as no value, so a check can
// refuse it.
std::optional<double> OffsetDialog::value_of(const std::string& text) {
  try {
    return EXP_ask_value_of_exp_str(CONTEXT_ask_work_part(), text);
  } catch (const KXS::Error::Severe&) {
    return std::nullopt;
  }
}

// Six decimals are kept, so a third is shown as 0.333333, and that text is what the final check at
// OK or Apply reads back.
std::string OffsetDialog::real_text(double value) { return formatted("%f", value); }
std::string OffsetDialog::integer_text(int value) { return formatted("%d", value); }

// Touches only the text and the messages; the setting still holds the last accepted value.
void OffsetDialog::refuse(Text field, const std::string& shown, std::string_view prompt,
                          std::string_view status) {
  text(field) = shown;
  mtPromptArea(prompt);
  mtStatusArea(status);
}

void OffsetDialog::clear_messages() {
  mtPromptArea("");
  mtClearStatusArea();
}

// Gives the integer and may rewrite the field with it, even when the caller goes on to refuse the
// value for its range.
std::optional<int> OffsetDialog::rounded(Text field) {
  const std::optional<double> typed = value_of(text(field));
  if (!typed) return std::nullopt;
  const RoundedInteger integer = round_integer(*typed, ROUTE_ask_length_tolerance());
  if (integer.rewrite) text(field) = integer_text(integer.value);
  return integer.value;
}

void OffsetDialog::accepted() {
  remember();
  refresh_display();
}

void OffsetDialog::on_scale() {
  clear_messages();
  // The scale's value is in start_angle_ alone, so it is carried to the setting and to the text
  // field from here.
  settings_.pattern.start_angle = start_angle_;
  text(kStartAngle) = real_text(start_angle_);
  accepted();
}

void OffsetDialog::on_start_angle(const std::string& shown) {
  clear_messages();
  const std::optional<double> angle = value_of(text(kStartAngle));
  // The small margin lets -1e-11 pass as rounding noise, while -1 is refused.
  if (!angle || *angle < -kNearZero) {
    return refuse(kStartAngle, shown, "Enter a value greater than or equal to 0",
                  "Entered pattern start angle is out of range");
  }
  settings_.pattern.start_angle = start_angle_ = *angle;
  accepted();
}

void OffsetDialog::on_radial_offset(const std::string& shown) {
  clear_messages();
  std::optional<double> offset = value_of(text(kRadial));
  if (!offset) return refuse(kRadial, shown, "", "");
  // A negative offset is turned round instead of refused: -12.5 becomes 12.5, and the text is
  // rewritten to match.
  if (*offset < kNearZero) {
    offset = -*offset;
    text(kRadial) = real_text(*offset);
    mtStatusArea("Converting the radial offset to a positive value");
  }
  settings_.pattern.radial_offset = *offset;
  accepted();
}

void OffsetDialog::on_number_of_paths(const std::string& shown) {
  clear_messages();
  const std::optional<int> paths = rounded(kPaths);
  if (!paths || *paths < 1 || *paths > kMostOffsetPaths) {
    return refuse(kPaths, shown, "Enter an integer value greater than 0",
                  "Entered number of paths is out of range");
  }
  settings_.pattern.paths = *paths;
  accepted();
}

void OffsetDialog::on_total_angle(const std::string& shown) {
  clear_messages();
  const std::optional<double> angle = value_of(text(kTotal));
  // Both ends have a margin of 1e-10: 0 is refused, and a full turn passes despite a tiny rounding
  // error.
  if (!angle || *angle < kNearZero || *angle > kFullTurnDegrees + kNearZero) {
    return refuse(kTotal, shown, "Enter a value between 0 and 360",
                  "Entered total angle is out of range");
  }
  settings_.pattern.total_angle = *angle;
  accepted();
}

// Unlike the radial offset, a row or column offset keeps its sign.
void OffsetDialog::on_grid_offset(Text field, double& setting, const std::string& shown) {
  clear_messages();
  const std::optional<double> offset = value_of(text(field));
  if (!offset) return refuse(field, shown, "", "");
  setting = *offset;
  accepted();
}

// The four numbers are read together because the limits of one depend on the others. One that
// cannot be read voids the whole grid.
std::optional<OffsetDialog::Grid> OffsetDialog::grid() {
  const auto rows = rounded(kRows);
  const auto columns = rounded(kColumns);
  const auto parent_row = rounded(kParentRow);
  const auto parent_column = rounded(kParentColumn);
  if (!rows || !columns || !parent_row || !parent_column) return std::nullopt;
  return Grid{*rows, *columns, *parent_row, *parent_column};
}

void OffsetDialog::keep(const Grid& grid) {
  PatternValues& pattern = settings_.pattern;
  pattern.rows = grid.rows;
  pattern.columns = grid.columns;
  pattern.parent_row = grid.parent_row;
  pattern.parent_column = grid.parent_column;
  accepted();
}

// Rows cannot drop below the parent's row: with the parent in row 4, a change from 4 rows to 3 is
// refused. Columns follow the same rule.
bool OffsetDialog::fits(const Grid& grid) {
  return is_grid_size(grid.rows, grid.columns) && grid.parent_row <= grid.rows &&
         grid.parent_column <= grid.columns;
}

void OffsetDialog::on_rows(const std::string& shown) {
  clear_messages();
  const std::optional<Grid> typed = grid();
  if (!typed || typed->rows < 1 || !fits(*typed)) {
    // The prompt depends on the other direction: 0 rows with 3 columns asks for more than 0, while
    // 0 rows with 1 column asks for more than 1.
    const bool zero = typed && typed->rows < 1 && typed->columns >= 2;
    return refuse(kRows, shown,
                  zero ? "Enter a value greater than 0" : "Enter a value greater than 1",
                  "Entered number of rows is out of range");
  }
  keep(*typed);
}

void OffsetDialog::on_columns(const std::string& shown) {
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

void OffsetDialog::on_parent_row(const std::string& shown) {
  clear_messages();
  const std::optional<int> row = rounded(kParentRow);
  // The limit is the last accepted number of rows, not the text in that field. With 4 rows, 5 is
  // refused and the prompt names 1 to 4.
  const int rows = settings_.pattern.rows;
  if (!row || *row < 1 || *row > rows) {
    return refuse(kParentRow, shown,
                  formatted(nat110("Enter an integer value between 1 and %d"), rows),
                  "Entered row for the parent path is out of range");
  }
  settings_.pattern.parent_row = *row;
  accepted();
}

void OffsetDialog::on_parent_column(const std::string& shown) {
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

void OffsetDialog::on_bend_limit(Text field, double& setting, const std::string& shown,
                                 std::string_view status) {
  clear_messages();
  const std::optional<double> value = value_of(text(field));
  if (!value || *value < kNearZero) {
    return refuse(field, shown, "Enter a value greater than 0", status);
  }
  setting = *value;
  // No redraw here, since the display shows axes, positions and directions but no bends.
  remember();
}

DialogItem OffsetDialog::field(std::string label, Text which, Check check) {
  return item::text(std::move(label), texts_[which])
      .on_change([this, which, check = std::move(check)] {
        // The check gets shown_ by reference and may restore the field from it, so the new text is
        // recorded only afterwards.
        check(shown_[which]);
        shown_[which] = texts_[which];
      });
}

DialogItem OffsetDialog::field(std::string label, Text which,
                               void (OffsetDialog::*check)(const std::string&)) {
  return field(std::move(label), which, std::bind_front(check, this));
}
