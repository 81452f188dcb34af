// Reading scenario files, and matching what an action printed against the lines they expect.
#include "console/transcript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "host/system/text.h"
#include "ui/interaction.h"

namespace console {
namespace {

// Compares the text before the first placeholder, then lets the placeholder take its share and
// recurses on the rest. "<n>" takes the whole run of digits, while "<path>" tries each slash in
// turn: for "<path>a.prt" against "/tmp/x/a.prt" the rests "tmp/x/a.prt" and "x/a.prt" fail and
// "a.prt" matches.
bool matches(std::string_view expected, std::string_view actual) {
  constexpr std::string_view kDigits = "<n>";
  constexpr std::string_view kPath = "<path>";
  // find() gives npos for a missing placeholder, which is larger than the size, so the minimum is
  // the size when there is none.
  const auto literal = std::min({expected.find(kDigits), expected.find(kPath), expected.size()});
  if (literal == expected.size()) return expected == actual;
  if (!actual.starts_with(expected.substr(0, literal))) return false;
  expected.remove_prefix(literal);
  actual.remove_prefix(literal);

  if (expected.starts_with(kDigits)) {
    // With no digit at the front this is 0 and the match fails; "<n>" needs at least one.
    const auto digits = std::min(actual.find_first_not_of("0123456789"), actual.size());
    return digits > 0 && matches(expected.substr(kDigits.size()), actual.substr(digits));
  }
  for (auto slash = actual.find('/'); slash != actual.npos; slash = actual.find('/', slash + 1)) {
    if (matches(expected.substr(kPath.size()), actual.substr(slash + 1))) return true;
  }
  return false;
}

}  // namespace

std::vector<Step> read_scenario(const std::string& file) {
  std::ifstream stream{file};
  // Opening a directory as a stream can succeed on some platforms, and it would then read as an
  // empty scenario.
  if (!stream || std::filesystem::is_directory(file)) {
    throw host::Mistake{file + ": cannot be read"};
  }

  std::vector<Step> steps;
  std::vector<std::string> comments;
  std::string line;
  for (int number = 1; std::getline(stream, line); ++number) {
    if (line.starts_with("> ")) {
      // The comments and blank lines gathered so far go to this action, and the list starts empty
      // again. Those after the last action are dropped.
      steps.push_back({number, line.substr(2), std::exchange(comments, {})});
    } else if (line.starts_with('#') || trimmed(line).empty()) {
      comments.push_back(line);
    } else if (steps.empty()) {
      throw host::Mistake{formatted(
          "%s:%d: output before the first action; an action starts with \"> \"", file, number)};
    } else {
      steps.back().output.push_back(line);
    }
  }
  return steps;
}

// Only trailing blanks and carriage returns are cut; leading blanks count. For a line of blanks
// alone, npos + 1 wraps to 0 and leaves an empty line.
bool line_matches(std::string_view expected, std::string_view actual) {
  const auto without_tail = [](std::string_view line) {
    return line.substr(0, line.find_last_not_of(" \r") + 1);
  };
  return matches(without_tail(expected), without_tail(actual));
}

std::optional<std::string> describe_difference(const Step& step,
                                               const std::vector<std::string>& actual) {
  // Ranges of different length are unequal, so a missing or an extra line is a difference too.
  if (std::ranges::equal(step.output, actual, line_matches)) return std::nullopt;
  std::string report = formatted("the output of \"%s\" differs", step.action);
  for (const std::string& line : step.output) report += "\n  expected: " + line;
  for (const std::string& line : actual) report += "\n  actual:   " + line;
  return report;
}

}  // namespace console
