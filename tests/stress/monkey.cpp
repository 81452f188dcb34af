// A user who does at random whatever the screen allows. Like a person, it learns what that is from
// what the console shows.
#include <iostream>
#include <random>

#include "console/verbs.h"
#include "host/system/text.h"
#include "stress/drivers.h"
#include "stress/trial.h"
#include "system/store.h"
#include "ui/menubar.h"
#include "undo/marks.h"

namespace stress {
namespace {

using Texts = std::vector<std::string>;
using Result = WatchedUser::Result;

const std::vector<Texts> kOpenings = {
    {"open valve_line"},
    {"open bent_tube"},
    {"open gate_valve", "block 20 20 20 0 0 100", "line 0 0 0 0 40 0"},
    {"path 0 0 0 200 0 0 200 200 0 300 300 0 stock P25", "default-stock P25", "line 0 0 50 90 0 50",
     "arc 90 0 50 100 10 50 90 20 50", "spline 0 90 0 50 120 0 100 90 9 as curve",
     "segment on curve", "block 20 20 20 0 0 100", "point 5 5 5", "csys 0 50 0"},
    {"component valve_line at 10 20 30 as line", "component bent_tube at 0 0 500", "work line"},
};

const Texts kTameValues = {"0", "1", "2", "3", "10", "45", "90", "0.5", "-5", "A", "P", "2*3"};
const Texts kHostileValues = {
    "",    "1e300", "-1e300", "2147483647", "-2147483648",           "1e-12",
    "nan", "1/0",   "%s%n",   "\xff\xc3",   std::string(10000, 'x'), "a\"b"};

std::string as_word(std::string_view text) {
  std::string word = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') word += '\\';
    word += c;
  }
  return word + '"';
}

// The entries of "a, b" or "a | *b", less their marks.
Texts entries_of(std::string_view list) {
  Texts entries;
  for (const std::string& piece : split(list, list.find('|') != list.npos ? '|' : ',')) {
    std::string_view entry = trimmed(piece);
    if (entry.starts_with('*')) entry.remove_prefix(1);
    if (entry.ends_with("...")) entry.remove_suffix(3);
    entries.emplace_back(entry);
  }
  return entries;
}

Texts bracketed_entries(std::string_view line) {
  const auto open = line.rfind('[');
  if (open == line.npos) return {};
  return entries_of(line.substr(open + 1, line.find(']', open) - open - 1));
}

class Monkey {
 public:
  Monkey(int seed, int actions) : random_(seed), actions_left_{actions} {}

  void run() {
    for (const std::string& action : one_of(kOpenings)) act_at_top(action);
    act_at_top("enter mechanical");
    act_at_top("mark start");
    start_ = UNDO_KX_ask_latest_mark();
    // So that a replay shows the first model beside the last; not one of the user's actions, so
    // that a seed plays the same actions however the transcript is framed.
    user_.attempt_at_top("show model");
    const std::string first_model = model_state();

    while (actions_left_ > 0) {
      if (chance(10)) act_at_top(formatted("setting solver %s", chance(30) ? "on" : "off"));
      if (chance(15) && can_undo()) act_at_top("undo");
      while (chance(30)) act_at_top("preselect " + any_object());
      act_at_top("press " + any_button());
      if (!dialog_was_shown_) act_at_top("deselect");
    }
    undo_everything();
    if (const std::string last_model = model_state(); last_model != first_model) {
      fail("undoing everything does not give the first model: " +
           first_difference(first_model, last_model));
    }
  }

 private:
  int below(std::size_t bound) { return static_cast<int>(random_() % bound); }
  bool chance(int percent) { return below(100) < percent; }

  bool can_undo() const { return host::undo_button_target() > start_; }

  // Presses the undo button down to and through the first mark, as a user and a replay would.
  void undo_everything() {
    while (can_undo()) press_undo();
    if (host::undo_button_target() != start_) fail("the first mark is gone");
    press_undo();
    user_.attempt_at_top("show model");
  }

  void press_undo() {
    if (user_.attempt_at_top("undo") != Result::kDone) {
      fail("the undo button refuses: " + user_.last_words());
    }
  }

  template <class T>
  const T& one_of(const std::vector<T>& choices) {
    return choices[below(choices.size())];
  }

  // Buttons that have turned out to have a dialog come up more often.
  std::string any_button() {
    if (dialog_was_shown_) buttons_with_dialogs_.push_back(last_button_);
    dialog_was_shown_ = false;
    if (!buttons_with_dialogs_.empty() && chance(25)) {
      return last_button_ = one_of(buttons_with_dialogs_);
    }
    const auto button = std::next(host::buttons().begin(), below(host::buttons().size()));
    return last_button_ = button->second.record.name;
  }

  std::string any_object() {
    Tags entities = host::all_objects();
    std::erase_if(entities,
                  [](Tag tag) { return om::read(tag).entity_type() == EntityType::kNone; });
    return formatted("numbered %d", entities.empty() ? kNullTag : one_of(entities));
  }

  std::string any_position() {
    return formatted("%d %d %d", 50 * below(8), 50 * below(8), chance(70) ? 0 : 50 * below(4));
  }

  std::string any_value() { return as_word(one_of(chance(75) ? kTameValues : kHostileValues)); }

  void act_at_top(const std::string& action) {
    --actions_left_;
    user_.attempt_at_top(action);
  }

  Result act(const std::string& action) { return user_.attempt(action); }

  void act_in_dialog() {
    if (--actions_left_ < 0 || chance(2)) return user_.back_out();
    host::Interaction& dialog = host::top_interaction();
    const Texts lines = dialog.describe();
    if (lines.size() > 2) dialog_was_shown_ = true;

    if (dialog.selection() && chance(35)) return use_graphics_window();
    if (!dialog.trees().empty() && chance(40)) return use_tree();
    if (chance(4) && can_undo()) {
      act("undo");
    } else if (chance(12)) {
      act(one_of(Texts{"ok", "ok", "apply", "apply", "back", "middle-click"}));
    } else if (!lines.empty()) {
      use_item(one_of(lines));
    }
  }

  void use_graphics_window() {
    constexpr int kTriesToPick = 12;
    if (chance(65)) {
      for (int i = 0; i < kTriesToPick; ++i) {
        if (act("pick " + any_object()) != Result::kRefused) return;
      }
      return;
    }
    act(one_of(Texts{"click " + any_position(), "click " + any_position(),
                     "cursor " + any_position(), "hover " + any_object(), "unpick " + any_object(),
                     "unpick all", "pick all", "drag " + any_object() + " to " + any_position()}));
  }

  void use_tree() {
    const std::string row = formatted("@%d", below(10));
    if (chance(50)) {
      act(one_of(Texts{"tree select " + row, "tree add " + row, "tree open " + row,
                       "tree check " + row, "tree expand " + row, "tree collapse " + row,
                       "tree edit " + row + ' ' + any_value(), "tree type " + any_value()}));
    } else if (act("tree select " + row) == Result::kDone &&
               act("tree menu " + row) == Result::kDone) {
      const std::string menu = user_.last_words().substr(user_.last_words().find(':') + 1);
      act("tree menu " + row + ' ' + as_word(one_of(entries_of(menu))));
    }
  }

  // `line` is one of `show dialog`.
  void use_item(const std::string& line) {
    const Texts entries = bracketed_entries(line);
    const bool has_index = line.starts_with('@');
    const std::string item = as_word(line.substr(0, line.find(has_index ? ' ' : ':')));
    const std::string kind = has_index ? split(line, ' ')[1] : "";

    if (line.starts_with('[') || kind == "buttons") {
      act("push " + as_word(one_of(entries)));
    } else if (kind == "button" || kind == "page") {
      act("push " + item);
    } else if (kind == "toggle") {
      act("set " + item + (chance(50) ? " on" : " off"));
    } else if (kind == "scale" && chance(50)) {
      act("slide " + item + ' ' + any_value());
    } else if (kind == "list" && chance(25)) {
      act("double-click " + item + ' ' + as_word(one_of(entries)));
    } else if (!entries.empty() && kind != "text") {
      act("set " + item + ' ' + as_word(one_of(entries)));
    } else if (act("set " + item + ' ' + any_value()) == Result::kMistaken) {
      follow_hint(item);
    }
  }

  void follow_hint(const std::string& item) {
    constexpr std::string_view kHint = "the methods are ";
    if (!user_.last_words().starts_with(kHint)) return;
    act("set " + item + ' ' + as_word(one_of(entries_of(user_.last_words().substr(kHint.size())))));
  }

  std::mt19937 random_;
  int actions_left_;
  MarkId start_ = kNoMark;
  std::string last_button_;
  bool dialog_was_shown_ = false;
  Texts buttons_with_dialogs_;
  WatchedUser user_{[this] { act_in_dialog(); }};
};

// Nothing injects faults here, so a command that fails on a dead or wrong tag has a bug.
bool tells_of_misuse(const std::string& report) {
  return report.find("# the command failed: The tag of") != report.npos ||
         report.find("# the command failed: The object is a") != report.npos;
}

}  // namespace

int play_at_random(int first_seed, int seeds, int actions) {
  int findings = 0;
  for (int seed = first_seed; seed < first_seed + seeds; ++seed) {
    const Outcome outcome = in_child([&] { Monkey{seed, actions}.run(); });
    if (outcome.survived && !tells_of_misuse(outcome.report)) continue;
    std::cout << formatted("# seed %d: the lines down to the next seed, played by ./run FILE\n%s\n",
                           seed, outcome.report);
    ++findings;
  }
  return findings;
}

int print_random_user(int seed, int actions) {
  const Outcome outcome = in_child([&] { Monkey{seed, actions}.run(); });
  std::cout << outcome.report << '\n';
  return outcome.survived ? 0 : 1;
}

}  // namespace stress
