// Conditions on one characteristic: how they are read, and which values they admit.
#include "routing/site/filter.h"

#include <algorithm>

namespace host {
namespace {

// A condition such as "SIZE >= 20" is split once into a title, a value and a mask of accepted
// orders. To admit an entry, its value is ordered against the limit, and that one bit is looked up
// in the mask. The orders are separate bits so that an operator can accept two: >= is 4 | 2 = 6.
enum Order { kLess = 1, kEqual = 2, kGreater = 4 };

constexpr char kOperatorCharacters[] = "=!<>";
constexpr std::pair<std::string_view, int> kOperators[] = {
    {"=", kEqual},          {"!=", kLess | kGreater}, {"<", kLess},
    {"<=", kLess | kEqual}, {">", kGreater},          {">=", kGreater | kEqual}};

Order order_of(const CharxValue& value, const std::string& limit) {
  const std::optional<double> number = parse_real(limit);
  // Numbers are compared only if both sides are numeric. A string "10" against the limit 9 is
  // compared as text, and so comes out as less.
  if (number && value.GetType() != CharxType::kString) {
    if (ROUTE_CompareCharx(value, *number)) return kEqual;
    return value.GetReal() < *number ? kLess : kGreater;
  }
  if (equals_ignoring_case(value.GetString(), limit)) return kEqual;
  return LessIgnoringCase{}(value.GetString(), limit) ? kLess : kGreater;
}

}  // namespace

Filter::Filter(std::string expression) : expression_{std::move(expression)} {
  const std::string_view text = expression_;
  const std::size_t start = text.find_first_of(kOperatorCharacters);
  // Without an operator start is npos, and this search then gives npos too, so one test covers a
  // missing operator and a missing value.
  const std::size_t end = text.find_first_not_of(kOperatorCharacters, start);
  if (end == text.npos) return;

  title_ = trimmed(text.substr(0, start));
  value_ = trimmed(text.substr(end));
  if (title_.empty() || value_.empty()) return;
  for (const auto& [spelling, orders] : kOperators) {
    // The whole run of operator characters must match: "=<" fits no spelling, and the mask stays
    // 0.
    if (spelling == text.substr(start, end - start)) accepted_orders_ = orders;
  }
}

bool Filter::admits(const CharxMap& entry) const {
  if (!is_parsed()) return false;
  const CharxValue* value = ROUTE_FindByTitleInCharx(entry, title_);
  return !value || (order_of(*value, value_) & accepted_orders_) != 0;
}

}  // namespace host
