// What the verbs that build objects in the work part have in common.
#pragma once

#include "console/verbs.h"
#include "geometry/facets.h"
#include "host/part/context.h"

namespace console {

inline Tag work_part() {
  const Tag part = CONTEXT_ask_work_part();
  if (part == kNullTag) throw host::Refusal{"there is no work part"};
  return part;
}

inline Vec3 vec3(Words& words) { return host::to_vec3(words.position()); }

// A verb's action that makes an object in the work part and takes "as NICKNAME".
inline auto maker(Tag (*make)(Tag part, Words& words)) {
  return [make](Words& words) { words.name_if_asked(make(work_part(), words)); };
}

}  // namespace console
