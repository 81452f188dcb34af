// The checks of the Port Arrays settings, and their conversion to and from an array's record.
#include <algorithm>
#include <cctype>

#include "host/part/feature_arrays.h"
#include "host/routing/letter_sequences.h"
#include "parts/qualify/terminals/port_arrays.h"
#include "parts/qualify/terminals/terminals.h"

namespace port_arrays {
namespace {

// The cast comes first because std::isdigit is undefined for a negative value other than EOF, and
// a char above 127 may be negative where char is signed.
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Numbers must fit in 32 bits, and letters in the six that 32 bits can count.
bool is_valid_start(const Field& field) {
  if (field.method == Method::kNumbers) {
    // The digit test runs first, so a sign, a space or a decimal point is refused before the text
    // is read: "-5" and "1.5" stop here, while "12" goes on to read_terminal_number, whose answer
    // then decides.
    return std::ranges::all_of(field.start, is_digit) && read_terminal_number(field.start);
  }
  return rt_port_array_letters_to_number(field.start).has_value();
}

std::optional<Failure> check_start(const Field& field, CheckedField which, const char* empty,
                                   const char* not_number, const char* not_letters) {
  // Emptiness has to be tested before validity, because std::ranges::all_of is true for an empty
  // text and the user would otherwise not get the message for a missing start.
  if (field.start.empty()) return Failure{Step::kNamingPattern, which, empty};
  if (is_valid_start(field)) return std::nullopt;
  const char* message = field.method == Method::kNumbers ? not_number : not_letters;
  return Failure{Step::kNamingPattern, which, message};
}

// There is no default label, so a compiler that warns about unhandled enumerators can point out
// one added later. Until it has a case, such a value leaves the switch and is stored as kNumbers.
NamingMethod method_of(Method method) {
  switch (method) {
    case Method::kUpperLetters:
      return NamingMethod::kUpperLetters;
    case Method::kLowerLetters:
      return NamingMethod::kLowerLetters;
    case Method::kNumbers:
      break;
  }
  return NamingMethod::kNumbers;
}

Method method_of(NamingMethod method) {
  switch (method) {
    case NamingMethod::kLowerLetters:
      return Method::kLowerLetters;
    case NamingMethod::kUpperLetters:
      return Method::kUpperLetters;
    case NamingMethod::kNumbers:
      break;
  }
  return Method::kNumbers;
}

// The braces fill the members by position, and the two structures differ in order: start comes
// first here, but third in the Field that the overload below returns. Several members are texts,
// so a swapped pair could still compile.
NamingField field_of(const Field& field) {
  return {field.start, field.prefix, field.suffix, method_of(field.method)};
}

Field field_of(const NamingField& field) {
  return {field.prefix, field.suffix, field.start, method_of(field.method)};
}

// The record has a single naming value for both array types, so just the choice that belongs to
// the current type is kept. With a circular type the rectangular choice is dropped, and the
// reverse.
TerminalNaming naming_of(const Settings& settings) {
  if (settings.type == ArrayType::kCircular) {
    return settings.circular == CircularNaming::kCounterclockwise
               ? TerminalNaming::kCounterclockwise
               : TerminalNaming::kClockwise;
  }
  switch (settings.rectangular) {
    case RectangularNaming::kWrapped:
      return TerminalNaming::kWrapped;
    case RectangularNaming::kColumnRow:
      return TerminalNaming::kColumnRow;
    case RectangularNaming::kAlongRowsOrColumns:
      break;
  }
  return TerminalNaming::kAlongRowsOrColumns;
}

NamingCorner corner_of(Corner corner) {
  switch (corner) {
    case Corner::kTopRight:
      return NamingCorner::kTopRight;
    case Corner::kBottomLeft:
      return NamingCorner::kBottomLeft;
    case Corner::kBottomRight:
      return NamingCorner::kBottomRight;
    case Corner::kTopLeft:
      break;
  }
  return NamingCorner::kTopLeft;
}

Corner corner_of(NamingCorner corner) {
  switch (corner) {
    case NamingCorner::kTopRight:
      return Corner::kTopRight;
    case NamingCorner::kBottomLeft:
      return Corner::kBottomLeft;
    case NamingCorner::kBottomRight:
      return Corner::kBottomRight;
    case NamingCorner::kTopLeft:
      break;
  }
  return Corner::kTopLeft;
}

}  // namespace

// Returns nothing when the settings are valid, so callers negate the result. The checks follow the
// order of the steps, and the first failure found is the one reported.
std::optional<Failure> rt_port_array_validate(const Settings& settings) {
  if (settings.arrays.empty()) {
    return Failure{Step::kSelectArrays, CheckedField::kNone,
                   "At least one instance array must be selected."};
  }
  // The list runs parallel to the arrays, and a null tag marks an array whose position is still to
  // be picked.
  if (std::ranges::find(settings.initial_positions, kNullTag) != settings.initial_positions.end()) {
    return Failure{Step::kInitialPositions, CheckedField::kNone,
                   "An initial port position for each instance array must be defined."};
  }
  const bool is_circular = settings.type == ArrayType::kCircular;
  std::optional<Failure> failure =
      is_circular
          ? check_start(settings.row, CheckedField::kRowStart, "Must specify a start.",
                        "Start must be a number.", "Start must consist of letters.")
          : check_start(settings.row, CheckedField::kRowStart, "Must specify a row start.",
                        "Row start must be a number.", "Row start must consist of letters.");
  // A column start counts only for column/row naming of a rectangular array. With wrapped naming,
  // for example, an empty column start passes, since the return here comes before its check.
  if (failure || is_circular || settings.rectangular != RectangularNaming::kColumnRow) {
    return failure;
  }
  return check_start(settings.column, CheckedField::kColumnStart, "Must specify a column start.",
                     "Column start must be a number.", "Column start must consist of letters.");
}

// Corner, direction and both fields are copied whatever the naming is, so values that the current
// pattern does not use are still handed over. The designated initialisers must stay in the order
// in which the structure declares its members.
ROUTE_term_port_array_info_t info_of(const Settings& settings) {
  return {
      .arrays = settings.arrays,
      .initial_positions = settings.initial_positions,
      .start_instances = settings.start_instances,
      .naming = naming_of(settings),
      .corner = corner_of(settings.corner),
      .direction = settings.direction == Direction::kVertical ? NamingDirection::kVertical
                                                              : NamingDirection::kHorizontal,
      .column = field_of(settings.column),
      .row = field_of(settings.row),
      .multi_port = settings.multi_port,
      .reuses_suppressed_names = settings.reuses_suppressed_names,
  };
}

// The record is taken by value, so the erasing below changes a local copy and not the caller's.
Settings settings_of(ROUTE_term_port_array_info_t info) {
  // Arrays that were deleted since.
  for (std::size_t k = info.arrays.size(); k-- > 0;) {
    // Walking from the end keeps the indices still to be visited valid: for {a, null, b, null}, k
    // = 3 is erased, k = 2 kept, k = 1 erased and k = 0 kept, which leaves {a, b}.
    if (info.arrays[k] != kNullTag) continue;
    info.arrays.erase(info.arrays.begin() + static_cast<std::ptrdiff_t>(k));
    // The same index goes from all three lists, because a row number stands for one array together
    // with its position and its start instance.
    info.initial_positions.erase(info.initial_positions.begin() + static_cast<std::ptrdiff_t>(k));
    info.start_instances.erase(info.start_instances.begin() + static_cast<std::ptrdiff_t>(k));
  }
  // The first array alone decides the type. With no array left, or no layout for the first, the
  // type is rectangular whatever naming the record holds.
  const auto first = info.arrays.empty() ? std::nullopt : FEAT_ask_array_layout(info.arrays[0]);
  const bool is_rectangular_array = !first || is_rectangular(first->kind);
  // Stays at this value for the circular namings too, as the record does not say which rectangular
  // naming was chosen before.
  RectangularNaming rectangular = RectangularNaming::kAlongRowsOrColumns;
  if (info.naming == TerminalNaming::kWrapped) rectangular = RectangularNaming::kWrapped;
  if (info.naming == TerminalNaming::kColumnRow) rectangular = RectangularNaming::kColumnRow;
  return {
      .type = is_rectangular_array ? ArrayType::kRectangular : ArrayType::kCircular,
      .rectangular = rectangular,
      .corner = corner_of(info.corner),
      .direction = info.direction == NamingDirection::kHorizontal ? Direction::kHorizontal
                                                                  : Direction::kVertical,
      .circular = info.naming == TerminalNaming::kCounterclockwise
                      ? CircularNaming::kCounterclockwise
                      : CircularNaming::kClockwise,
      .reuses_suppressed_names = info.reuses_suppressed_names,
      .row = field_of(info.row),
      .column = field_of(info.column),
      .arrays = info.arrays,
      .initial_positions = info.initial_positions,
      .start_instances = info.start_instances,
      .multi_port = info.multi_port,
  };
}

}  // namespace port_arrays
