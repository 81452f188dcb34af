// The plug-ins "ROUTE_RUN_POSITIONS" and "ROUTE_SPOOL_POSITIONS", which number objects in a
// sequence that the user has chosen.
#pragma once

#include <functional>
#include <span>
#include <string>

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
