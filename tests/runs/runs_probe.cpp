// Verbs for the run commands that the run navigator's buttons and menus start: the comparison of
// the work part's runs with another part's.
#include "console/verbs.h"
#include "runs/run_comparison.h"

namespace {

using console::Words;

void compare_runs(Words& words) {
  words.expect_end();
  console::run_audited([] { UI_RUN_NAV_apply_comparison(nullptr); });
}

const console::Verb kVerbs[] = {
    {"runs-compare", "",
     "compare the work part's runs with another part's, as Comparison "
     "Settings does",
     compare_runs},
};

}  // namespace
