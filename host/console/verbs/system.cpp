// Verbs that configure the host, script its failures and look into its logs.
#include <algorithm>

#include "console/verbs.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "system/help.h"
#include "system/settings.h"
#include "system/store.h"

namespace console {
namespace {

// A missing word and an empty one come out alike, so callers cannot tell them apart.
std::string optional_text(Words& words) { return words.empty() ? "" : words.text(); }

void list_verbs(Words& words) {
  // Whatever case the topic is written in: "help OBJECT" finds the ways to name an object.
  const std::string word = optional_text(words);
  // Only the comparison uses the lower-case form. The word is kept as it was typed for the message
  // at the end, which suggests it as an argument of another verb.
  const std::string topic = lowercased(word);
  bool shown = false;
  const auto show_if_wanted = [&](const std::string& line) {
    // An empty topic is found in every line, so "help" alone lists everything.
    if (lowercased(line).find(topic) == std::string::npos) return;
    host::notice(line);
    shown = true;
  };
  for (const auto& [name, verb] : Verb::all()) {
    // The name and arguments are trimmed after joining, because a verb without arguments would
    // otherwise keep a blank: "unpick all " becomes "unpick all" before the dash. The search
    // covers the whole line, so a word from a verb's purpose finds it too.
    show_if_wanted(formatted("%s - %s", trimmed(name + ' ' + verb->arguments), verb->purpose));
  }
  for (const auto& [keyword, finder] : ObjectFinder::all()) {
    show_if_wanted(formatted("OBJECT may be a nickname, or: %s %s", keyword, finder->arguments));
  }
  // The commands are the library's buttons, which help does not describe.
  if (!shown) {
    // The word appears quoted in the statement and bare in the suggested verb, where it can be
    // typed as shown.
    host::notice(
        formatted("nothing in help is about %s; the commands are buttons: try \"show "
                  "buttons %s\", or \"show buttons\" for all; \"show settings\" lists the "
                  "host's modes and preferences",
                  host::in_quotes(word), word));
  }
}

void change_setting(Words& words) {
  const std::string name = words.text();
  const std::string value = words.text();
  // The settings are looked up by their exact name, unlike show_settings, which takes a prefix.
  const auto setting = host::SettingBase::all().find(name);
  if (setting == host::SettingBase::all().end()) {
    throw host::Mistake{formatted("there is no setting %s; try \"show settings\"", name)};
  }
  // The setting itself decides which texts it accepts. A false result is reported as a mistake
  // about the value, since the name is known to be right by now.
  if (!setting->second->parse(value)) {
    throw host::Mistake{formatted("%s is no value of %s", host::in_quotes(value), name)};
  }
}

void show_settings(Words& words) {
  const std::string prefix = optional_text(words);
  std::vector<std::string> lines;
  for (const auto& [name, setting] : host::SettingBase::all()) {
    if (name.starts_with(prefix)) lines.push_back(name + ' ' + setting->text());
  }
  print_all(lines);
}

// Reads POINT, then an optional code, then an optional "after" with its count. "fail save 12 after
// 3" scripts the code 12 with the count 3; "fail save" scripts kInjectedFault with 0.
void script_failure(Words& words) {
  const std::string point = words.text();
  // The code is recognised by its being a number, so the word "after" is not mistaken for it. It
  // is read in a statement of its own because it must be taken before "after" is looked for.
  const auto code = words.next_is_number() ? ErrorCode{words.integer()} : ErrorCode::kInjectedFault;
  host::script_failure(point, code, words.accept("after") ? words.integer() : 0);
}

// The function that stores the pair is a template argument, so one body serves the environment,
// the customer defaults and the translations. A missing VALUE arrives there as the empty text,
// which is how a variable or default is unset.
template <void (*store)(std::string_view, std::string_view)>
void store_named_text(Words& words) {
  const std::string name = words.text();
  store(name, optional_text(words));
}

// Tags are handed out in order, so a replay of the same actions finds the same object.
const ObjectFinder kByTag{"numbered", "TAG", [](Words& words) {
                            const auto tag = static_cast<Tag>(words.integer());
                            // The number of an object that is no longer alive gives kNullTag, so
                            // later code does not read a deleted object.
                            return om::is_alive(tag) ? tag : kNullTag;
                          }};

// In "fail change" a negative N is raised to 0. The verbs that show a log take its lines first and
// filter them by TEXT afterwards.
const Verb kVerbs[] = {
    {"help", "[WORD]", "list the verbs, or those about WORD", list_verbs},
    {"env", "NAME [VALUE]", "set or unset an environment variable",
     store_named_text<host::set_environment_variable>},
    {"default", "NAME [VALUE]", "define or undefine a customer default",
     store_named_text<host::set_customer_default>},
    {"translate", "TEXT TRANSLATION", "add to the message catalogue; TEXT may be CONTEXT/KEY",
     store_named_text<host::set_translation>},
    {"setting", "NAME VALUE",
     "change a mode or switch of the host; solver on sets the Assemblies Positioning interaction "
     "preference to Assembly Constraints, which Bend Report and others need",
     change_setting},
    {"show settings", "[PREFIX]", "list the host's modes and switches", show_settings},
    {"fail", "POINT [CODE] [after CALLS]", "make one call of a host operation fail",
     script_failure},
    {"fail change", "N", "make the Nth change to the model from now on fail",
     [](Words& words) { host::fail_nth_change(std::max(0, words.integer())); }},
    {"answer", "POINT VALUE", "give the answer of one call into another product",
     [](Words& words) {
       // Read into a variable first, since the order of evaluation within one call is open and
       // POINT must be taken before VALUE.
       const std::string point = words.text();
       host::script_answer(point, words.text());
     }},
    {"name", "OBJECT NICKNAME", "give an object a nickname",
     [](Words& words) {
       // The object comes first because it may span several words, as in "numbered 12"; the
       // nickname is what follows it.
       const Tag object = words.object();
       host::set_nickname(object, words.text());
     }},
    {"show object", "OBJECT", "describe an object",
     [](Words& words) { host::notice(om::read(words.object()).describe()); }},
    {"show calls", "[TEXT...]", "list the calls recorded since the last look that hold a TEXT",
     [](Words& words) { print_matching(host::take_lines(host::Log::kCalls), words); }},
    {"show journal", "[TEXT...]", "list the journal's lines since the last look that hold a TEXT",
     [](Words& words) { print_matching(host::take_lines(host::Log::kJournal), words); }},
    {"show syslog", "[TEXT...]", "list the system log's lines since the last look that hold a TEXT",
     [](Words& words) { print_matching(host::take_lines(host::Log::kSystem), words); }},
    {"show help-context", "", "list the help contexts, the one in force last",
     [](Words&) { print_all(host::help_contexts()); }},
};

}  // namespace
}  // namespace console
