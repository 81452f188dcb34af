// The evaluation of route-list filter clauses, by recursive descent.
//
//   or      := and { "||" and }
//   and     := unary { "&&" unary }
//   unary   := "!" unary | "(" or ")" | field ("==" | "!=") value
//   value   := "text" | word
#include "routing/electrical/filter_clause.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "host/system/errors.h"
#include "host/system/text.h"

namespace host::electrical {
namespace {

std::optional<double> number_in(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

// Quoted values compare as texts; two numbers compare as numbers, so that 10 equals 10.0.
bool are_equal(const std::string& field, const std::string& value, bool quoted) {
  if (!quoted) {
    const auto first = number_in(field.empty() ? "0" : field);
    const auto second = number_in(value);
    if (first && second) return *first == *second;
  }
  return field == value;
}

class Parser {
 public:
  Parser(std::string_view text, const FieldValue& value_of) : text_{text}, value_of_{value_of} {}

  bool evaluate() {
    const bool result = disjunction();
    skip_blanks();
    if (at_ < text_.size()) fail();
    return result;
  }

 private:
  bool disjunction() {
    bool result = conjunction();
    while (take("||")) result = conjunction() || result;
    return result;
  }

  bool conjunction() {
    bool result = unary();
    while (take("&&")) result = unary() && result;
    return result;
  }

  bool unary() {
    if (take("!")) return !unary();
    if (take("(")) {
      const bool result = disjunction();
      if (!take(")")) fail();
      return result;
    }
    return comparison();
  }

  bool comparison() {
    const std::string field = word();
    const bool equal = take("==");
    if (!equal && !take("!=")) fail();
    skip_blanks();
    const bool quoted = at_ < text_.size() && text_[at_] == '"';
    const std::string value = quoted ? quoted_text() : word();
    return are_equal(value_of_(field), value, quoted) == equal;
  }

  std::string word() {
    skip_blanks();
    const std::size_t start = at_;
    while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_])) &&
           std::string_view{"()!=&|\""}.find(text_[at_]) == std::string_view::npos) {
      ++at_;
    }
    if (at_ == start) fail();
    return std::string{text_.substr(start, at_ - start)};
  }

  std::string quoted_text() {
    const std::size_t close = text_.find('"', at_ + 1);
    if (close == std::string_view::npos) fail();
    std::string text{text_.substr(at_ + 1, close - at_ - 1)};
    at_ = close + 1;
    return text;
  }

  bool take(std::string_view token) {
    skip_blanks();
    if (!text_.substr(at_).starts_with(token)) return false;
    if (token == "!" && text_.substr(at_).starts_with("!=")) return false;
    at_ += token.size();
    return true;
  }

  void skip_blanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }

  [[noreturn]] void fail() const {
    ERROR_raise(ErrorCode::kRouteInvalidFilter,
                formatted("The filter \"%s\" is not well formed at %d", text_, int(at_)));
  }

  std::string_view text_;
  const FieldValue& value_of_;
  std::size_t at_ = 0;
};

}  // namespace

bool clause_passes(std::string_view clause, const FieldValue& value_of) {
  return Parser{clause, value_of}.evaluate();
}

}  // namespace host::electrical
