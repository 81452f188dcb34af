// Verbs that change the application, press its buttons and script the commands behind them.
#include <algorithm>

#include "console/verbs.h"
#include "host/siblings/routing_ui.h"
#include "host/system/modules.h"
#include "host/system/text.h"
#include "ui/applications.h"
#include "ui/block_commands.h"
#include "ui/brackets.h"
#include "ui/file_new.h"
#include "ui/menubar.h"
#include "ui/toolbars.h"

namespace console {
namespace {

// Drafting has the routing library register the buttons that it borrows.
void register_drafting_buttons() {
  using KXS::System::LibLumvarInterface;
  using KXS::System::LibraryCallbackRegistrant;
  // The pointer is tested because the interface may be missing; then no buttons are registered and
  // enter still goes on to change the application.
  if (auto* routing =
          LibraryCallbackRegistrant::GetInterface<LibLumvarInterface>(kRoutingUiLibrary)) {
    routing->RegisterDraftingButtons();
  }
}

// The word must match an application's word exactly, case included. Spare words and an unknown
// application both raise an error before anything is changed.
void enter(Words& words) {
  const std::string word = words.text();
  words.expect_end();
  const auto applications = host::known_applications();
  const auto known = std::ranges::find(applications, word, &host::KnownApplication::word);
  if (known == applications.end()) {
    // This list hides the parameter of the same name until the block ends, so words here means the
    // names for the error text.
    std::vector<std::string> words;
    for (const host::KnownApplication& application : applications) {
      words.emplace_back(application.word);
    }
    throw host::Mistake{formatted("there is no application %s; there are %s", host::in_quotes(word),
                                  joined(words, ", "))};
  }
  expect_no_dialog();
  // Registration comes before the application is entered, so the borrowed buttons already exist
  // when drafting starts. It is repeated on each entry to drafting.
  if (known->id == ApplicationId::kDrafting) register_drafting_buttons();
  host::enter_application(known->id);
}

void leave(Words& words) {
  words.expect_end();
  expect_no_dialog();
  host::exit_application();
}

void show_application(Words&) {
  host::notice(host::known_application(host::current_application()).word);
  for (const std::string& line : host::describe_toolbars()) host::notice(line);
  for (const ButtonId toggle : host::toggles_on()) host::notice(formatted("toggle %d on", toggle));
}

// A button of the application by the label that its menu shows, whatever its case.
ButtonId button_labelled(std::string_view label) {
  // The first match in the order of host::buttons() wins, so of two buttons with the same label in
  // one application the later one can be reached only by id or name.
  for (const auto& [id, button] : host::buttons()) {
    if (host::is_in_current_application(button) &&
        lowercased(MB_ask_translated_label(id)) == lowercased(std::string{label})) {
      return id;
    }
  }
  return kNoButton;
}

// What a word of `show buttons` is looked for in: the id, the label and the name. Nearly every
// name starts with "KX_ROUTE_", so that part of it counts only for a word that starts alike.
std::string searched_text(const host::Button& button, std::string_view word) {
  // This is a view, so cutting the prefix off below shortens only what is searched and leaves the
  // button's record as it was.
  std::string_view name = button.record.name;
  if (!lowercased(std::string{word}).starts_with("kx")) {
    // The longer prefix must be tried first, since the loop stops at the first that fits. With
    // "KX_" in front, "KX_ROUTE_RUN" would be cut to "ROUTE_RUN", and the word "route" would find
    // nearly every button.
    for (const std::string_view prefix : {"KX_ROUTE_", "KX_"}) {
      if (name.starts_with(prefix)) {
        name.remove_prefix(prefix.size());
        break;
      }
    }
  }
  const host::ButtonLook look = host::look_of(button);
  // Everything is joined into one lowercase text, so a word may match in any part of it: "12"
  // finds the id 3120, and "greyed" finds the buttons that are greyed at the moment.
  return lowercased(formatted("%d %s %s%s", button.record.id, name,
                              MB_ask_translated_label(button.record.id),
                              look == host::ButtonLook::kGreyed   ? " greyed"
                              : look == host::ButtonLook::kHidden ? " hidden"
                                                                  : ""));
}

// No words accept every button, and of several words one match is enough. The searched text is
// built anew for each word, because the word decides whether the name keeps its prefix.
bool is_about(const host::Button& button, const std::vector<std::string>& words) {
  return words.empty() || std::ranges::any_of(words, [&](const std::string& word) {
           return searched_text(button, word).find(lowercased(word)) != std::string::npos;
         });
}

// The pointers lead to the entries of host::buttons() themselves, so use them before that
// collection can change, as both callers do.
std::vector<const host::Button*> buttons_about(const std::vector<std::string>& words) {
  std::vector<const host::Button*> found;
  for (const auto& [id, button] : host::buttons()) {
    if (host::is_in_current_application(button) && is_about(button, words)) {
      found.push_back(&button);
    }
  }
  return found;
}

// A label that is not quite right is met with the labels that hold it.
std::string hint_for_button(const std::string& name) {
  constexpr std::size_t kMostNamed = 8;
  std::vector<std::string> labels;
  // The whole name is passed as a single word to look for, so a name of two words must occur in a
  // button's text just as it was typed, space included.
  for (const host::Button* button : buttons_about({name})) {
    labels.push_back(host::in_quotes(MB_ask_translated_label(button->record.id)));
  }
  // Up to eight labels are named; with nine, or with none, the general advice is more use than a
  // list.
  if (labels.empty() || labels.size() > kMostNamed) {
    return "try \"enter\" and \"show buttons\"";
  }
  return formatted("this application has %s; \"show buttons\" lists all", joined(labels, ", "));
}

// Reads one word and tries it as an id, then as a name, then as a label. An id or a name finds a
// button of any application, but a label only one of the current application.
const host::Button& read_button(Words& words) {
  if (words.empty()) throw ArgumentMistake{"a button is missing; \"show buttons\" lists them"};
  const std::string name = words.text();
  // The argument of value_or is worked out in any case, so the name is looked up even for a
  // number, but a number that was parsed takes precedence.
  ButtonId id = parse_int(name).value_or(MB_ask_button_by_name(name));
  // A number that is no button's id still gets its chance as a label here. If that fails too, id
  // is kNoButton and the lookup below ends in the error.
  if (!host::buttons().contains(id)) id = button_labelled(name);
  const auto found = host::buttons().find(id);
  if (found == host::buttons().end()) {
    throw host::Mistake{
        formatted("there is no button %s; %s", host::in_quotes(name), hint_for_button(name))};
  }
  return found->second;
}

void press(Words& words) {
  const host::Button& button = read_button(words);
  // The end is checked before the press, so a command with a word too many presses nothing.
  words.expect_end();
  run_audited([&] { host::press(button); });
}

// Unlike searched_text, this keeps the full name and the case, and quotes the label, so that what
// is listed can be typed back to press.
std::string describe(const host::Button& button) {
  const host::ButtonLook look = host::look_of(button);
  return formatted("%d %s %s%s%s", button.record.id, button.record.name,
                   host::in_quotes(MB_ask_translated_label(button.record.id)),
                   look == host::ButtonLook::kGreyed ? " greyed" : "",
                   look == host::ButtonLook::kHidden ? " hidden" : "");
}

void show_buttons(Words& words) {
  std::vector<std::string> lines;
  for (const host::Button* button : buttons_about(words.rest())) lines.push_back(describe(*button));
  print_all(lines);
}

// Takes any range of values that print as integers: 1, 2 and 3 give "[1, 2, 3]", and an empty
// range gives "[]".
std::string numbers(const auto& values) {
  std::vector<std::string> texts;
  for (const auto value : values) texts.push_back(formatted("%d", value));
  return "[" + joined(texts, ", ") + "]";
}

void show_button(Words& words) {
  const host::Button& button = read_button(words);
  host::notice(formatted("applications %s states %s visibility %s", numbers(button.applications),
                         numbers(button.record.states), numbers(button.visibility_states)));
}

void change_state(Words& words) {
  // The number is read in a statement of its own because the choice of function below reads the
  // next word. In one expression, on or off would be read before the number.
  const int state = words.integer();
  (words.on_or_off() ? smUIenterState : smUIexitState)(state);
}

// Wraps a text in quotes and puts a backslash before each quote and backslash in it, so that a
// text with spaces can be read back as one word.
std::string as_one_word(std::string_view text) {
  std::string word = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') word += '\\';
    word += c;
  }
  return word + '"';
}

void script_effect(Words& words) {
  const std::string command = words.text();
  std::string action = words.text();
  // The first word of the action stays bare and the later ones are quoted again, so press followed
  // by the label Create Run becomes: press "Create Run".
  for (const std::string& word : words.rest()) action += ' ' + as_one_word(word);
  // The action is captured by value because it is performed during a later call of the command,
  // when this function's locals are gone.
  host::script_block_effect(command, [action] { perform(action); });
}

const Verb kVerbs[] = {
    {"enter", "APPLICATION",
     "change to an application: mechanical, electrical, logical or drafting", enter},
    {"exit", "",
     "leave the application for the base one; the end of the input, such as Ctrl-D, ends the "
     "console",
     leave},
    {"template", "CLASS", "treat the displayed part as new from a template that names CLASS",
     [](Words& words) { host::apply_template(words.text()); }},
    {"show application", "", "name the application, and list its toolbars", show_application},
    {"press", "BUTTON",
     "press a button of the menus, given by its name, its id or its label as show buttons lists "
     "them",
     press},
    {"show buttons", "[TEXT...]",
     "list the application's buttons, or those with a TEXT, whatever its case", show_buttons},
    {"show button", "BUTTON", "list the applications and the states that govern a button",
     show_button},
    {"enable", "BUTTON", "make a button available, as customizing the menus would",
     [](Words& words) {
       // The button is found just as for press, so an id, a name or a label will do.
       MB_set_button_availability(read_button(words).record.id, true, WhenUnavailable::kGreyed);
     }},
    {"ui-state", "NUMBER on|off", "put the menubar into a state, or take it out", change_state},
    {"show ui-states", "", "list the states that the menubar has been put in",
     [](Words&) {
       for (const int state : host::entered_states()) host::notice(formatted("state %d", state));
     }},
    {"during", "COMMAND ACTION...",
     "do ACTION inside the next call of a block command, such as HealPathUI; \"answer\" gives the "
     "call's result (ok, cancel or back) and \"fail\" makes it fail",
     script_effect},
    {"show brackets", "", "list the brackets that the running command has open",
     [](Words&) { print_all(host::open_brackets()); }},
};

}  // namespace
}  // namespace console
