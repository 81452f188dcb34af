// Comparing names whose digits count as numbers, however long those are.
#include "host/system/natural_order.h"

#include <algorithm>
#include <cctype>

namespace {

bool starts_with_digit(std::string_view text) {
  return std::isdigit(static_cast<unsigned char>(text.front())) != 0;
}

/// Takes the digits off the front of `text`, and answers them without leading zeros.
std::string_view take_number(std::string_view& text) {
  std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(digits.size());
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  return digits;
}

}  // namespace

int KX_STRING_compare_num(std::string_view first, std::string_view second) {
  std::string_view a = first;
  std::string_view b = second;
  while (!a.empty() && !b.empty()) {
    if (starts_with_digit(a) && starts_with_digit(b)) {
      const std::string_view m = take_number(a);
      const std::string_view n = take_number(b);
      if (m.size() != n.size()) return m.size() < n.size() ? -1 : 1;
      if (m != n) return m.compare(n);
    } else if (a.front() == b.front()) {
      a.remove_prefix(1);
      b.remove_prefix(1);
    } else {
      break;
    }
  }
  return a != b ? a.compare(b) : first.compare(second);
}
