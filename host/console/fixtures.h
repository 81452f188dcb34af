// What the verbs that build objects in the work part have in common.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/verbs.h"
#include "geometry/facets.h"
#include "host/part/context.h"
#include "host/system/text.h"
#include "routing/model/route_object.h"

namespace console {

inline Tag work_part() {
  const Tag part = CONTEXT_ask_work_part();
  if (part == kNullTag) throw host::Refusal{"there is no work part"};
  return part;
}

inline Vec3 vec3(Words& words) { return host::to_vec3(words.position()); }

// Transcripts give positions to a few decimals, so what lies this near a position is taken to lie
// there.
inline constexpr double kReach = 0.01;

// Takes the next word if it is one of the spellings.
template <class Enum>
std::optional<Enum> accept(Words& words, host::Spellings<Enum> spellings) {
  const std::optional<Enum> value = host::value_for(spellings, words.peek());
  if (value) words.text();
  return value;
}

// The same for a word that must come: any other is a Mistake that lists the spellings.
template <class Enum>
Enum expect(Words& words, host::Spellings<Enum> spellings) {
  if (const std::optional<Enum> value = accept(words, spellings)) return *value;
  std::vector<std::string> known;
  for (const auto& spelling : spellings) known.emplace_back(spelling.word);
  throw host::Mistake{"expected one of: " + joined(known, ", ")};
}

// A verb's action that makes an object in the work part and takes "as NICKNAME".
inline auto maker(Tag (*make)(Tag part, Words& words)) {
  return [make](Words& words) { words.name_if_asked(make(work_part(), words)); };
}

// Runs a verb that builds a fixture. What the model cannot take, and so no user could make, is a
// Mistake, and all that the verb changed is taken back; an injected fault passes on, taken back.
// An object of the wrong kind or a value out of range also shows the verb's usage.
void build_fixture(const std::function<void()>& build);

template <class Perform>
auto fixture(Perform perform) {
  return [perform](Words& words) { build_fixture([&] { perform(words); }); };
}

}  // namespace console
