// The naming walk over the instances of feature arrays, and the names it gives.
#include "parts/qualify/terminals/array_naming.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "parts/qualify/terminals/letter_sequences.h"

namespace {

// Turns each array into a walk, a list of its instances in naming order, and gives a name to those
// that are not suppressed. rt_port_array_names chooses the circular or the rectangular walk and
// then names in one of two ways. Sequential naming draws one running count from the row field
// across all the arrays; Column/Row works out each name from the instance's position. FieldValues
// turns such a count or position into prefix, value and suffix, and keeps the letters it has
// already worked out.
struct Instance {
  int i = 0;
  int j = 0;
};

bool is_left(StartingCorner corner) {
  return corner == StartingCorner::kTopLeft || corner == StartingCorner::kBottomLeft;
}

bool is_bottom(StartingCorner corner) {
  return corner == StartingCorner::kBottomLeft || corner == StartingCorner::kBottomRight;
}

// One line of instances after another from the starting corner; Wrapped turns round at the end
// of each line. Column/Row goes column by column, since the order does not change its names.
std::vector<Instance> rectangular_walk(const ArrayNaming& naming, const ArrayLayout& array) {
  const bool is_vertical = naming.direction == StartingDirection::kVertical ||
                           naming.rectangular == RectangularNaming::kColumnRow;
  // Columns count from the left and rows from the bottom, so a walk from the right or from the top
  // starts at the last index and steps down.
  const int column_step = is_left(naming.corner) ? 1 : -1;
  const int row_step = is_bottom(naming.corner) ? 1 : -1;
  const int first_column = column_step > 0 ? 0 : array.n - 1;
  const int first_row = row_step > 0 ? 0 : array.m - 1;

  const int primary_count = is_vertical ? array.m : array.n;
  const int secondary_count = is_vertical ? array.n : array.m;
  std::vector<Instance> walk;
  for (int line = 0; line < secondary_count; ++line) {
    // Every second line is walked backwards. With 3 columns and 2 rows, horizontally from the
    // bottom left, the order is (0,0), (1,0), (2,0), (2,1), (1,1), (0,1).
    const bool is_reversed = naming.rectangular == RectangularNaming::kWrapped && line % 2 == 1;
    for (int place = 0; place < primary_count; ++place) {
      const int along = is_reversed ? primary_count - 1 - place : place;
      const int column = first_column + column_step * (is_vertical ? line : along);
      const int row = first_row + row_step * (is_vertical ? along : line);
      walk.push_back({column, row});
    }
  }
  return walk;
}

std::vector<Instance> circular_walk(const ArrayNaming& naming, const ArrayLayout& array) {
  // Instance numbers rise counterclockwise. With four instances and a start at 0, clockwise gives
  // 0, 3, 2, 1.
  const int step = naming.circular == CircularNaming::kCounterclockwise ? 1 : -1;
  std::vector<Instance> walk;
  // An empty array has to leave here, because the remainders below would divide by zero.
  if (array.n < 1) return walk;
  // In C++ the remainder of a negative number is not positive, so n is added before the second
  // one. A start of -1 among 6 instances becomes 5, and a start of 7 becomes 1.
  const int start = ((array.start_instance % array.n) + array.n) % array.n;
  for (int i = start, visited = 0; visited < array.n; ++visited) {
    walk.push_back({i, 0});
    i = ((i + step) % array.n + array.n) % array.n;
  }
  return walk;
}

// The values of one naming field, counted from its start.
class FieldValues {
 public:
  explicit FieldValues(const NamingField& field) : field_{field} {
    if (field.method != NamingMethod::kNumbers) return;
    const char* end = field.start.data() + field.start.size();
    // The result is not checked: text that does not begin with a number leaves the start at 0.
    // Leading zeros are lost, so "007" counts on from 7 as 7, 8, 9.
    std::from_chars(field.start.data(), end, first_number_);
  }

  // The value `offset` places after the start; nothing when the letters run out.
  std::optional<std::string> at(std::int64_t offset) {
    if (field_.method == NamingMethod::kNumbers) return std::to_string(first_number_ + offset);
    // Letters are advanced one step at a time from the last value kept, so a larger offset extends
    // the list and a smaller one is read from it. Offset 0 is the start as typed.
    while (std::ssize(letters_) <= offset) {
      if (letters_.empty()) {
        letters_.push_back(field_.start);
        continue;
      }
      const auto next = rt_port_array_advance_letters(letters_.back(), 1, letter_case());
      if (!next) return std::nullopt;
      letters_.push_back(*next);
    }
    return letters_[offset];
  }

  std::string name(std::int64_t offset) {
    // When the letters run out, the whole field is empty, prefix and suffix included. In
    // Column/Row naming the other field still gives its part of the name.
    const std::optional<std::string> value = at(offset);
    return value ? field_.prefix + *value + field_.suffix : std::string{};
  }

 private:
  LetterCase letter_case() const {
    return field_.method == NamingMethod::kUpperLetters ? LetterCase::kUpper : LetterCase::kLower;
  }

  // A reference, so the naming has to outlive this object.
  const NamingField& field_;
  std::int64_t first_number_ = 0;
  std::vector<std::string> letters_;  // by offset, as far as they were needed
};

// Circular arrays are named sequentially whatever the rectangular setting says.
bool names_sequentially(const ArrayNaming& naming) {
  return naming.type == ArrayType::kCircular || naming.rectangular != RectangularNaming::kColumnRow;
}

}  // namespace

std::vector<NamedInstance> rt_port_array_names(const ArrayNaming& naming,
                                               std::span<const ArrayLayout> arrays) {
  const bool is_sequential = names_sequentially(naming);
  const bool is_vertical = naming.direction == StartingDirection::kVertical;
  FieldValues rows{naming.row};
  FieldValues columns{naming.column};

  std::vector<NamedInstance> named;
  // Runs on from one array to the next: two arrays of four instances, starting at "1", get 1 to 4
  // and 5 to 8.
  std::int64_t next_value = 0;
  int rows_before = 0;
  int columns_before = 0;
  for (std::size_t index = 0; index < arrays.size(); ++index) {
    const ArrayLayout& array = arrays[index];
    const std::vector<Instance> walk = naming.type == ArrayType::kCircular
                                           ? circular_walk(naming, array)
                                           : rectangular_walk(naming, array);
    for (const auto [i, j] : walk) {
      if (array.is_suppressed(i, j)) {
        // A suppressed instance gets no name but may use one up. With the second of three
        // suppressed, the others are 1 and 3, or 1 and 2 when names are reused.
        if (is_sequential && !naming.reuses_suppressed_names) ++next_value;
        continue;
      }
      std::string name;
      if (is_sequential) {
        name = rows.name(next_value++);
      } else {
        // Rows and columns are counted from the starting corner: from the top, row 2 of 3 has
        // offset 0. Only the index along the starting direction runs on through the arrays. In
        // vertical direction, after an array of 3 rows, the next one starts at row offset 3 while
        // its columns begin at 0 again.
        const int row =
            (is_bottom(naming.corner) ? j : array.m - 1 - j) + (is_vertical ? rows_before : 0);
        const int column =
            (is_left(naming.corner) ? i : array.n - 1 - i) + (is_vertical ? 0 : columns_before);
        name = is_vertical ? rows.name(row) + columns.name(column)
                           : columns.name(column) + rows.name(row);
      }
      named.push_back({index, i, j, std::move(name)});
    }
    // Counts the full size, so suppressed instances hold their places for the arrays that follow.
    rows_before += array.m;
    columns_before += array.n;
  }
  return named;
}
