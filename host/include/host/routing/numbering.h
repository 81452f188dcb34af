// The plug-ins "ROUTE_RUN_POSITIONS" and "ROUTE_SPOOL_POSITIONS", which number objects in a
// sequence that the user has chosen.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "host/system/tag.h"

enum class SequenceMethod { kNumbers = 0, kUpperCase = 1, kLowerCase = 2 };

struct Sequence {
  std::string prefix;
  std::string suffix;
  SequenceMethod method = SequenceMethod::kNumbers;
  int digits = 3;
  int increment = 1;
  int start_value = 1;  // the next number
};

// It may advance the start value and the first letter.
using UI_ROUTE_position_numbering_fn = std::function<void(
    std::span<const Tag> objects, const Sequence& sequence, int& start_value, char& first_letter)>;

// The numbering plug-in of that name, resolved through the function table; empty when there is
// none. The routing model's own two write each object, in the order given, the identifier of the
// sequence as text: "ROUTE_RUN_POSITIONS" as RUN_POSITION_ followed by the id of the object's run
// (Run Position for a run without one), and "ROUTE_SPOOL_POSITIONS" as SPOOL_POSITION. Each
// advances the start value by the increment, or the first letter by one, for every object; the
// letters run from Z to A again.
UI_ROUTE_position_numbering_fn ROUTE_resolve_numbering_plugin(std::string_view name);
