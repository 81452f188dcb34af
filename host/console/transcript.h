// A scenario file is a transcript: "> " starts an action, "#" a comment, and every other line
// that is not empty is output.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

struct Step {
  int line = 0;
  std::string action;
  std::vector<std::string> comments;  // those above the action
  std::vector<std::string> output;
};

// Throws host::Mistake, with the file and the line, when the file cannot be read as a scenario.
std::vector<Step> read_scenario(const std::string& file);

// Whether `actual` is the line `expected`, blanks at the ends aside. In `expected`, "<n>" stands
// for any run of digits and "<path>" for any text that ends in a slash.
bool line_matches(std::string_view expected, std::string_view actual);

// How `actual` departs from the output that `step` expects; nothing when it does not.
std::optional<std::string> describe_difference(const Step& step,
                                               const std::vector<std::string>& actual);

}  // namespace console
