// Counting the characters of a text, which is UTF-8.
#pragma once

#include <algorithm>
#include <string_view>

inline int TEXT_count_characters(std::string_view text) {
  const auto starts_character = [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; };
  return static_cast<int>(std::ranges::count_if(text, starts_character));
}
