// Fails the Nth change to the model, in every command of a scenario.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>

#include "console/transcript.h"
#include "console/verbs.h"
#include "host/system/text.h"
#include "stress/drivers.h"
#include "stress/trial.h"
#include "system/store.h"
#include "ui/interaction.h"
#include "ui/navigators.h"

namespace stress {
namespace {

constexpr std::size_t kSamplesInACommand = 8;

// All of 1 to `count` when they are few, else the first, the last and others evenly between.
std::set<std::size_t> sample_of(std::size_t count) {
  std::set<std::size_t> sample;
  for (std::size_t i = 0; count > 0 && i < kSamplesInACommand; ++i) {
    sample.insert(1 + i * (count - 1) / (kSamplesInACommand - 1));
  }
  return sample;
}

// From here on the scenario harms the host on purpose.
bool expects_harm(const console::Step& step) {
  return std::ranges::any_of(step.output, [](const std::string& line) {
    return is_harm(line) || line.starts_with("error:");
  });
}

class FaultyReplay {
 public:
  explicit FaultyReplay(const std::string& file)
      : file_{file}, steps_{console::read_scenario(file)} {
    steps_.erase(std::ranges::find_if(steps_, expects_harm), steps_.end());
  }

  // The replay proper runs in a child too, since the scenario may stop short inside a dialog.
  int run() {
    const Outcome outcome = in_child([this] {
      while (next_ < steps_.size()) {
        if (is_command(steps_[next_].action)) try_faults_in_next_command();
        user_.attempt_at_top(steps_[next_++].action);
      }
    });
    const auto lines = split(outcome.report, '\n');
    if (!outcome.survived)
      std::cout << formatted("%s: fails without faults\n%s", file_, outcome.report)
                << sanitizer_remark(outcome);
    return static_cast<int>(std::ranges::count(lines, kFinding)) + (outcome.survived ? 0 : 1);
  }

 private:
  static constexpr std::string_view kFinding = "finding";

  // A press, a navigator's gesture, or any other action that opens a dialog.
  bool is_command(const std::string& action) const {
    const auto& output = steps_[next_].output;
    return presses_a_button(action) || acts_on_rows(action) ||
           std::ranges::any_of(output,
                               [](const std::string& line) { return line.starts_with("dialog "); });
  }

  void try_faults_in_next_command() {
    for (const std::size_t n : sample_of(count_changes_of_next_command())) {
      const Outcome outcome = in_child([&] { run_next_command_failing(n); });
      if (outcome.survived) continue;
      std::cout << formatted("%s:%d: with change %d failing\n%s", file_, steps_[next_].line, n,
                             outcome.report)
                << sanitizer_remark(outcome) << std::flush;
      tell_parent(kFinding);
    }
  }

  std::size_t count_changes_of_next_command() {
    const Outcome outcome = in_child([this] {
      const std::size_t before = host::count_changes();
      user_.attempt_at_top(steps_[next_++].action);
      tell_parent(formatted("\n%d", host::count_changes() - before));
    });
    const std::string_view report = trimmed(outcome.report);
    return parse_int(report.substr(report.rfind('\n') + 1)).value_or(0);
  }

  void run_next_command_failing(std::size_t n) {
    const std::string command = steps_[next_++].action;
    failing_change_ = host::count_changes() + n;
    host::fail_nth_change(n);
    user_.attempt_at_top(command);
    host::fail_nth_change(0);

    // Whatever the command left behind that points at it shows when the host goes on.
    next_ = steps_.size();
    if (!host::open_interactions().empty()) {
      fail("the command left " + host::top_interaction().title() + " open");
    }
    expect_working_navigators("show tree");
    user_.attempt_at_top("undo");
    if (presses_a_button(command) &&
        user_.attempt_at_top(command) == WatchedUser::Result::kRefused) {
      fail("the console refuses the next button: " + user_.last_words());
    }
    // A row's selection reaches the navigators' callbacks and selection clients.
    expect_working_navigators("tree select @0");
  }

  // The navigators' windows, as the failure or the undo left them, still show their rows and take
  // the user's next action.
  void expect_working_navigators(const std::string& action) {
    if (host::shown_navigators().empty()) return;
    if (user_.attempt_at_top(action) == WatchedUser::Result::kFailed) {
      fail("the navigators fail at " + action + ": " + user_.last_words());
    }
  }

  void act_in_dialog() {
    const bool has_failed = failing_change_ != 0 && host::count_changes() >= failing_change_;
    if (has_failed || (failing_change_ != 0 && next_ == steps_.size())) return user_.back_out();
    if (next_ == steps_.size()) end_trial();
    user_.attempt(steps_[next_++].action);
  }

  std::string file_;
  std::vector<console::Step> steps_;
  std::size_t next_ = 0;
  std::size_t failing_change_ = 0;
  WatchedUser user_{[this] { act_in_dialog(); }};
};

}  // namespace

int fail_each_change(const std::string& scenario) { return FaultyReplay{scenario}.run(); }

}  // namespace stress
