// What the terminal dialogs share.
#pragma once

#include <string>
#include <string_view>

#include "parts/qualify/editors.h"

// A placed terminal is listed with this mark after its name.
inline constexpr char kPlacedMark = '*';

// The name of a listed terminal: the entry up to its last mark.
inline std::string route_port_strip_placed_mark(std::string_view entry) {
  return std::string{entry.substr(0, entry.rfind(kPlacedMark))};
}

// Adds virtual terminals to the multi-port, named in a sequence that the user describes.
void route_sequential_name_dialog(Tag multi_port);
