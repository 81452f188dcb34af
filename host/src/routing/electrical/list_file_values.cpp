// The values of a comma-delimited line, quoted where a value would not read back alone.
#include <algorithm>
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

// A value runs to the next comma; one that starts with a quote runs to the quote that closes it,
// in which two quotes stand for one. Outside quotes, a quote within a value is itself.
std::optional<std::vector<std::string>> RLIST_split_delimited(std::string_view line) {
  std::vector<std::string> values;
  values.reserve(static_cast<std::size_t>(std::ranges::count(line, kComma)) + 1);
  values.emplace_back();
  bool in_quotes = false;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t special =
        std::min(line.find_first_of(in_quotes ? "\"" : ",\"", at), line.size());
    values.back().append(line.substr(at, special - at));
    if (special == line.size()) break;
    at = special + 1;
    if (in_quotes) {
      if (at < line.size() && line[at] == kQuote) {
        values.back() += kQuote;
        ++at;
      } else {
        in_quotes = false;
      }
    } else if (line[special] == kComma) {
      values.emplace_back();
    } else if (values.back().empty()) {
      in_quotes = true;
    } else {
      values.back() += kQuote;
    }
  }
  if (in_quotes) return std::nullopt;
  return values;
}
