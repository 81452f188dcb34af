// What the terminal dialogs share.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/point_tool.h"
#include "parts/qualify/editors.h"

// A placed terminal is listed with this mark after its name.
inline constexpr char kPlacedMark = '*';

// The point methods by which the user places a terminal.
inline std::vector<PointMethod> terminal_point_methods() {
  using enum PointMethod;
  return {kInferred, kCursor,     kExistingPoint, kEnd,     kEndOrMiddle, kIntersection,
          kCentre,   kAngleOnArc, kQuadrant,      kOnCurve, kOnFace,      kBetweenPoints};
}

// Adds virtual terminals to the multi-port, named in a sequence that the user describes.
void route_sequential_name_dialog(Tag multi_port);

// Names the multi-port's terminals after the copies of feature arrays.
void route_create_port_terminal_arrays(Tag multi_port);

// The whole text as a number of 32 bits; nothing for any other text.
inline std::optional<std::int32_t> read_terminal_number(std::string_view text) {
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}
