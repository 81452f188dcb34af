// Verbs that show what a comparison of runs found on a run's items.
#include "host/routing/run_compare.h"
#include "console/fixtures.h"
#include "routing/model/run_discrepancy.h"
#include "system/observation.h"
#include "system/store.h"

namespace console {
namespace {

void show_run_compare(Words& words) {
  const Tag run = words.object();
  words.expect_end();
  std::vector<std::string> lines;
  for (const Tag status : om::referrers<host::RunItemCompareStatus>(run)) {
    const auto& stored = om::read<host::RunItemCompareStatus>(status);
    lines.push_back(stored.status + " " + stored.reference_id + ": " +
                    (stored.item ? om::label(stored.item) : std::string{"none"}));
  }
  print_all(lines);
}

const Verb kVerbs[] = {
    {"show run-compare", "RUN",
     "list what a comparison found on the run's items: Missing, Extra or Discrepancy",
     show_run_compare},
};

}  // namespace
}  // namespace console
