// How the journal spells a call: Operation(argument, argument), with the geometry's values too.
#pragma once

#include <string>

#include "geometry/facets.h"
#include "system/call_text.h"

// A position or direction as (1, 0, 2.5). It lies beside Vec3, where a call's spelling looks for
// it.
inline std::string argument_text(const Vec3& v) { return host::text_of(v); }

namespace host {

inline std::string argument_text(Sense sense) {
  return sense == Sense::kForward ? "forward" : "reversed";
}

}  // namespace host
