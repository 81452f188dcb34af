// The console's verbs. Each file in verbs/ defines those of one topic:
//
//   const Verb kLayer{"layer", "OBJECT NUMBER", "put an object on a layer", [](Words& words) {
//     const Tag object = words.object();
//     const int layer = words.integer();
//     ...
//   }};
//
// A verb throws host::Mistake for what makes no sense and host::Refusal for what a person could
// not do now, and prints with host::notice().
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/system/tag.h"
#include "system/observation.h"
#include "ui/interaction.h"

namespace console {

// A word that is missing, ill-formed or left over: perform() adds the verb's usage to it.
struct ArgumentMistake : host::Mistake {};

// The words after the verb, read from left to right. Double quotes keep blanks in a word, and
// inside them \" \\ \n and \t are escapes. A word that is missing or ill-formed is a Mistake, and
// so is one that is left over.
class Words {
 public:
  explicit Words(std::string_view line);

  bool empty() const { return next_ == words_.size(); }
  std::size_t left() const { return words_.size() - next_; }
  std::string_view peek() const;  // empty at the end
  bool next_is_number() const;
  // Takes the next word if it is `keyword`.
  bool accept(std::string_view keyword);

  std::string text();
  int integer();
  int count();  // a whole number of 1 or more
  double real();
  double positive_real();  // a number greater than 0, such as a radius
  bool on_or_off();
  std::array<double, 3> position();
  // An object by its nickname, as an ObjectFinder spells it, or by a path such as VALVE/inlet.
  Tag object();
  Tags objects();  // all that are left
  std::vector<std::string> rest();

  // Takes "as NICKNAME", if that comes next, and gives `object` the nickname.
  void name_if_asked(Tag object);
  // For a verb that may open a dialog, so that a stray word is found before it does.
  void expect_end() const;

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

// `name` is one word, or two as in "show undo".
struct Verb {
  Verb(std::string name, std::string arguments, std::string purpose,
       std::function<void(Words&)> perform);
  Verb(const Verb&) = delete;

  static const std::map<std::string, const Verb*>& all();

  std::string name;
  std::string arguments;
  std::string purpose;
  std::function<void(Words&)> perform;
};

// A way to name an object that has no nickname, such as "segment-at X Y Z". `find` reads the
// words after the keyword and gives null when nothing is there.
struct ObjectFinder {
  ObjectFinder(std::string keyword, std::string arguments, std::function<Tag(Words&)> find);
  ObjectFinder(const ObjectFinder&) = delete;

  static const std::map<std::string, const ObjectFinder*>& all();

  std::string arguments;
  std::function<Tag(Words&)> find;
};

// A Refusal while a dialog is open, for what a person can do only outside dialogs.
void expect_no_dialog();

// Performs one action, such as "set XC 100".
void perform(std::string_view action);

// Where help tells when an item or a button of that label is greyed or hidden, as
// "; \"help VERB\" tells when", or nothing.
std::string help_on_refused(const host::Refusal& refusal);

// Prints each line, or "none" when there are no lines.
void print_all(const std::vector<std::string>& lines);
// The same for the lines that hold one of the remaining words; for all when no word remains.
enum class Case { kExact, kAny };
void print_matching(std::vector<std::string> lines, Words& words, Case match = Case::kExact);

std::string lowercased(std::string text);

// Runs a command of the library, and then reports what it left unbalanced or dangling, unless
// the audit is off.
void run_audited(const std::function<void()>& command);
// The audit is on from the start. A driver that times commands switches it off, since the audit
// is the console's check and no part of what the user does.
void set_audited(bool audited);
bool is_audited();

}  // namespace console
