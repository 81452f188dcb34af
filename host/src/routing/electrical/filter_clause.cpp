// Route-list filter clauses, parsed by recursive descent into a tree that is then evaluated.
//
//   or      := and { "||" and }
//   and     := unary { "&&" unary }
//   unary   := "!" unary | "(" or ")" | field ("==" | "!=") value
//   value   := "text" | word
#include "routing/electrical/filter_clause.h"

#include <algorithm>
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

using Node = Clause::Node;

class Parser {
 public:
  explicit Parser(std::string_view text) : text_{text} {}

  Node parse() {
    Node root = disjunction();
    skip_blanks();
    if (at_ < text_.size()) fail();
    return root;
  }

 private:
  Node joined_by(std::string_view token, Node::Kind kind, Node (Parser::*operand)()) {
    Node first = (this->*operand)();
    if (!peek(token)) return first;
    Node joined{.kind = kind};
    joined.operands.push_back(std::move(first));
    while (take(token)) joined.operands.push_back((this->*operand)());
    return joined;
  }

  Node disjunction() { return joined_by("||", Node::Kind::kOr, &Parser::conjunction); }
  Node conjunction() { return joined_by("&&", Node::Kind::kAnd, &Parser::unary); }

  Node unary() {
    if (take("!")) {
      Node negation{.kind = Node::Kind::kNot};
      negation.operands.push_back(unary());
      return negation;
    }
    if (take("(")) {
      Node inner = disjunction();
      if (!take(")")) fail();
      return inner;
    }
    return comparison();
  }

  Node comparison() {
    Node node;
    node.field = word();
    const bool equal = take("==");
    if (!equal && !take("!=")) fail();
    node.kind = equal ? Node::Kind::kEquals : Node::Kind::kDiffers;
    skip_blanks();
    node.quoted = at_ < text_.size() && text_[at_] == '"';
    node.value = node.quoted ? quoted_text() : word();
    return node;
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

  bool peek(std::string_view token) {
    skip_blanks();
    return text_.substr(at_).starts_with(token);
  }

  bool take(std::string_view token) {
    if (!peek(token)) return false;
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
  std::size_t at_ = 0;
};

bool evaluate(const Node& node, const FieldValue& value_of) {
  switch (node.kind) {
    case Node::Kind::kOr:
      return std::ranges::any_of(node.operands,
                                 [&](const Node& operand) { return evaluate(operand, value_of); });
    case Node::Kind::kAnd:
      return std::ranges::all_of(node.operands,
                                 [&](const Node& operand) { return evaluate(operand, value_of); });
    case Node::Kind::kNot:
      return !evaluate(node.operands.front(), value_of);
    case Node::Kind::kEquals:
    case Node::Kind::kDiffers:
      break;
  }
  const bool equal = are_equal(value_of(node.field), node.value, node.quoted);
  return equal == (node.kind == Node::Kind::kEquals);
}

}  // namespace

Clause::Clause(std::string_view text) : root_{std::make_shared<const Node>(Parser{text}.parse())} {}

bool Clause::passes(const FieldValue& value_of) const { return evaluate(*root_, value_of); }

}  // namespace host::electrical
