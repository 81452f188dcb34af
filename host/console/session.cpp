// The console's runs: a conversation on a terminal, the playback of a scenario and its check.
#include "console/session.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "console/transcript.h"
#include "console/verbs.h"
#include "host/part/context.h"
#include "host/part/files.h"
#include "host/system/guard.h"
#include "host/system/text.h"
#include "system/modules.h"
#include "system/store.h"

namespace console {
namespace {

// The loop common to all runs. Derived classes supply the actions through next_action() and decide
// through the other virtual methods what happens to output, mistakes, errors and the exit status.
class Session {
 public:
  virtual ~Session() = default;

  // The three callbacks capture `this`, so `detach` clears them on every return or exception;
  // otherwise the host would keep pointers to a session that is gone.
  int run() {
    host::set_notice_sink([this](std::string_view line) { print(line); });
    host::set_user([this] { act_in_dialog(); });
    host::set_fatal_handler([this] { leave(status_after_fatal_error()); });
    const ScopeExit detach{[] {
      host::set_notice_sink(nullptr);
      host::set_user(nullptr);
      host::set_fatal_handler(nullptr);
    }};

    while (const auto action = next_action()) {
      try {
        // The action may open a dialog, in which case act_in_dialog() takes further actions from
        // the same input before this call returns.
        act(*action);
      } catch (const std::exception& error) {
        print("error: " + host::on_one_line(error.what()));
        on_error();
      }
      host::Lapse::end_all();
      // Garbage is collected only here, between outermost actions. act_in_dialog() ends the lapses
      // but leaves this out, because the action that opened the dialog is still running.
      host::collect_garbage();
    }
    return status_at_end();
  }

 protected:
  // Ends the process from inside nested dialogs, whose commands expect no such way out.
  [[noreturn]] static void leave(int status) {
    // _Exit neither flushes streams nor runs destructors, so what was printed would be lost
    // without this.
    std::cout.flush();
    std::_Exit(status);
  }

  // Output is flushed first so that the message comes after the lines that led up to it.
  [[noreturn]] void stop_at(std::string_view mistake) const {
    std::cout.flush();
    std::cerr << formatted("%s: %s\n", where(), mistake);
    leave(kMistakeStatus);
  }

  // Played from a file or a pipe, an action that ended in an error says where it was, and the
  // console ends with a failure once the input is done.
  virtual void on_error() {
    std::cout.flush();
    std::cerr << formatted("%s: the action ended in the error above\n", where());
    failed_ = true;
  }

 private:
  virtual std::optional<std::string> next_action() = 0;
  virtual std::string where() const = 0;
  virtual void print(std::string_view line) { std::cout << line << '\n'; }
  virtual void on_mistake(const std::string& what) { stop_at(what); }
  virtual int status_at_end() { return failed_ ? EXIT_FAILURE : EXIT_SUCCESS; }
  virtual int status_after_fatal_error() { return EXIT_FAILURE; }

  // A refusal is ordinary output and does not make the run fail; a mistake goes to on_mistake(),
  // which by default ends the process.
  void act(const std::string& action) {
    try {
      perform(action);
    } catch (const host::Refusal& refusal) {
      print("refused: " + refusal.reason + help_on_refused(refusal));
    } catch (const host::Mistake& mistake) {
      on_mistake(mistake.what);
    }
  }

  // Called by the host for the user's next step in a dialog. Input that ends here is a mistake
  // with status 2, since the dialog can get no answer. Other exceptions than those act() handles
  // pass back through the host to run().
  void act_in_dialog() {
    const auto action = next_action();
    if (!action)
      stop_at("the input ends inside " + host::in_quotes(host::top_interaction().title()));
    act(*action);
    host::Lapse::end_all();
  }

  bool failed_ = false;
};

class Conversation final : public Session {
  std::optional<std::string> next_action() override {
    // The comma puts prompt() before every read, so it also comes again after a blank line or a
    // comment.
    for (std::string line; prompt(), std::getline(std::cin, line);) {
      ++line_;
      // An action copied from a transcript with its "> " works as it stands.
      if (line.starts_with("> ")) line.erase(0, 2);
      const std::string_view action = trimmed(line);
      if (action.empty() || action.starts_with('#')) continue;
      // Read from a file or a pipe, each action is shown before what it prints.
      if (!on_terminal_) std::cout << "> " << action << '\n';
      return std::string{action};
    }
    return std::nullopt;
  }

  std::string where() const override { return formatted("stdin:%d", line_); }

  void on_mistake(const std::string& what) override {
    if (!on_terminal_) stop_at(what + "; input from a file or a pipe stops at its first mistake");
    std::cout << what << '\n';
  }

  // On a terminal the user reads the error and goes on.
  void on_error() override {
    if (!on_terminal_) Session::on_error();
  }

  // Shows the dialog on top whenever it is new or has changed.
  void prompt() {
    if (!on_terminal_) return;
    const bool in_dialog = !host::open_interactions().empty();
    // Outside a dialog this is empty, which also empties `last_shown_`, so a dialog opened again
    // later is shown even if it looks the same.
    auto lines = in_dialog ? host::top_interaction().describe() : std::vector<std::string>{};
    if (lines != last_shown_) {
      for (const std::string& line : lines) std::cout << "    " << line << '\n';
    }
    last_shown_ = std::move(lines);
    std::cout << (in_dialog ? host::top_interaction().title() : "") << "> " << std::flush;
  }

  const bool on_terminal_ = isatty(STDIN_FILENO) != 0;
  int line_ = 0;
  std::vector<std::string> last_shown_;
};

// The whole file is read on construction, so a malformed scenario is reported before any of its
// actions is performed.
class Playback : public Session {
 public:
  explicit Playback(const std::string& file) : file_{file}, steps_{read_scenario(file)} {}

 protected:
  std::optional<std::string> next_action() override {
    if (is_at_end()) return std::nullopt;
    announce(steps_[taken_]);
    // `taken_` counts the steps handed out, so from here on current() is this step, at index
    // taken_ - 1, and where() names its line.
    return steps_[taken_++].action;
  }

  std::string where() const override {
    return formatted("%s:%d", file_, current() ? current()->line : 0);
  }

  const std::string& file() const { return file_; }
  const Step* current() const { return taken_ > 0 ? &steps_[taken_ - 1] : nullptr; }
  bool is_at_end() const { return taken_ == steps_.size(); }

 private:
  virtual void announce(const Step& step) {
    for (const std::string& comment : step.comments) std::cout << comment << '\n';
    // Flushed by endl, so the action is visible before it is performed.
    std::cout << "> " << step.action << std::endl;
  }

  std::string file_;
  std::vector<Step> steps_;
  std::size_t taken_ = 0;
};

// Gathers what each action prints instead of showing it, and compares it with the step's expected
// lines. Differences go to standard error and the run goes on, so one check reports them all.
class Check final : public Playback {
 public:
  using Playback::Playback;

 private:
  // A step's output is complete only when the next action is asked for, be it by run() or by a
  // dialog. The first call has no step to compare; the call that finds the end compares the last
  // one.
  std::optional<std::string> next_action() override {
    compare_output();
    return Playback::next_action();
  }

  void announce(const Step&) override {}
  void print(std::string_view line) override { output_.emplace_back(line); }
  // A scenario's errors are part of what it expects.
  void on_error() override {}
  // A scenario without actions fails, as it would otherwise pass with nothing compared.
  int status_at_end() override {
    if (!current()) std::cerr << file() << ": the scenario has no action to check\n";
    return differs_ || !current() ? EXIT_FAILURE : EXIT_SUCCESS;
  }

  // A scenario may end in the fatal error that it expects.
  int status_after_fatal_error() override {
    // No further next_action() follows a fatal error, so the step that caused it is compared here.
    // Steps left over are a mistake.
    compare_output();
    if (!is_at_end()) stop_at("the host ended before the scenario did");
    return status_at_end();
  }

  void compare_output() {
    if (!current()) return;
    // The exchange empties `output_`, so the next step starts with no lines.
    if (const auto difference = describe_difference(*current(), std::exchange(output_, {}))) {
      std::cerr << formatted("%s: %s\n", where(), *difference);
      differs_ = true;
    }
  }

  std::vector<std::string> output_;
  bool differs_ = false;
};

// True for an `env` line whose variable the process already has; a variable set to an empty value
// counts too.
bool is_overridden_by_process(const std::string& action) {
  Words words{action};
  return words.accept("env") && std::getenv(words.text().c_str()) != nullptr;
}

std::string with_site_folder(std::string line, const std::string& folder) {
  constexpr std::string_view kVariable = "$SITE";
  for (auto at = line.find(kVariable); at != line.npos; at = line.find(kVariable, at)) {
    line.replace(at, kVariable.size(), folder);
    // The search goes on behind the inserted folder. If the folder's own name held "$SITE",
    // searching from its start would never end.
    at += folder.size();
  }
  return line;
}

}  // namespace

void start_host(const std::string& library, const std::string& site_folder) {
  host::load_library(library);
  CONTEXT_set_root_part(PART_new("model", PartUnits::kMillimetres));
  if (!site_folder.empty()) load_site(site_folder);
}

void load_site(const std::string& folder) {
  const std::string file = folder + "/site.conf";
  std::ifstream stream{file};
  if (!stream) throw host::Mistake{file + ": cannot be read"};

  // An absolute folder keeps the paths in the actions independent of the working directory.
  const std::string absolute = std::filesystem::absolute(folder).lexically_normal().string();
  std::string line;
  bool acted = false;
  for (int number = 1; std::getline(stream, line); ++number) {
    if (trimmed(line).empty() || line.starts_with('#')) continue;
    acted = true;
    try {
      const std::string action = with_site_folder(line, absolute);
      if (!is_overridden_by_process(action)) perform(action);
    } catch (const host::Mistake& mistake) {
      // A mistake gains the file and line here; a refusal passes on without them.
      throw host::Mistake{formatted("%s:%d: %s", file, number, mistake.what)};
    }
  }
  // Without its application views no routing application can be entered.
  if (!acted) {
    std::cerr << file
              << ": holds no action, so it names no application view and no part folder (see "
                 "examples/site/site.conf)\n";
  }
}

int converse() { return Conversation{}.run(); }
int play(const std::string& scenario) { return Playback{scenario}.run(); }
int check(const std::string& scenario) { return Check{scenario}.run(); }

}  // namespace console
