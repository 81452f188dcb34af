#include "stress/trial.h"

#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "console/verbs.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "part/context_listeners.h"
#include "system/observation.h"
#include "system/store.h"
#include "ui/navigators.h"
#include "ui/tree_list.h"

namespace stress {
namespace {

// The longest that one action may take, however long the trial.
constexpr unsigned kSecondsUntilHung = 100;
constexpr int kMostStepsToBackOut = 200;

// Takes back the action before, with its output: an action that made no sense has no place in a
// replay.
constexpr std::string_view kWithdrawal = "withdrawn";

int pipe_to_parent = -1;

std::string read_all(int descriptor) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (ssize_t size; (size = read(descriptor, buffer.data(), buffer.size())) > 0;) {
    text.append(buffer.data(), size);
  }
  return text;
}

// Its first line, as the sanitizers begin a report: "==1234==ERROR: AddressSanitizer: ...", or for
// undefined behaviour "file.cpp:12:5: runtime error: ...". A trial's own trials write theirs
// first, so the trial's own report is the last.
std::string sanitizer_line_of(const std::string& errors) {
  std::string found;
  for (const std::string& line : split(errors, '\n')) {
    const bool starts_report = (line.starts_with("==") && line.find("==ERROR: ") != line.npos) ||
                               line.find(": runtime error: ") != line.npos;
    if (starts_report) found = line;
  }
  if (found.starts_with("==")) found.erase(0, found.find("==", 2) + 2);
  return found;
}

std::string without_withdrawn_lines(const std::string& report) {
  std::vector<std::string> lines;
  for (const std::string& line : split(report, '\n')) {
    if (line == kWithdrawal) {
      while (!lines.empty() && !lines.back().starts_with("> ")) lines.pop_back();
      if (!lines.empty()) lines.pop_back();
    } else {
      lines.push_back(line);
    }
  }
  return joined(lines, "\n");
}

}  // namespace

Outcome in_child(const std::function<void()>& trial) {
  std::array<int, 2> ends{};
  std::fflush(nullptr);
  // A file rather than a pipe, so that a child that writes much there never waits for its parent.
  std::FILE* const errors = std::tmpfile();
  const pid_t child = errors && pipe(ends.data()) == 0 ? fork() : -1;
  if (child < 0) ERROR_internal("Cannot start a trial");
  if (child == 0) {
    close(ends[0]);
    dup2(fileno(errors), STDERR_FILENO);
    std::fclose(errors);
    pipe_to_parent = ends[1];
    alarm(kSecondsUntilHung);
    trial();
    end_trial();
  }

  close(ends[1]);
  Outcome outcome{.report = without_withdrawn_lines(read_all(ends[0]))};
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.survived = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;

  lseek(fileno(errors), 0, SEEK_SET);
  const std::string written = read_all(fileno(errors));
  std::fclose(errors);
  std::fwrite(written.data(), 1, written.size(), stderr);
  if (!outcome.survived) outcome.sanitizer = sanitizer_line_of(written);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
    outcome.report +=
        formatted("# hung: the last action took over %d seconds\n", kSecondsUntilHung);
  } else if (WIFSIGNALED(status)) {
    outcome.report += formatted("# ended by signal %d\n", WTERMSIG(status));
  }
  return outcome;
}

std::string sanitizer_remark(const Outcome& outcome) {
  return outcome.sanitizer.empty()
             ? std::string{}
             : formatted("# ended under a sanitizer: %s\n", outcome.sanitizer);
}

void end_trial() {
#if defined(__SANITIZE_ADDRESS__)
  if (__lsan_do_recoverable_leak_check() != 0) fail("memory leaked");
#endif
  std::_Exit(EXIT_SUCCESS);
}

void tell_parent(std::string_view line) {
  dprintf(pipe_to_parent, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void fail(std::string_view why) {
  tell_parent(formatted("# %s", why));
  std::_Exit(EXIT_FAILURE);
}

bool is_harm(std::string_view line) {
  // How the anchor and Characteristics dialogs of Qualify Part remark on a response that they have
  // no use for, such as Apply or Back, before they show again.
  if (equals_ignoring_case(line, "assertion failed: false")) return false;
  // How Create Connection remarks on more than one selected row, of which it takes the first.
  if (line == "assertion failed: numSingleDevices < 2") return false;
  // How the run navigator remarks on a row whose object shows nothing, such as a run whose path
  // was deleted, when Find or a selection would highlight it.
  if (line == "assertion failed: No displayable objects associated with the node") return false;
  return line.starts_with("fatal:") || line.starts_with("assertion failed:") ||
         line.starts_with("unbalanced:") || line.starts_with("dangling:") ||
         line.starts_with("left behind:");
}

bool presses_a_button(const std::string& action) {
  return action.starts_with("press ") || action.starts_with("context-menu ");
}

bool acts_on_rows(const std::string& action) {
  constexpr std::string_view kGestures[] = {"tree menu ", "tree background ", "tree check ",
                                            "tree drag ", "tree edit ",       "tree type ",
                                            "tree open "};
  return std::ranges::any_of(kGestures,
                             [&](std::string_view gesture) { return action.starts_with(gesture); });
}

std::string model_state() {
  using Kind = om::Links::Kind;
  std::string state;
  for (const Tag object : host::all_objects()) {
    state += formatted("%d r%d %s", object, host::revision_of(object), om::read(object).describe());
    for (const Kind kind : {Kind::kNeeds, Kind::kUses, Kind::kOwns}) {
      for (const Tag target : host::linked_objects(object, kind)) state += formatted(" %d", target);
    }
    state += '\n';
  }
  return state;
}

std::string shown_rows() {
  std::string rows;
  for (const host::TreeListManager* window : host::shown_navigators()) {
    rows += "window " + host::in_quotes(window->title) + '\n';
    for (const std::string& row : host::describe_tree(om::read<host::TreeList>(window->tree))) {
      rows += row + '\n';
    }
  }
  return rows;
}

namespace {

std::vector<int> registrations() {
  std::vector<int> counts;
  for (const host::Registrations* kind : host::Registrations::all()) counts.push_back(kind->read());
  return counts;
}

// "context listeners at 2, where there were 1", for each kind that differs.
std::string registrations_changed(const std::vector<int>& were) {
  std::vector<std::string> changes;
  const std::vector<int> are = registrations();
  const auto& kinds = host::Registrations::all();
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    if (are[kind] == were[kind]) continue;
    changes.push_back(
        formatted("%s at %d, where there were %d", kinds[kind]->name, are[kind], were[kind]));
  }
  return joined(changes, ", ");
}

}  // namespace

std::string first_difference(const std::string& was, const std::string& is) {
  const std::vector<std::string> before = split(was, '\n');
  const std::vector<std::string> after = split(is, '\n');
  const auto [old_line, new_line] =
      std::mismatch(before.begin(), before.end(), after.begin(), after.end());
  const auto shown = [](auto line, const std::vector<std::string>& lines) {
    return line != lines.end() && !line->empty() ? host::in_quotes(*line) : std::string{"nothing"};
  };
  return formatted("was %s, is %s", shown(old_line, before), shown(new_line, after));
}

WatchedUser::WatchedUser(std::function<void()> in_dialog) {
  host::set_user(std::move(in_dialog));
  host::set_notice_sink([this](std::string_view line) { on_notice(line); });
}

WatchedUser::Result WatchedUser::attempt(const std::string& action) {
  tell_parent("> " + action);
  alarm(kSecondsUntilHung);
  try {
    console::perform(action);
    return Result::kDone;
  } catch (const host::Refusal& refusal) {
    last_words_ = refusal.reason;
    tell_parent("refused: " + refusal.reason);
    return Result::kRefused;
  } catch (const host::Mistake& mistake) {
    last_words_ = mistake.what;
    tell_parent(kWithdrawal);
    return Result::kMistaken;
  }
}

WatchedUser::Result WatchedUser::attempt_at_top(const std::string& action) {
  steps_backing_out_ = 0;
  const bool is_command = presses_a_button(action) || acts_on_rows(action);
  state_at_press_ = is_command ? std::optional{model_state()} : std::nullopt;
  rows_at_press_ = is_command ? shown_rows() : std::string{};
  registrations_at_press_ = is_command ? registrations() : std::vector<int>{};
  failure_reported_ = false;
  Result result = Result::kDone;
  try {
    result = attempt(action);
  } catch (const std::exception& error) {
    last_words_ = error.what();
    tell_parent("error: " + host::on_one_line(last_words_));
    result = Result::kFailed;
  }
  // Before what died is freed: a listener of the work part that died with its object would be
  // told of the next change all the same.
  for (const Tag listener : host::listening_objects()) {
    if (!om::is_alive(listener))
      fail(formatted("a listener of the work part, %d, is dead", listener));
  }
  // What the undo of a failed command took back is freed now, and with it what it registered.
  host::collect_garbage();
  if (is_command && failure_reported_) {
    if (const std::string changed = registrations_changed(registrations_at_press_);
        !changed.empty()) {
      fail("the failed press left " + changed);
    }
  }
  return result;
}

void WatchedUser::back_out() {
  if (++steps_backing_out_ > kMostStepsToBackOut) {
    fail("there is no way out of " + host::top_interaction().title());
  }
  for (const std::string action : {"cancel", "close", "ok", "back"}) {
    if (attempt(action) == Result::kDone) return;
  }
}

void WatchedUser::on_notice(std::string_view line) {
  tell_parent(line);
  last_words_ = line;
  if (listener_) listener_(line);
  if (is_harm(line)) fail(line);
  if (!line.starts_with("error \"Error Encountered\"")) return;

  tell_parent("# the command failed: " + ERROR_ask_last_error());
  failure_reported_ = true;
  if (!state_at_press_) return;
  if (const std::string state = model_state(); state != *state_at_press_) {
    fail("the model is not as it was before the press: " +
         first_difference(*state_at_press_, state));
  }
  if (const std::string rows = shown_rows(); rows != rows_at_press_) {
    fail("the navigators' rows are not as they were before the press: " +
         first_difference(rows_at_press_, rows));
  }
}

}  // namespace stress
