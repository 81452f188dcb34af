// What the stress drivers share: a run in a process of its own, and the watch for harm in it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stress {

struct Outcome {
  bool survived = false;
  std::string report;  // what the trial told its parent: a scenario of its actions and remarks
  // The first line of the sanitizer's report on a trial that ended under one, less its process id.
  std::string sanitizer;
};

// Runs `trial` on a copy of this process, so that neither a crash nor a hang ends the driver.
// What the copy writes to the standard error is written there once it ends.
Outcome in_child(const std::function<void()>& trial);
// "# ended under a sanitizer: ..." and a line break, for a trial that did; else nothing.
std::string sanitizer_remark(const Outcome& outcome);
void tell_parent(std::string_view line);
// Ends the trial as a success, unless memory leaked.
[[noreturn]] void end_trial();
// Ends the trial as a failure.
[[noreturn]] void fail(std::string_view why);

// Whether the console's line tells of harm: a fatal error, a failed assertion other than the
// remarks that some commands make on purpose, an unbalanced pair or a dangling reference.
bool is_harm(std::string_view line);

// Whether `action` presses a button, from a toolbar or a context menu.
bool presses_a_button(const std::string& action);
// Whether `action` is a navigator's gesture that may change the model: a row's menu entry, a
// state icon's click, a drop, an edit in place or a double-click.
bool acts_on_rows(const std::string& action);

// Every object with its revision, its description and its links.
std::string model_state();
// The rows of the shown navigators' windows, as `show tree` prints them.
std::string shown_rows();
// The first line in which two model states differ, as it was and as it is.
std::string first_difference(const std::string& was, const std::string& is);

// Plays the user of a trial, and fails the trial at the first sign of harm: a fatal error, a failed
// assertion, an unbalanced pair, a dangling reference, a listener of the work part whose object is
// dead, or a model, navigators' rows or registrations with the host (listeners, selection clients,
// callbacks) that the executor left changed after it reported a failure.
class WatchedUser {
 public:
  // `in_dialog` takes the next action whenever a dialog waits for one.
  explicit WatchedUser(std::function<void()> in_dialog);

  // kFailed: an error reached the host, which showed it and went on.
  enum class Result { kDone, kRefused, kMistaken, kFailed };
  Result attempt(const std::string& action);
  // The same while no dialog is open; an error that reaches the host is shown and survived.
  Result attempt_at_top(const std::string& action);

  // One more step towards closing whatever is open.
  void back_out();

  // What the console said last.
  const std::string& last_words() const { return last_words_; }
  // Hears every line that the console says from now on, as well.
  void listen(std::function<void(std::string_view)> listener) { listener_ = std::move(listener); }

 private:
  void on_notice(std::string_view line);

  std::string last_words_;
  std::function<void(std::string_view)> listener_;
  std::optional<std::string> state_at_press_;
  std::string rows_at_press_;
  std::vector<int> registrations_at_press_;
  bool failure_reported_ = false;
  int steps_backing_out_ = 0;
};

}  // namespace stress
