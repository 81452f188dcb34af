// Verbs that open the navigators and list those that are registered.
#include "ui/navigators.h"
#include "console/verbs.h"
#include "host/system/text.h"
#include "system/observation.h"

namespace console {
namespace {

void open(Words& words) {
  const std::string identifier = words.text();
  words.expect_end();
  run_audited([&] { host::open_navigator(identifier); });
}

// The navigators' windows, oldest first, and whether each is shown.
void show_windows(Words& words) {
  words.expect_end();
  for (const Tag tag : om::objects_in<host::TreeListManager>(kNullTag)) {
    const auto& window = om::read<host::TreeListManager>(tag);
    host::notice(
        formatted("window %s%s", host::in_quotes(window.title), window.visible ? "" : " hidden"));
  }
}

const Verb kVerbs[] = {
    {"navigator open", "IDENTIFIER", "click a navigator's tab beside the graphics window", open},
    {"show navigators", "", "list the registered navigators, each as often as it was registered",
     [](Words&) { print_all(host::describe_navigators()); }},
    {"show windows", "", "list the navigators' windows, and which are hidden", show_windows},
};

}  // namespace
}  // namespace console
