// Class selection of the work part's curves.
#pragma once

#include <optional>
#include <string_view>

#include "host/system/tag.h"

// Starts with `preselected`, and leaves nothing highlighted. Nothing unless the user confirms.
std::optional<Tags> select_curves(std::string_view cue, std::string_view title,
                                  const Tags& preselected);
