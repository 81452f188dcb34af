// Verbs for what other libraries and the run navigator's own commands call: the module root, and
// the closing of the navigator.
#include "console/verbs.h"
#include "host/ui/messages.h"
#include "runnav/run_nav.h"

namespace {

using console::Words;

void ask_module_root(Words& words) {
  words.expect_end();
  listUIfprintf("module root: %s", RUN_NAV_ask_module_root() ? "made" : "none");
}

void close_navigator(Words& words) {
  words.expect_end();
  const KXS::RUN_NAV_module_root* root = RUN_NAV_ask_module_root();
  if (const KXS::RUN_NAV_nav* navigator = root ? root->ask_run_nav() : nullptr) {
    navigator->implement_unload();
  }
}

const console::Verb kVerbs[] = {
    {"runnav-module-root", "", "ask for the run navigator's module root, as a library may",
     ask_module_root},
    {"runnav-close", "", "close the run navigator, as its Exit command does", close_navigator},
};

}  // namespace
