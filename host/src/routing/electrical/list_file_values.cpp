// The values of a comma-delimited line, quoted where a value would not read back alone.
#include <cctype>

#include "host/routing/electrical/list_files.h"

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';

bool needs_quotes(const std::string& value) {
  if (value.empty()) return false;
  const auto is_blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  return value.find_first_of(",\"") != std::string::npos || is_blank(value.front()) ||
         is_blank(value.back());
}

std::string quoted(const std::string& value) {
  std::string text{kQuote};
  for (const char c : value) {
    if (c == kQuote) text += kQuote;
    text += c;
  }
  return text + kQuote;
}

}  // namespace

std::string RLIST_join_delimited(const std::vector<std::string>& values) {
  std::string line;
  for (std::size_t at = 0; at < values.size(); ++at) {
    if (at > 0) line += kComma;
    line += needs_quotes(values[at]) ? quoted(values[at]) : values[at];
  }
  return line;
}

std::optional<std::vector<std::string>> RLIST_split_delimited(std::string_view line) {
  std::vector<std::string> values{std::string{}};
  bool in_quotes = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (in_quotes) {
      if (c != kQuote) {
        values.back() += c;
      } else if (at + 1 < line.size() && line[at + 1] == kQuote) {
        values.back() += kQuote;
        ++at;
      } else {
        in_quotes = false;
      }
    } else if (c == kComma) {
      values.emplace_back();
    } else if (c == kQuote && values.back().empty()) {
      in_quotes = true;
    } else {
      values.back() += c;
    }
  }
  if (in_quotes) return std::nullopt;
  return values;
}
