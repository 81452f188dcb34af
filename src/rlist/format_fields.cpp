// Numbering and moving the fields of a display format.
#include "rlist/format_fields.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

// What a value moved "out" becomes: one further from zero.
int moved_out(int value, int by = 1) { return value < 0 ? value - by : value + by; }

// Which value of a field a change makes room in.
enum class Value { kColumnOrder, kSortRank };

int& value_of(RLIST_fmt_fld& field, Value value) {
  return value == Value::kColumnOrder ? field.order : field.sort;
}

// Gives the fields (all, or those not 0) the ranks 1, 2, ... in order of magnitude, keeping the
// fields' own order on ties and each value's sign.
void rank_densely(RLIST_fmt_flds& fields, Value value, bool skip_zero) {
  std::vector<std::size_t> ranked;
  for (std::size_t at = 0; at < fields.size(); ++at) {
    if (!skip_zero || value_of(fields[at], value) != 0) ranked.push_back(at);
  }
  std::ranges::stable_sort(ranked, {},
                           [&](std::size_t at) { return std::abs(value_of(fields[at], value)); });
  for (std::size_t rank = 0; rank < ranked.size(); ++rank) {
    int& number = value_of(fields[ranked[rank]], value);
    number = number < 0 ? -static_cast<int>(rank + 1) : static_cast<int>(rank + 1);
  }
}

// Moves the others out of the way of one field's change from `old_value` to `requested`, and
// answers the value that the field itself takes before the fields are numbered again.
int make_room(RLIST_fmt_flds& fields, std::size_t at, Value value, int old_value, int requested) {
  const int magnitude = std::abs(requested);
  const int old_magnitude = std::abs(old_value);
  const auto count = static_cast<int>(fields.size());
  const auto move_others_if = [&](auto condition) {
    for (std::size_t other = 0; other < fields.size(); ++other) {
      int& number = value_of(fields[other], value);
      if (other != at && number != 0 && condition(std::abs(number))) number = moved_out(number);
    }
  };
  if (requested == 0) return requested;
  if (magnitude == 1) {
    move_others_if([](int) { return true; });
    return requested;
  }
  if (magnitude >= count) return moved_out(requested, 3);
  if (old_magnitude < magnitude) {
    if (value == Value::kColumnOrder || old_value != 0) {
      move_others_if([&](int other) { return other > magnitude; });
    } else {
      move_others_if([&](int other) { return other >= magnitude; });
    }
    return old_value != 0 ? moved_out(requested) : requested;
  }
  if (magnitude < old_magnitude) move_others_if([&](int other) { return other >= magnitude; });
  return requested;
}

}  // namespace

void renumber_fields(RLIST_fmt_flds& fields) {
  rank_densely(fields, Value::kColumnOrder, false);
  rank_densely(fields, Value::kSortRank, true);
}

std::vector<std::size_t> fields_in_column_order(const RLIST_fmt_flds& fields) {
  std::vector<std::size_t> order(fields.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](std::size_t at) { return fields[at].order; });
  return order;
}

void insert_field(RLIST_fmt_flds& fields, const RLIST_fmt_fld& field) {
  for (RLIST_fmt_fld& other : fields) {
    if (other.order >= field.order) ++other.order;
    if (field.sort != 0 && other.sort != 0 && std::abs(other.sort) >= std::abs(field.sort)) {
      other.sort = moved_out(other.sort);
    }
  }
  fields.push_back(field);
}

void replace_field(RLIST_fmt_flds& fields, std::size_t at, const RLIST_fmt_fld& values) {
  const int order = make_room(fields, at, Value::kColumnOrder, fields[at].order, values.order);
  const int sort = make_room(fields, at, Value::kSortRank, fields[at].sort, values.sort);
  RLIST_fmt_fld& field = fields[at];
  field.title = values.title;
  field.order = order;
  field.width = values.width;
  field.sort = sort;
}

void remove_field(RLIST_fmt_flds& fields, std::size_t at) {
  const int order = fields[at].order;
  fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(at));
  for (RLIST_fmt_fld& other : fields) {
    if (other.order > order) --other.order;
  }
}

std::optional<std::size_t> find_field(const RLIST_fmt_flds& fields, const std::string& name) {
  const auto found = std::ranges::find(fields, name, &RLIST_fmt_fld::name);
  if (found == fields.end()) return std::nullopt;
  return static_cast<std::size_t>(found - fields.begin());
}
