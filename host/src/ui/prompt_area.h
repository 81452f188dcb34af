// What the prompt area last showed, for the host's own messages that repeat it.
#pragma once

#include <string>

namespace host {

struct PromptLine {
  std::string text;  // empty once cleared
  int number = 0;    // counts every prompt shown, so a window can tell whether it came after it
};

const PromptLine& last_prompt();

}  // namespace host
