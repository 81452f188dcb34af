// Regular expressions, by the standard library's extended syntax.
#include "host/system/regular_expressions.h"

#include <regex>
#include <string>

class CompiledPattern {
 public:
  std::regex expression;
};

std::shared_ptr<const CompiledPattern> REXP_compile(std::string_view pattern, bool ignore_case) {
  auto flags = std::regex::extended;
  if (ignore_case) flags |= std::regex::icase;
  try {
    return std::make_shared<const CompiledPattern>(
        CompiledPattern{std::regex{std::string{pattern}, flags}});
  } catch (const std::regex_error&) {
    return nullptr;
  }
}

bool REXP_match_i(const CompiledPattern& pattern, std::string_view text) {
  return std::regex_match(text.begin(), text.end(), pattern.expression);
}
