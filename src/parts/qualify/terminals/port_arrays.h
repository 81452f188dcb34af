// The settings of the Port Arrays dialog, in the dialog's own encodings, and what they give.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/routing/terminal_arrays.h"

namespace port_arrays {

enum class ArrayType { kRectangular, kCircular };
enum class RectangularNaming { kAlongRowsOrColumns, kWrapped, kColumnRow };
enum class Corner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };
enum class Direction { kVertical, kHorizontal };
enum class CircularNaming { kClockwise, kCounterclockwise };
// "1,2,3...", "a,b,c...", "A,B,C..."
enum class Method { kNumbers, kLowerLetters, kUpperLetters };

struct Field {
  std::string prefix;
  std::string suffix;
  std::string start;
  Method method = Method::kNumbers;
};

struct Settings {
  ArrayType type = ArrayType::kRectangular;
  RectangularNaming rectangular = RectangularNaming::kAlongRowsOrColumns;
  Corner corner = Corner::kTopLeft;
  Direction direction = Direction::kVertical;
  CircularNaming circular = CircularNaming::kClockwise;
  bool reuses_suppressed_names = false;
  Field row;
  Field column;
  Tags arrays;
  Tags initial_positions;            // by array; null until picked
  std::vector<int> start_instances;  // by array
  Tag multi_port = kNullTag;
};

enum class Step { kSelectArrays, kInitialPositions, kNamingPattern };

// Which item a failed check points at.
enum class CheckedField { kNone, kRowStart, kColumnStart };

struct Failure {
  Step step = Step::kSelectArrays;
  CheckedField field = CheckedField::kNone;
  std::string message;
};

// The first thing that keeps the settings from making an array; nothing when they can.
std::optional<Failure> rt_port_array_validate(const Settings& settings);

ROUTE_term_port_array_info_t info_of(const Settings& settings);
// `type` comes from the kind of the first array. Arrays that were deleted are left out.
Settings settings_of(ROUTE_term_port_array_info_t info);

}  // namespace port_arrays
