// Verbs that open the navigators and list those that are registered.
#include "ui/navigators.h"
#include "console/verbs.h"

namespace console {
namespace {

void open(Words& words) {
  const std::string identifier = words.text();
  words.expect_end();
  host::open_navigator(identifier);
}

const Verb kVerbs[] = {
    {"navigator open", "IDENTIFIER", "click a navigator's tab beside the graphics window", open},
    {"show navigators", "", "list the registered navigators, each as often as it was registered",
     [](Words&) { print_all(host::describe_navigators()); }},
};

}  // namespace
}  // namespace console
