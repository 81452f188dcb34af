// A user who does at random whatever the screen allows. Like a person, it learns what that is from
// what the console shows.
#include <iostream>
#include <random>
#include <stdexcept>

#include "console/verbs.h"
#include "host/system/text.h"
#include "stress/drivers.h"
#include "stress/trial.h"
#include "system/store.h"
#include "ui/menubar.h"
#include "ui/navigators.h"
#include "ui/tree_list.h"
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

// Files for the file boxes: one that the electrical application reads, one cut short, one mangled.
const Texts kFiles = {
    "scratch-folder",
    "write-file wires.rcl \"Connection List File Format = Wires\" \"unique_id,from_comp,from_port,"
    "to_comp,to_port\" \"W9,J1,1,J2,2\" \"End of List = 1\"",
    "write-file cut.rcl \"Connection List File Format = Wires\" \"unique_id,from_comp\" \"W9,J\"",
    "write-file mangled.fmt \"Connection List Display Format = \" \",,,,\" \"\\xff\\x00\"",
    "write-file runs.xml \"<runs><run id=\\\"R9\\\"><member\""};

// A harness of two plugs on a trunk with a conduit, connections between them, a cable, and a
// logical association, in the electrical application.
const Texts kHarness = {
    "view-option allow-navigator-column-edit on",
    "view-option connection-export-format Wires",
    "format Wires connections unique_id Wire 10 from_comp From 8 from_port Pin 4 to_comp To 8 "
    "to_port Pin 4",
    "path 0 0 0  200 0 0  200 100 0 stock CND-12 as trunk",
    "component plug_2p.prt at 0 0 0 as plug",
    "component plug_2p.prt at 200 100 0 as socket",
    "harness H1 as h1",
    "harness H2 as h2",
    "connector \"\" id J1 in h1 on plug pins 1 2 as j1",
    "connector \"\" id J2 in h1 on socket pins 1 2 as j2",
    "connector J3 in h2 pins 1 2 as j3",
    "connection W1 from j1 1 to j2 1 in h1 as w1",
    "connection W2 from j1 2 to j2 2 in h1 as w2",
    "connection W3 from j3 1 to j3 2 in h2",
    "association A1 trunk.1 trunk"};

// Runs of a plant, some in a routing, for the run navigator, and a logical association that hides
// a pipe while another is routed, in the logical application.
const Texts kPlant = {"component flange.prt at 0 0 0 z 1 0 0 as A",
                      "path 40 0 0  100 0 0 stock P25 as S1",
                      "component gate_valve.prt at 100 0 0 z 1 0 0 as V",
                      "path 160 0 0  220 0 0 stock P25 as S2",
                      "component flange.prt at 260 0 0 z -1 0 0 as B",
                      "path 0 300 0  200 300 0 stock P25 as S3",
                      "connect",
                      "run R1 S1 V S2",
                      "run-items R1 from A/face",
                      "run-items R1 to B/face",
                      "run R2 S3",
                      "routing MAIN R2",
                      "counter Tag 1 9999 1 0099",
                      "charx A COUNTER_TYPE Tag",
                      "charx B COUNTER_TYPE Tag",
                      "attribute S1 REFERENCE_ID L-101",
                      "association LA1 S2.1 S3"};

// Where the random user starts: the application it enters, what it opens first, and the
// navigators that it opens in the application.
struct Stage {
  std::string application;
  std::vector<Texts> openings;
  Texts navigators;
};

const Stage& stage_named(std::string_view application) {
  static const std::vector<Stage> kStages = {
      {"mechanical", kOpenings, {}},
      {"electrical", {kHarness}, {"navigator open ELECCONNNAV", "navigator open ELECCOMPNAV"}},
      {"logical", {kPlant}, {"press KX_RUN_NAV_SHOW_NAV"}},
  };
  for (const Stage& stage : kStages) {
    if (stage.application == application) return stage;
  }
  throw std::invalid_argument{"no application " + std::string{application}};
}

// What a file box may be given: a good file, a missing one, one cut short and one mangled.
const Texts kFileNames = {"wires.rcl",   "missing.rcl", "cut.rcl",
                          "mangled.fmt", "runs.xml",    "harness"};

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

// The entries of a menu as `tree menu` shows it, "Open..., Hide <icon> (greyed), -, Add [A, B]",
// each as the words that choose it: "Open", "Hide", "Add" "A" and "Add" "B".
Texts menu_choices(std::string_view menu) {
  Texts pieces;
  int depth = 0;
  std::string piece;
  for (const char c : menu) {
    depth += c == '[' ? 1 : c == ']' ? -1 : 0;
    if (c == ',' && depth == 0) {
      pieces.push_back(std::exchange(piece, {}));
    } else {
      piece += c;
    }
  }
  pieces.push_back(piece);
  Texts choices;
  for (const std::string& whole : pieces) {
    std::string_view entry = trimmed(whole);
    const std::size_t submenu = entry.find(" [");
    std::string_view label = trimmed(entry.substr(0, entry.find_first_of("<([")));
    if (label.ends_with("...")) label.remove_suffix(3);
    if (label.empty() || label == "-") continue;
    if (submenu == entry.npos) {
      choices.push_back(as_word(label));
      continue;
    }
    const std::string_view inner = entry.substr(submenu + 2, entry.rfind(']') - submenu - 2);
    for (const std::string& sub : menu_choices(inner))
      choices.push_back(as_word(label) + ' ' + sub);
  }
  return choices;
}

Texts bracketed_entries(std::string_view line) {
  const auto open = line.rfind('[');
  if (open == line.npos) return {};
  return entries_of(line.substr(open + 1, line.find(']', open) - open - 1));
}

class Monkey {
 public:
  Monkey(const Stage& stage, int seed, int actions)
      : stage_{stage}, random_(seed), actions_left_{actions} {}

  void run() {
    // The electrical and logical openings change the application view, which entering the
    // application again reads.
    const bool has_navigators = !stage_.navigators.empty();
    if (has_navigators) {
      for (const std::string& action : kFiles) act_at_top(action);
      act_at_top("enter " + stage_.application);
    }
    for (const std::string& action : one_of(stage_.openings)) act_at_top(action);
    act_at_top("enter " + stage_.application);
    for (const std::string& action : stage_.navigators) act_at_top(action);
    act_at_top("mark start");
    start_ = UNDO_KX_ask_latest_mark();
    // So that a replay shows the first model beside the last; not one of the user's actions, so
    // that a seed plays the same actions however the transcript is framed.
    user_.attempt_at_top("show model");
    const std::string first_model = model_state();
    const std::string first_rows = shown_rows();

    while (actions_left_ > 0) {
      if (chance(10)) act_at_top(formatted("setting solver %s", chance(30) ? "on" : "off"));
      if (chance(15) && can_undo()) act_at_top("undo");
      while (chance(30)) act_at_top("preselect " + any_object());
      while (has_navigators && chance(40)) use_navigators();
      act_at_top("press " + any_button());
      if (!dialog_was_shown_) act_at_top("deselect");
    }
    undo_everything();
    if (const std::string last_model = model_state(); last_model != first_model) {
      fail("undoing everything does not give the first model: " +
           first_difference(first_model, last_model));
    }
    if (const std::string last_rows = shown_rows(); last_rows != first_rows) {
      fail("undoing everything does not give the first rows: " +
           first_difference(first_rows, last_rows));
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

  std::string any_value() {
    if (!stage_.navigators.empty() && chance(10)) return as_word(one_of(kFileNames));
    return as_word(one_of(chance(75) ? kTameValues : kHostileValues));
  }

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

  // What a person does with the rows of the navigators' windows.
  void use_navigators() {
    const auto row = [this] { return formatted("@%d", below(14)); };
    switch (below(9)) {
      case 0:
        return act_at_top("tree select " + row());
      case 1:
        return act_at_top("tree add " + row() + ' ' + row());
      case 2:
        return act_at_top("tree expand " + row());
      case 3:
        return act_at_top("tree collapse " + row());
      case 4:
        return act_at_top("tree check " + row());
      case 5:
        return act_at_top("tree edit " + row() + " in " + any_column() + ' ' + any_value());
      case 6:
        return act_at_top("tree drag " + row() + " onto " + row());
      case 7:
        return act_at_top("tree sort " + any_column());
      default:
        return choose_from_a_menu(row());
    }
  }

  // A row's menu, or a window's background menu, and one of its entries.
  void choose_from_a_menu(const std::string& row) {
    const bool on_row = chance(70);
    const std::string menu = on_row ? "tree menu " + row : "tree background";
    if (on_row && user_.attempt_at_top("tree select " + row) != Result::kDone) return;
    if (user_.attempt_at_top(menu) != Result::kDone) return;
    const std::string& shown = user_.last_words();
    if (!shown.starts_with("menu:")) return;
    const Texts entries = menu_choices(shown.substr(shown.find(':') + 1));
    if (!entries.empty()) act_at_top(menu + ' ' + one_of(entries));
  }

  // The title of a shown column of one of the navigators.
  std::string any_column() {
    Texts titles;
    for (const host::TreeListManager* window : host::shown_navigators()) {
      for (const auto& column : om::read<host::TreeList>(window->tree).columns) {
        if (column.shown) titles.push_back(host::shown(column.title));
      }
    }
    return as_word(titles.empty() ? std::string{} : one_of(titles));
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

    if (line.starts_with("steps [")) {
      act("step " + as_word(one_of(entries)));
    } else if (line.starts_with('[') || kind == "buttons") {
      push_button(one_of(entries));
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

  // A wizard's buttons have verbs of their own; a greyed one, in brackets, is tried all the same.
  void push_button(std::string_view button) {
    if (button.starts_with('(') && button.ends_with(')')) {
      button = button.substr(1, button.size() - 2);
    }
    for (const std::string_view verb : {"back", "next", "finish", "cancel"}) {
      if (equals_ignoring_case(button, verb)) return static_cast<void>(act(std::string{verb}));
    }
    act("push " + as_word(button));
  }

  void follow_hint(const std::string& item) {
    constexpr std::string_view kHint = "the methods are ";
    if (!user_.last_words().starts_with(kHint)) return;
    act("set " + item + ' ' + as_word(one_of(entries_of(user_.last_words().substr(kHint.size())))));
  }

  const Stage& stage_;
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

int play_at_random(const std::string& application, int first_seed, int seeds, int actions) {
  const Stage& stage = stage_named(application);
  int findings = 0;
  for (int seed = first_seed; seed < first_seed + seeds; ++seed) {
    const Outcome outcome = in_child([&] { Monkey{stage, seed, actions}.run(); });
    if (outcome.survived && !tells_of_misuse(outcome.report)) continue;
    std::cout << formatted("# seed %d: the lines down to the next seed, played by ./run FILE\n%s\n",
                           seed, outcome.report);
    if (!outcome.sanitizer.empty()) {
      std::cout << formatted("# seed %d of the %s application ended under a sanitizer: %s\n", seed,
                             application, outcome.sanitizer);
    }
    ++findings;
  }
  return findings;
}

int print_random_user(const std::string& application, int seed, int actions) {
  const Stage& stage = stage_named(application);
  const Outcome outcome = in_child([&] { Monkey{stage, seed, actions}.run(); });
  std::cout << outcome.report << '\n' << sanitizer_remark(outcome);
  return outcome.survived ? 0 : 1;
}

}  // namespace stress
