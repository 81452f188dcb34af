// Tells the user what is wrong with an expression that they typed.
#pragma once

#include <string_view>

#include "host/system/tag.h"

// `text` is not valid in `part`.
void EXP_display_error(Tag part, std::string_view text);
