// The preview images that part files carry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The name under which an image item shows the picture; nothing when it cannot be read.
std::optional<std::string> UI_PREV_read_preview_image(std::string_view file,
                                                      std::string_view stream);
