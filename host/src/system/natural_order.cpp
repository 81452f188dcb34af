// Comparing names whose digits count as numbers, however long those are.
#include "host/system/natural_order.h"

#include <cctype>

namespace {

bool starts_with_digit(std::string_view text) {
  return std::isdigit(static_cast<unsigned char>(text.front())) != 0;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// Takes the digits off the front of `text`, and answers them without leading zeros. A sort
/// compares each name many times, so the digits are found by a plain walk.
std::string_view take_number(std::string_view& text) {
  std::size_t end = 0;
  while (end < text.size() && is_digit(text[end])) ++end;
  std::size_t start = 0;
  while (start < end && text[start] == '0') ++start;
  const std::string_view digits = text.substr(start, end - start);
  text.remove_prefix(end);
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
