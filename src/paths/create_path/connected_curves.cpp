// Connected Curves: gathering the chainable curves, and laying segments along the chain.
#include "paths/create_path/connected_curves.h"

#include "host/geometry/curves.h"
#include "host/geometry/update.h"
#include "host/journal/segments.h"
#include "host/part/assembly.h"
#include "host/part/entity_types.h"
#include "host/part/layers.h"
#include "host/part/part.h"
#include "host/routing/route_objects.h"
#include "host/routing/tolerance.h"
#include "host/ui/messages.h"
#include "paths/create_path/curve_chain.h"
#include "paths/create_path/segments.h"

namespace create_path {
namespace {

// Whether the user sees a curve as one of their own.
class CandidateTest {
 public:
  bool operator()(Tag curve) const {
    const int own_layer = RM_ask_display_data(curve).layer;
    // Where the assembly shows the whole work part on one layer, that layer decides whether its
    // own objects are visible. Occurrences keep their own.
    const int layer = work_layer_ != 0 && !OCC_is_occurrence(curve) ? work_layer_ : own_layer;
    const int guide_layer = ES_ROUTE_ask_seg_guide_layer();
    // Both layers are held against the guide layer, so a curve is left out if either matches. The
    // table of states begins at kFirstLayer, hence the shift, and a layer outside the table
    // throws.
    return own_layer != guide_layer && layer != guide_layer && !ES_is_blanked(curve) &&
           states_.at(layer - kFirstLayer) != LayerState::kInvisible &&
           !RM_ask_condemned_state(curve) && !KXS::Routing::IsSegment(curve);
  }

 private:
  // The states are read once, when the test is made, so a new test is needed after layers change.
  std::vector<LayerState> states_ = base_Layer_AskStates();
  // On which the assembly shows all of the work part; 0 when its objects keep their own.
  int work_layer_ =
      CONTEXT_ask_in_context() ? OCC_ask_part_occ_layer_mode(CONTEXT_ask_work_occ()) : 0;
};

// The ends are read from the same object whose tag is stored: the one in the work part if there is
// one, otherwise the object as given.
CP_chain_curve_s CP_ask_chain_curve_ends(Tag object) {
  const Tag in_work = ROUTE_ask_object_in_work(object);
  const Tag curve = in_work ? in_work : object;
  const Curve shape = EVC_initialize(curve);
  return {curve, shape.start(), shape.end()};
}

std::vector<CP_chain_curve_s> CP_gather_chain_curves(const ROUTE_chain_input_s& input) {
  const Tag part = CONTEXT_ask_work_part();
  // One test serves the whole gathering, so every curve is judged by the same layer states.
  const CandidateTest is_candidate;
  std::vector<CP_chain_curve_s> curves;
  for (const EntityType type : CP_chainable_types(input)) {
    for (const Tag object : input.allow_component_curves
                                ? RM_start_type_cycle_in_part(part, type)
                                : RM_cycle_entities_by_type(PART_ask_rm_part_of_part(part), type)) {
      if (is_candidate(object)) curves.push_back(CP_ask_chain_curve_ends(object));
    }
  }
  return curves;
}

bool is_wholly_followed(const Tags& segments) {
  if (segments.size() != 1) return false;
  const auto [start, end] = ES_ROUTE_ask_segment_follow_parms(segments.front());
  const double tolerance = ROUTE_ask_length_tolerance();
  return std::abs(start) <= tolerance && std::abs(end - 1.0) <= tolerance;
}

// The ends are those from before any corner, which gives the segment others.
void finish_with_corners(Session& session, Tag segment) {
  const auto [start, end] = ES_ROUTE_ask_segment_end_objs(segment);
  CP_finish_new_segment(session, segment);
  for (const Tag rcp : {start, end}) CP_assign_default_elbow_or_corner(session, rcp);
}

void fill_gaps(Session& session, Tag curve) {
  const Tags segments = ROUTE_fill_in_follow_curve_gaps(curve);
  // The update comes first, so that the new segments are up to date when their ends are read.
  UPDATE_do_update();
  for (const Tag segment : segments) finish_with_corners(session, segment);
}

// Answers how many curves got segments; nothing when a bend or a miter was in the way.
std::optional<int> CP_create_chain_segments(Session& session, const Tags& chain) {
  // The chain is laid on its own and does not continue from the path's last control point.
  session.record.last_rcp = kNullTag;
  int count = 0;
  for (const Tag curve : chain) {
    const Tags followers = KXS::Routing::GetReferencingSegments(curve);
    // A curve that one segment already covers is passed over and not counted.
    if (is_wholly_followed(followers)) continue;
    if (followers.empty()) {
      const std::optional<SegmentEnds> ends = CP_create_end_rcps(curve);
      // Leaving here ends the whole chain. Curves before this one keep their segments, but no
      // count is answered for them.
      if (!ends) return std::nullopt;
      // One control point for both ends means that the curve closes on itself. It is refused and
      // the loop stops, yet the curves done before it are still counted: if the third of five is
      // closed, the answer is at most 2.
      if (ends->start == ends->end) {
        CP_refuse_closed_curve(ends->start);
        break;
      }
      finish_with_corners(session,
                          journaled<VQOpen::Routing::SegmentManager>().CreateSegmentOnCurve(
                              CONTEXT_ask_work_part(), curve, ends->start, ends->end));
    } else {
      // The curve has segments that leave part of it free, so only the missing stretches are added
      // and the existing ones stay.
      fill_gaps(session, curve);
    }
    ++count;
  }
  return count;
}

}  // namespace

// The order here is also the order in which candidates are gathered. With nothing allowed the list
// is empty, and so are the candidates.
std::vector<EntityType> CP_chainable_types(const ROUTE_chain_input_s& input) {
  std::vector<EntityType> types;
  if (input.allow_lines) types.push_back(EntityType::kLine);
  if (input.allow_arcs) types.push_back(EntityType::kArc);
  if (input.allow_splines) types.push_back(EntityType::kSpline);
  return types;
}

void CP_create_connected_curves(Session& session, Tag picked) {
  const Tag curve = ROUTE_ask_object_in_work(picked);
  // A pick without a counterpart in the work part ends the command quietly, before any message.
  if (!curve) return;
  mtStatusAreaImmediate("Generating potential curves...");
  const std::vector<CP_chain_curve_s> candidates =
      CP_gather_chain_curves(session.simple.chain_input);
  mtStatusArea("Finding connected curves...");
  // The ends of two curves are compared with the general length tolerance, so curves with wider
  // gaps do not chain.
  const Tags chain = CP_chain_connected_curves(candidates, curve, ROUTE_ask_length_tolerance());
  // A count of 0 is reported as well; only a chain that was broken off goes without this message.
  if (const std::optional<int> count = CP_create_chain_segments(session, chain)) {
    mtStatusArea(formatted(nat110("Created segments on %d chained curves"), *count));
  }
}

}  // namespace create_path
