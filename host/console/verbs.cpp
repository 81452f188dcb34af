// The words of an action, the tables of verbs and object finders, and what verbs share.
#include "console/verbs.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/text.h"
#include "part/paths.h"
#include "system/settings.h"
#include "system/store.h"
#include "ui/tree_list.h"

namespace console {
namespace {

using host::in_quotes;
using host::Mistake;

// The map is made on first use, so verbs and finders that are constructed as globals in other
// source files find it ready whatever the order of initialization.
template <class T>
std::map<std::string, const T*>& registered() {
  static std::map<std::string, const T*> by_name;
  return by_name;
}

template <class T>
void register_as(const std::string& name, const T* entry) {
  if (!registered<T>().try_emplace(name, entry).second) ERROR_internal(name + " is defined twice");
}

// Takes a quoted word off the front of `line`.
std::string take_quoted(std::string_view& line) {
  std::string word;
  // Starts at 1 to pass over the opening quote. On the closing one, the line is cut just behind
  // it, so text that follows without a blank becomes a word of its own.
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return word;
    }
    if (line[i] == '\\' && i + 1 < line.size()) {
      // \n and \t become a newline and a tab; any other character stands for itself, which is how
      // a quote or a backslash gets into a quoted word.
      const char escaped = line[++i];
      word += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    } else {
      word += line[i];
    }
  }
  throw Mistake{"a quote is not closed"};
}

// Turns a word that could not be read into an ArgumentMistake, to which perform() adds the verb's
// usage.
template <class T>
T require(const std::optional<T>& value, std::string_view word, std::string_view wanted) {
  if (!value) throw ArgumentMistake{formatted("%s is not %s", in_quotes(word), wanted)};
  return *value;
}

// A word in front of two-word verbs only, such as "show", names what may follow it.
[[noreturn]] void ask_for_second_word(std::string_view first) {
  std::string seconds;
  // The map is sorted by name, so the verbs that share the prefix lie next to each other and the
  // first that lacks it ends the search.
  const auto& verbs = Verb::all();
  const std::string prefix = std::string{first} + ' ';
  for (auto verb = verbs.lower_bound(prefix); verb != verbs.end(); ++verb) {
    if (!verb->first.starts_with(prefix)) break;
    seconds += (seconds.empty() ? "" : ", ") + verb->first.substr(prefix.size());
  }
  throw Mistake{formatted("%s is followed by one of: %s; \"help %s\" tells what each does",
                          in_quotes(first), seconds, first)};
}

// The two-word verb is tried first, so it wins over a one-word verb with the same beginning. The
// second word is only peeked at until the match is certain, and otherwise stays as the first
// argument.
const Verb& take_verb(Words& words) {
  const std::string first = words.text();
  const auto& verbs = Verb::all();
  const std::string both = formatted("%s %s", first, words.peek());
  if (const auto verb = verbs.find(both); verb != verbs.end()) {
    words.text();
    return *verb->second;
  }
  if (const auto verb = verbs.find(first); verb != verbs.end()) return *verb->second;

  // The blank is part of the search: "show" must lead to "show model", not to a longer single word
  // such as "shower".
  const auto longer = verbs.lower_bound(first + ' ');
  const bool starts_a_verb = longer != verbs.end() && longer->first.starts_with(first + ' ');
  if (starts_a_verb && words.empty()) ask_for_second_word(first);
  throw Mistake{
      formatted("unknown verb %s; try \"help\"", in_quotes(starts_a_verb ? trimmed(both) : first))};
}

}  // namespace

// Blanks and tabs separate words. A quote counts only at the start of a word, so a"b c" gives the
// words a"b and c". An empty pair of quotes gives an empty word.
Words::Words(std::string_view line) {
  for (line = trimmed(line); !line.empty(); line = trimmed(line)) {
    if (line.front() == '"') {
      words_.push_back(take_quoted(line));
    } else {
      words_.emplace_back(line.substr(0, line.find_first_of(" \t")));
      line.remove_prefix(words_.back().size());
    }
  }
}

std::string_view Words::peek() const { return empty() ? std::string_view{} : words_[next_]; }

bool Words::next_is_number() const { return parse_real(peek()).has_value(); }

bool Words::accept(std::string_view keyword) {
  // peek() is empty both at the end and on a quoted empty word, so the end is tested by itself
  // before `next_` moves.
  if (empty() || peek() != keyword) return false;
  ++next_;
  return true;
}

std::string Words::text() {
  if (empty()) throw ArgumentMistake{"an argument is missing"};
  return words_[next_++];
}

int Words::integer() {
  const std::string word = text();
  return require(parse_int(word), word, "a whole number");
}

int Words::count() {
  const std::string word = text();
  const auto value = parse_int(word);
  // A number below 1 is turned into no value, so that it gets the same message as a word that is
  // no number.
  return require(value && *value >= 1 ? value : std::nullopt, word, "a whole number of 1 or more");
}

double Words::real() {
  const std::string word = text();
  return require(parse_real(word), word, "a number");
}

double Words::positive_real() {
  const std::string word = text();
  const auto value = parse_real(word);
  return require(value && *value > 0 ? value : std::nullopt, word, "a number greater than 0");
}

bool Words::on_or_off() {
  const std::string word = text();
  return require(host::parse_switch(word), word, "on or off");
}

// Braces evaluate their elements from left to right, so the words are read in the order x, y, z.
// The arguments of a function call would have no such order.
std::array<double, 3> Words::position() { return {real(), real(), real()}; }

// Tries a path if the word has a slash, then a nickname, then a finder's keyword, and last a path
// for any word. A nickname therefore hides a keyword of the same spelling. A keyword whose finder
// finds nothing is a mistake at once, with no try as a path.
Tag Words::object() {
  const std::string word = text();
  // "flange/weld" is the port of a component called flange rather than that of the part.
  Tag object = word.find('/') != std::string::npos ? host::find_by_path(word) : kNullTag;
  if (!object) object = host::find_nicknamed(word);
  const auto finder = ObjectFinder::all().find(word);
  if (!object && finder != ObjectFinder::all().end()) {
    // The index of the keyword itself. The finder takes its arguments from the same words, so
    // those from here up to `next_` are the whole request that the message quotes.
    const std::size_t first = next_ - 1;
    object = finder->second->find(*this);
    if (!object) {
      std::string asked = word;
      for (std::size_t i = first + 1; i < next_; ++i) asked += ' ' + words_[i];
      throw Mistake{in_quotes(asked) + " finds nothing; \"show model\" lists what the part holds"};
    }
  }
  if (!object) object = host::find_by_path(word);
  if (!object) {
    throw Mistake{"there is no object " + in_quotes(word) +
                  "; \"help object\" lists the ways to name one"};
  }
  return object;
}

Tags Words::objects() {
  Tags found;
  while (!empty()) found.push_back(object());
  return found;
}

std::vector<std::string> Words::rest() {
  std::vector<std::string> words;
  while (!empty()) words.push_back(text());
  return words;
}

void Words::name_if_asked(Tag object) {
  if (accept("as")) host::set_nickname(object, text());
}

void Words::expect_end() const {
  if (!empty()) throw ArgumentMistake{"unexpected " + in_quotes(peek())};
}

Verb::Verb(std::string name, std::string arguments, std::string purpose,
           std::function<void(Words&)> perform)
    : name{std::move(name)},
      arguments{std::move(arguments)},
      purpose{std::move(purpose)},
      perform{std::move(perform)} {
  // The parameter has been moved from, so the member is used. The table keeps `this`, so a verb
  // must stay at its address for as long as the table is used.
  register_as(this->name, this);
}

const std::map<std::string, const Verb*>& Verb::all() { return registered<Verb>(); }

ObjectFinder::ObjectFinder(std::string keyword, std::string arguments,
                           std::function<Tag(Words&)> find)
    : arguments{std::move(arguments)}, find{std::move(find)} {
  register_as(keyword, this);
}

const std::map<std::string, const ObjectFinder*>& ObjectFinder::all() {
  return registered<ObjectFinder>();
}

void expect_no_dialog() {
  if (!host::open_interactions().empty()) throw host::Refusal{"a dialog is open"};
}

void perform(std::string_view action) {
  Words words{action};
  const Verb& verb = take_verb(words);
  try {
    // A verb that takes no arguments turns down extra words before it does anything. For the
    // others, only the verb knows how many words it takes, so leftovers are found after it has
    // run.
    if (verb.arguments.empty()) words.expect_end();
    verb.perform(words);
    words.expect_end();
  } catch (const ArgumentMistake& mistake) {
    throw Mistake{
        formatted("%s; usage: %s", mistake.what, trimmed(verb.name + ' ' + verb.arguments))};
  }
}

// Points to the verbs whose purpose explains the refusal. For an item Apply that is not hidden, it
// looks for "apply" is greyed, quotes included, in each purpose in lower case. The purposes must
// keep to this wording, or the hint does not appear.
std::string help_on_refused(const host::Refusal& refusal) {
  if (refusal.item.empty()) return "";
  const bool hidden = refusal.reason.starts_with(in_quotes(refusal.item) + " is hidden");
  // Help names an item or a button in quotes, as the refusal does.
  const std::string phrase =
      lowercased(in_quotes(refusal.item)) + (hidden ? " is hidden" : " is greyed");
  const auto tells_of = [&](const std::string& purpose) {
    return lowercased(purpose).find(phrase) != std::string::npos;
  };
  std::vector<std::string> topics;
  for (const auto& [name, verb] : Verb::all()) {
    if (tells_of(verb->purpose)) topics.push_back(formatted("\"help %s\"", name));
  }
  return topics.empty() ? "" : formatted("; %s tells when", joined(topics, " and "));
}

void print_all(const std::vector<std::string>& lines) {
  if (lines.empty()) host::notice("none");
  for (const std::string& line : lines) host::notice(line);
}

// Keeps the lines that contain at least one of the remaining words; with no words, all lines stay.
void print_matching(std::vector<std::string> lines, Words& words, Case match) {
  const auto in_case = [match](std::string text) {
    return match == Case::kAny ? lowercased(std::move(text)) : text;
  };
  std::vector<std::string> texts = words.rest();
  for (std::string& text : texts) text = in_case(text);
  std::erase_if(lines, [&](const std::string& line) {
    const std::string seen = in_case(line);
    const auto is_in_line = [&](const std::string& text) { return seen.find(text) != seen.npos; };
    return !texts.empty() && std::ranges::none_of(texts, is_in_line);
  });
  print_all(lines);
}

std::string lowercased(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

namespace {
bool audited = true;
}  // namespace

void set_audited(bool on) { audited = on; }
bool is_audited() { return audited; }

// Takes the balances and the trees left behind before the command, and reports what has changed
// after it. Nothing is corrected; the findings are only notices.
void run_audited(const std::function<void()>& command) {
  if (!audited) return command();
  std::map<std::string, int> before;
  for (const host::Balance* balance : host::Balance::all()) before[balance->name] = balance->read();
  std::set<Tag> trees_before;
  for (const host::TreeList* tree : host::trees_left_behind()) trees_before.insert(tree->tag());

  // Runs as the scope is left, so a command that ends in an exception is audited too.
  const ScopeExit audit{[&] {
    for (const host::Balance* balance : host::Balance::all()) {
      // A balance of 2 before and 3 after is reported as +1, one of 1 after as -1.
      if (const int excess = balance->read() - before[balance->name]; excess != 0) {
        host::notice(formatted("unbalanced: %s %+d", balance->name, excess));
      }
    }
    // These are not compared with an earlier state: whatever is found dangling now is reported.
    for (const std::string& line : host::find_dangling_references()) {
      host::notice("dangling: " + line);
    }
    for (const host::TreeList* tree : host::trees_left_behind()) {
      // Trees that were there before the command are passed over, so one is not blamed on later
      // commands.
      if (!trees_before.contains(tree->tag())) {
        host::notice(formatted("left behind: a tree made by %s", tree->owner));
      }
    }
  }};
  command();
}

}  // namespace console
