// Verbs for the run commands that the run navigator's buttons and menus start: the comparison of
// the work part's runs with another part's.
#include "console/verbs.h"
#include "host/geometry/view.h"
#include "host/part/occurrences.h"
#include "host/ui/messages.h"
#include "lumvar/run_comparison.h"
#include "runs/assemble_runs.h"
#include "runs/import_runs.h"
#include "runs/resolve_discrepancy.h"
#include "runs/run_comparison.h"
#include "runs/run_flow.h"

namespace {

using console::Words;

void compare_runs(Words& words) {
  words.expect_end();
  console::run_audited([] { UI_RUN_NAV_apply_comparison(nullptr); });
}

// As the run node's menu does: the run is remembered, then the command runs.
void flow(Words& words) {
  const Tag run = words.accept("none") ? kNullTag : words.object();
  const std::string command = words.text();
  words.expect_end();
  UI_ROUTE_set_flow_run(run);
  if (command == "show") {
    console::run_audited(route_show_run_flow);
  } else if (command == "reverse") {
    console::run_audited(route_reverse_run_flow);
  } else if (command == "assign") {
    console::run_audited(route_assign_flow_direction);
  } else {
    throw host::Mistake{"say show, reverse or assign"};
  }
}

// As another library does: it hands over runs of its own, here those of a part.
void compare_given(Words& words) {
  const Tag part = words.object();
  words.expect_end();
  const auto runs = UI_RUN_DISCREPANCY_collect_runs(part, "*", false);
  console::run_audited([&] {
    UI_RUN_DISCREPANCY_compare_runs_against_work_part(static_cast<int>(runs.size()), runs.data());
  });
}

// As a sibling library does when it compares runs with an item revision.
void browse(Words& words) {
  const bool compare = words.accept("compare");
  if (!compare && !words.accept("import")) throw host::Mistake{"say import or compare"};
  words.expect_end();
  std::string item;
  std::string revision;
  const int result = KXS::RoutingUI::BrowseForXmlItemRevision(
      item, revision,
      compare ? KXS::RoutingUI::XmlBrowserType::kCompareRuns
              : KXS::RoutingUI::XmlBrowserType::kImportRuns);
  listUIfprintf("browsed: %d, item \"%s\", revision \"%s\"", result, item, revision);
}

// One sub-assembly's runs brought into the work part, which keeps its own. A component names
// its part.
void assemble_part(Words& words) {
  Tag part = words.object();
  if (OCC_is_part_occurrence(part)) part = OCC_ask_part_of_part_occ(part);
  words.expect_end();
  console::run_audited([part] {
    if (const int failure = UI_RUN_DISCREPANCY_assemble_runs(part, true)) {
      listUIfprintf("failed: %d", failure);
    }
  });
}

// As the mouse wheel does: the work view shows the model larger by the factor, about its middle.
void zoom(Words& words) {
  const double factor = words.positive_real();
  words.expect_end();
  DSS_zoom_view({-1.0 / factor, -1.0 / factor, 0.0}, {1.0 / factor, 1.0 / factor, 0.0});
}

const console::Verb kVerbs[] = {
    {"runs-assemble-part", "PART",
     "bring a sub-assembly's runs into the work part, as Assemble does for each", assemble_part},
    {"runs-browse", "import|compare",
     "choose an item revision of run files, as another library does for importing or comparing",
     browse},
    {"runs-compare-given", "PART",
     "compare the runs of a part with the work part's, as another library hands them over",
     compare_given},
    {"runs-resolve", "", "open the Discrepancies dialog, as Resolve Discrepancies does",
     [](Words& words) {
       words.expect_end();
       console::run_audited(UI_RUN_resolve_discrepancy);
     }},
    {"runs-import", "", "import runs from a folder, as Import Runs does",
     [](Words& words) {
       words.expect_end();
       console::run_audited(UI_RUN_NAV_import_runs);
     }},
    {"runs-flow", "RUN|none show|reverse|assign",
     "show, reverse or assign the flow of a run, as the run node's menu does", flow},
    {"runs-zoom", "FACTOR", "zoom the work view in by the factor, as the mouse wheel does", zoom},
    {"runs-compare", "",
     "compare the work part's runs with another part's, as Comparison "
     "Settings does",
     compare_runs},
};

}  // namespace
