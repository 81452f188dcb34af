// How a call is spelt in the journal and in the recorded calls: Operation(argument, argument).
// The later areas spell their own values with an argument_text of their own, found beside the
// value's type.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/system/objects.h"
#include "host/system/text.h"
#include "system/observation.h"

namespace host {

inline std::string argument_text(Tag object) { return om::label(object); }
inline std::string argument_text(const Tags& objects) { return labels_of(objects); }
inline std::string argument_text(int number) { return std::to_string(number); }
inline std::string argument_text(double number) { return text_of(number); }
inline std::string argument_text(bool flag) { return flag ? "true" : "false"; }
inline std::string argument_text(std::string_view text) { return in_quotes(text); }

// An enum without a spelling of its own is spelt as its number.
template <class Enum>
requires std::is_enum_v<Enum> std::string argument_text(Enum value) {
  return formatted("%d", value);
}

template <class... Arguments>
std::string call_text(std::string_view operation, const Arguments&... arguments) {
  const std::vector<std::string> texts{argument_text(arguments)...};
  return formatted("%s(%s)", operation, joined(texts, ", "));
}

// A call as the journal notes it, spelt out only when the journal keeps it. It refers to the
// arguments, so it lives no longer than the statement that makes it.
template <class... Arguments>
struct JournalCall {
  std::string_view operation;
  std::tuple<const Arguments&...> arguments;

  std::string text() const {
    return std::apply([&](const auto&... each) { return call_text(operation, each...); },
                      arguments);
  }
};

template <class... Arguments>
JournalCall<Arguments...> journal_call(std::string_view operation, const Arguments&... arguments) {
  return {operation, std::tuple<const Arguments&...>{arguments...}};
}

// A call whose line `spell` makes in a form of its own, only when the journal keeps it.
template <class Spell>
struct SpeltCall {
  std::string_view operation;
  Spell spell;

  std::string text() const { return spell(); }
};

template <class Spell>
SpeltCall<Spell> spelt_call(std::string_view operation, Spell spell) {
  return {operation, std::move(spell)};
}

}  // namespace host
