// Building the comparisons of filter clauses, joining them and checking that a clause is well
// formed before the routing model is given it.
#include "rlist/filter_clauses.h"

#include <cctype>
#include <optional>

#include "host/routing/electrical/configuration.h"
#include "host/ui/messages.h"

namespace {

constexpr char kTitle[] = "Import Filter";

bool is_blank(char character) { return std::isspace(static_cast<unsigned char>(character)) != 0; }

// The clause without its quoted values, which each leave their quotation marks behind; nothing
// when a value does not end.
std::optional<std::string> without_values(std::string_view clause) {
  std::string kept;
  bool in_value = false;
  for (const char character : clause) {
    if (character == '"') {
      in_value = !in_value;
      kept += character;
    } else if (!in_value) {
      kept += character;
    }
  }
  if (in_value) return std::nullopt;
  return kept;
}

// The next character that is not a blank at or after `at`, or 0 at the end.
char next_non_blank(std::string_view text, std::size_t at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  return at < text.size() ? text[at] : '\0';
}

bool parentheses_balance(std::string_view text) {
  int depth = 0;
  for (const char character : text) {
    if (character == '(') ++depth;
    if (character == ')') --depth;
  }
  return depth == 0;
}

bool follows_rightly(std::string_view text, std::size_t at) {
  const char character = text[at];
  if (character == '(') {
    const char next = next_non_blank(text, at + 1);
    return next != '&' && next != '|' && next != ')';
  }
  if (character == ')') {
    const char next = next_non_blank(text, at + 1);
    return next == '\0' || next == '!' || next == '&' || next == ')' || next == '|';
  }
  return true;
}

// "&" and "|" come in pairs, and no third follows a pair.
bool operators_doubled(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char character = text[at];
    if (character != '&' && character != '|') continue;
    if (at + 1 >= text.size() || text[at + 1] != character) return false;
    const char next = next_non_blank(text, at + 2);
    if (next == '&' || next == '|') return false;
    ++at;
  }
  return true;
}

bool begins_and_ends_rightly(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\n\r");
  const auto last = text.find_last_not_of(" \t\n\r");
  if (first == text.npos) return false;
  const char begin = text[first];
  if (begin == '&' || begin == '|') return false;
  if (begin == '!' && (first + 1 >= text.size() || text[first + 1] != '(')) return false;
  const char end = text[last];
  return end != '!' && end != '&' && end != '=' && end != '|';
}

}  // namespace

void UI_RLIST_build_field_clause(const std::string& field, FieldComparison comparison,
                                 const std::string& value, std::string& clause) {
  const bool is_text = RLIST_ask_field_type(field) == RlistFieldType::kString;
  std::string shown = value;
  if (comparison == FieldComparison::kIsDefined) shown = is_text ? "" : "0";
  if (is_text) shown = "\"" + shown + "\"";
  const char* operation = comparison == FieldComparison::kEquals ? " == " : " != ";
  if (!clause.empty() && !is_blank(clause.back())) clause += ' ';
  clause += "( " + field + operation + shown + " )";
}

ClauseFault find_clause_fault(std::string_view clause) {
  if (clause.find_first_not_of(" \t\n\r") == clause.npos) return ClauseFault::kEmpty;
  const std::optional<std::string> text = without_values(clause);
  if (!parentheses_balance(text ? *text : clause)) return ClauseFault::kNotValid;
  if (!text) return ClauseFault::kStringNotEnded;
  for (std::size_t at = 0; at < text->size(); ++at) {
    if (!follows_rightly(*text, at)) return ClauseFault::kNotValid;
  }
  if (!operators_doubled(*text) || !begins_and_ends_rightly(*text)) return ClauseFault::kNotValid;
  return ClauseFault::kNone;
}

bool UI_RLIST_check_filter_clause(const std::string& clause) {
  switch (find_clause_fault(clause)) {
    case ClauseFault::kNone:
      return true;
    case ClauseFault::kEmpty:
      mtErrorDialog(kTitle, "The filter file has a clause that is empty.");
      return false;
    case ClauseFault::kNotValid:
      mtErrorDialog(kTitle, {"The filter file has a clause that is not valid:", clause});
      return false;
    case ClauseFault::kStringNotEnded:
      mtErrorDialog(kTitle,
                    {"The filter file has a clause with a string that does not end:", clause});
      return false;
  }
  return false;
}

std::string with_operator(std::string_view clause, ClauseOperator joining) {
  if (clause.empty()) return std::string{clause};
  constexpr std::string_view kOperators[] = {" &&", " ||", " !"};
  std::string_view kept = clause;
  const auto drop_trailing_blanks = [&] {
    while (!kept.empty() && is_blank(kept.back())) kept.remove_suffix(1);
  };
  drop_trailing_blanks();
  for (const std::string_view ending : {"&&", "||", "&", "|", "!"}) {
    if (!kept.ends_with(ending)) continue;
    kept.remove_suffix(ending.size());
    drop_trailing_blanks();
    break;
  }
  const std::string_view appended = kOperators[static_cast<int>(joining)];
  if (kept.empty()) return std::string{appended.substr(1)};
  return std::string{kept} + std::string{appended};
}
