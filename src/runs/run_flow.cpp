// Show Flow and Reverse Flow on the run that the run navigator's menu remembered.
#include "runs/run_flow.h"

#include "host/display/temporary.h"
#include "host/geometry/curves.h"
#include "host/journal/journal.h"
#include "host/journal/runs.h"
#include "host/routing/runs.h"
#include "host/ui/messages.h"

namespace {

// Where on a segment its cone head is drawn: a little before the middle for a flow, and at the
// middle, pointing back, for none.
constexpr double kFlowFraction = 0.45;
constexpr double kNoFlowFraction = 0.5;
constexpr ConeheadSizes kFlowCone{0.0, 0.4, 0.05};

Tag& flow_run() {
  static Tag run = kNullTag;
  return run;
}

void show_segment_flow(const VQOpen::Routing::Run& journal, Tag run, Tag segment) {
  const Curve curve = EVC_initialize(segment);
  if (journal.AskSegmentFlow(run, segment)) {
    const CurvePoint at = curve.at_fraction(kFlowFraction);
    const bool reversed =
        ROUTE_is_segment_flow_dir_reversed(segment, ROUTE_ask_segment_run_subroute(segment, run));
    DSS_TEMP_display_coneheads(at.point, reversed ? -at.tangent : at.tangent, kFlowCone);
  } else {
    const CurvePoint at = curve.at_fraction(kNoFlowFraction);
    DSS_TEMP_display_coneheads(at.point, -at.tangent, kFlowCone);
  }
}

}  // namespace

void UI_ROUTE_set_flow_run(Tag run) { flow_run() = run; }

Tag UI_ROUTE_ask_flow_run() { return flow_run(); }

void route_reverse_run_flow() {
  const Tag run = flow_run();
  if (!run) {
    mtStatusArea("No run to reverse flow direction");
    return;
  }
  if (!ROUTE_reverse_run_flow(run)) mtStatusArea("Run flow direction cannot be reversed");
}

void route_show_run_flow() {
  const Tag run = flow_run();
  if (!run) {
    mtStatusArea("No run to show flow direction");
    return;
  }
  const auto& journal = journaled<VQOpen::Routing::Run>();
  for (const Tag segment : ROUTE_ask_run_segments(run)) show_segment_flow(journal, run, segment);
}
