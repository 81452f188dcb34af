// What the editors of Qualify Part share about the texts that the user types.
#pragma once

#include <cstddef>
#include <string_view>

#include "host/ui/messages.h"

// What a text field holds, in bytes.
inline constexpr std::size_t kMaxFieldText = 399;

inline void report_invalid_input(const MessageText& fault) {
  mtErrorDialog("Input Validation", fault);
}

inline void report_invalid_expression() {
  report_invalid_input("Expression string entered is not a valid expression.");
}
