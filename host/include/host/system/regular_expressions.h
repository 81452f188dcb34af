// Regular expressions of the host, in the extended syntax. A match covers the whole text.
#pragma once

#include <memory>
#include <string_view>

class CompiledPattern;

/// Null for a pattern that does not compile.
std::shared_ptr<const CompiledPattern> REXP_compile(std::string_view pattern, bool ignore_case);
/// Whether the pattern matches all of the text, letters in either case.
bool REXP_match_i(const CompiledPattern& pattern, std::string_view text);
