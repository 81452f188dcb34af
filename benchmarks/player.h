// Plays the user for the benchmarks: a list of console actions, of which a dialog takes the next
// whenever it waits for one. A step may also be code, such as the timing loop itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bench {

using Step = std::variant<std::string, std::function<void()>>;

// Performs the steps in order; inside a step, before the steps that were still to come. What the
// console would print is kept, not shown; a refusal, a mistake, an error or a finding of the
// console's audit ends the whole run with its text.
void play(std::vector<Step> steps);

// The same for actions that open nothing, such as those that build a model.
void perform(const std::string& action);

// Ends the whole run on a reference to a dead object. play() checks after its steps while the
// console audits; a case checks when it ends.
void check_references();

// Ends the whole run with its reason, naming the case that was running.
[[noreturn]] void stop(std::string_view why);

// The lines that the console printed during the last play().
std::vector<std::string> take_printed();

}  // namespace bench
