#include "case_start.h"

#include <cstddef>
#include <map>
#include <utility>

#include "host/routing/application_view.h"
#include "host/system/file_names.h"
#include "host/system/text.h"
#include "host/undo/undo.h"
#include "player.h"
#include "routing/site/application_view.h"
#include "system/settings.h"
#include "system/store.h"
#include "ui/navigators.h"

namespace bench {
namespace {

using Nicknames = std::map<std::string, Tag, std::less<>>;
using Texts = std::map<std::string, std::string, std::less<>>;

constexpr char kCaseMark[] = "Before the case";

// The settings and the views' options, each as its text.
struct Values {
  Texts settings;
  std::map<AppView*, Texts> options;
};

// What a build gave beside its part.
struct Built {
  Nicknames nicknames;
  Values values;  // only those that differ from the start's
};

Values start;
std::string start_folder;
std::map<std::string, Built, std::less<>> builds;  // by part
Nicknames before_build;
MarkId latest_before_build = kNoMark;
std::string named_part;  // whose nicknames were given back last
std::size_t start_windows = 0;
MarkId case_mark = kNoMark;
std::string running;

// The navigators' windows are the session's, whatever part is displayed.
std::size_t windows_now() { return om::objects_in<host::TreeListManager>(kNullTag).size(); }

Texts settings_now() {
  Texts texts;
  for (const auto& [name, setting] : host::SettingBase::all()) texts.emplace(name, setting->text());
  return texts;
}

Texts options_now(AppView& view) {
  Texts texts;
  for (const host::ViewOption& option : host::options_of(view)) {
    texts.emplace(option.name, option.text());
  }
  return texts;
}

// Those of `now` that differ from `then`.
Texts changed(const Texts& now, const Texts& then) {
  Texts texts;
  for (const auto& [name, text] : now) {
    if (then.at(name) != text) texts.emplace(name, text);
  }
  return texts;
}

// A string's text is its value in quotes; the value is what a setting or an option parses.
std::string value_of(const std::string& text) {
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

// Gives each of `texts` its value again, through `text` and `parse` of the one so named.
template <class Each, class Text, class Parse>
void give_back(const Texts& texts, const Each& each, Text text, Parse parse, const char* kind) {
  for (const auto& item : each) {
    const auto wanted = texts.find(std::string{item.first});
    if (wanted == texts.end() || text(item) == wanted->second) continue;
    if (!parse(item, value_of(wanted->second)) || text(item) != wanted->second) {
      stop(formatted("the %s %s cannot be set back to %s", kind, item.first, wanted->second));
    }
  }
}

void give_back(const Values& values) {
  give_back(
      values.settings, host::SettingBase::all(),
      [](const auto& item) { return item.second->text(); },
      [](const auto& item, const std::string& value) { return item.second->parse(value); },
      "setting");
  for (const auto& [view, texts] : values.options) {
    std::map<std::string, host::ViewOption> options;
    for (host::ViewOption& option : host::options_of(*view)) {
      options.emplace(std::string{option.name}, std::move(option));
    }
    give_back(
        texts, options, [](const auto& item) { return item.second.text(); },
        [](const auto& item, const std::string& value) { return item.second.parse(value); },
        "view option");
  }
}

}  // namespace

void remember_the_start() {
  start.settings = settings_now();
  start_folder = CFI_get_default_directory(DefaultDirectory::kWorking);
  start_windows = windows_now();
  remember_the_view();
}

void remember_the_view() {
  if (AppView* view = ROUTE_ask_current_app_view()) {
    start.options.try_emplace(view, options_now(*view));
  }
}

void before_building() {
  before_build = host::all_nicknames();
  latest_before_build = UNDO_KX_ask_latest_mark();
}

void after_building(const std::string& part) {
  Built& built = builds[part];
  for (const auto& [nickname, object] : host::all_nicknames()) {
    const auto before = before_build.find(nickname);
    if (before == before_build.end() || before->second != object) {
      built.nicknames.emplace(nickname, object);
    }
  }
  before_build.clear();
  // A build is set-up, as a model that a session opens: the marks of the buttons that it pressed
  // would keep every change after them for an undo, so that each case after it would run beside a
  // log that only grows.
  if (const MarkId first = UNDO_KX_ask_next_mark(latest_before_build); first != kNoMark) {
    UNDO_KX_delete_to_mark(first);
  }
  named_part = part;
  built.values.settings = changed(settings_now(), start.settings);
  for (const auto& [view, texts] : start.options) {
    built.values.options.emplace(view, changed(options_now(*view), texts));
  }
}

void restore_as_built(const std::string& part) {
  give_back(start);
  CFI_set_default_directory(DefaultDirectory::kWorking, start_folder);
  const auto built = builds.find(part);
  if (built == builds.end()) return;
  give_back(built->second.values);
  if (part == named_part) return;
  for (const auto& [nickname, object] : built->second.nicknames) {
    host::set_nickname(object, nickname);
  }
  named_part = part;
}

void begin_case(const std::string& name) { running = name; }

void mark_the_case() {
  if (case_mark != kNoMark) stop("the case displays a second model");
  // No command can close a navigator's window: only an undo past its opening does.
  if (windows_now() != start_windows) {
    stop("a navigator is open before the case: a build or a case left it open");
  }
  if (UNDO_KX_ask_latest_mark() != kNoMark) {
    stop("a mark is left before the case: a build or a case set it");
  }
  // Hidden, so that the undo button of the case's own steps never reaches it.
  case_mark = UNDO_KX_set_mark(MarkVisibility::kHidden, kCaseMark);
  if (case_mark == kNoMark) stop("no mark can be set before the case");
}

void end_case() {
  if (case_mark != kNoMark) {
    play({[] {
      if (UNDO_KX_undo_to_mark(case_mark) != ErrorCode::kOk) stop("the case cannot be undone");
      UNDO_KX_delete_mark(case_mark);
    }});
    case_mark = kNoMark;
  }
  check_references();
  restore_as_built({});
  running.clear();
}

const std::string& running_case() { return running; }

}  // namespace bench
