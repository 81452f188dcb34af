#include "player.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "case_start.h"
#include "console/verbs.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/observation.h"
#include "system/store.h"
#include "ui/interaction.h"

namespace bench {
namespace {

std::deque<Step> queue;
std::vector<std::string> printed;

bool is_finding(std::string_view line) {
  return line.starts_with("fatal:") || line.starts_with("assertion failed:") ||
         line.starts_with("unbalanced:") || line.starts_with("dangling:") ||
         line.starts_with("left behind:") || line.starts_with("error \"Error Encountered\"");
}

void take(const Step& step) {
  if (const auto* action = std::get_if<std::string>(&step)) {
    try {
      console::perform(*action);
    } catch (const host::Refusal& refusal) {
      stop(formatted("%s: refused: %s", *action, refusal.reason));
    } catch (const host::Mistake& mistake) {
      stop(formatted("%s: %s", *action, mistake.what));
    } catch (const KXS::Error::Exception& error) {
      stop(formatted("%s: %s", *action, error.what()));
    }
  } else {
    std::get<std::function<void()>>(step)();
  }
}

void take_next() {
  if (queue.empty()) {
    stop("the steps end inside " + host::top_interaction().title());
  }
  const Step step = std::move(queue.front());
  queue.pop_front();
  take(step);
}

struct Listening {
  Listening() {
    host::set_notice_sink([](std::string_view line) {
      if (is_finding(line)) stop(line);
      printed.emplace_back(line);
    });
    host::set_user(take_next);
  }
};

}  // namespace

// A benchmark that goes wrong measures nothing: it ends the run, from however deep in the dialogs.
void stop(std::string_view why) {
  std::fflush(stdout);
  const std::string& running = running_case();
  std::fprintf(stderr, "lumvar-bench: %s%s%.*s\n", running.c_str(), running.empty() ? "" : ": ",
               static_cast<int>(why.size()), why.data());
  std::_Exit(EXIT_FAILURE);
}

void play(std::vector<Step> steps) {
  static const Listening listening;
  // A step inside a dialog may play steps of its own: they go before what was still to come.
  const std::size_t open_before = host::open_interactions().size();
  const std::size_t waiting = queue.size();
  queue.insert(queue.begin(), std::make_move_iterator(steps.begin()),
               std::make_move_iterator(steps.end()));
  printed.clear();
  while (queue.size() > waiting) take_next();
  if (host::open_interactions().size() > open_before) {
    stop("the steps leave " + host::top_interaction().title() + " open");
  }
  if (open_before != 0) return;
  // While the console audits each button, the references are audited after the steps too, so
  // that what a model's set-up left behind is not charged to the first button of the timed steps.
  if (console::is_audited()) check_references();
  host::collect_garbage();
}

void check_references() {
  for (const std::string& line : host::find_dangling_references()) stop("dangling: " + line);
}

void perform(const std::string& action) { play({action}); }

std::vector<std::string> take_printed() { return std::exchange(printed, {}); }

}  // namespace bench
