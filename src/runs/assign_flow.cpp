// Assign Flow Direction: an arrow on each segment of the run shows its subroute's flow; the user
// picks one and assigns, reverses or removes the flow of its subroute.
#include <set>

#include "host/display/display_objects.h"
#include "host/geometry/curves.h"
#include "host/journal/journal.h"
#include "host/journal/runs.h"
#include "host/part/entity_types.h"
#include "host/routing/runs.h"
#include "host/ui/dialog.h"
#include "host/ui/selection.h"
#include "host/ui/selection_scope.h"
#include "runs/run_flow.h"

namespace {

using FlowMode = VQOpen::Routing::Run::FlowMode;

enum Item { kArrows, kAssign, kReverse, kRemove /* in dialog order */ };

// What the dialog may do with a subroute's flow: give it one, or turn or remove the one it has.
enum class FlowState { kNone = 0, kFixed = 1, kAssigned = 2 };

// Where on its segment an arrow sits, and how long it is drawn, in the part's units.
constexpr double kArrowFraction = 0.45;
constexpr double kArrowLength = 10.0;

FlowState flow_state_of(Tag subroute) {
  if (!subroute) return FlowState::kNone;
  return ROUTE_ask_subroute_flow(subroute) == SubrouteFlow::kUnassigned ? FlowState::kNone
                                                                        : FlowState::kAssigned;
}

class AssignFlowDialog {
 public:
  explicit AssignFlowDialog(Tag run) : run_{run} {}
  AssignFlowDialog(const AssignFlowDialog&) = delete;
  ~AssignFlowDialog() { UI_ROUTE_set_flow_run(kNullTag); }

  void run() {
    const DisplayObjectScope display;
    const SelectionScope scope{Scope::kWorkPartAndBelow};
    mtDialogExtended(dialog_);
  }

 private:
  Tag segment_of(Tag arrow) const { return DISP_OBJ_ask_object_attr(arrow).object; }
  Tag subroute_of(Tag arrow) const {
    return arrow ? ROUTE_ask_segment_run_subroute(segment_of(arrow), run_) : kNullTag;
  }

  // The arrow is a line along the flow from a little before the segment's middle; without a flow
  // it is a handle without direction.
  DisplayGeometry geometry_of(Tag segment) const {
    const CurvePoint at = EVC_initialize(segment).at_fraction(kArrowFraction);
    const Tag subroute = ROUTE_ask_segment_run_subroute(segment, run_);
    if (flow_state_of(subroute) == FlowState::kNone) return {at.point, {}};
    const bool reversed = ROUTE_is_segment_flow_dir_reversed(segment, subroute);
    return {at.point, (reversed ? -at.tangent : at.tangent) * kArrowLength};
  }

  void draw_arrows() {
    parent_ = DISP_OBJ_create_object({.kind = DisplayKind::kGroup});
    for (const Tag segment : ROUTE_ask_run_segments(run_)) {
      const bool has_flow =
          flow_state_of(ROUTE_ask_segment_run_subroute(segment, run_)) != FlowState::kNone;
      DISP_OBJ_create_object({.kind = has_flow ? DisplayKind::kLine : DisplayKind::kHandle,
                              .style = has_flow ? HandleStyle::kNone : HandleStyle::kBall,
                              .parent = parent_,
                              .object = segment,
                              .geometry = [this, segment] { return geometry_of(segment); }});
    }
  }

  // An arrow's kind is fixed at its making, so the arrows are drawn anew.
  void redraw_arrows() {
    DISP_OBJ_delete_objects(parent_);
    draw_arrows();
    selected_ = kNullTag;
    for (const Tag arrow : DISP_OBJ_ask_child_objects(parent_)) {
      if (segment_of(arrow) == selected_segment_) selected_ = arrow;
    }
    selection_.list = {};
    DISP_OBJ_make_display_current();
  }

  void delete_arrows() {
    DISP_OBJ_delete_objects(parent_);
    parent_ = kNullTag;
    DISP_OBJ_make_display_current();
  }

  void update_sensitivity() {
    const FlowState state = selected_ ? flow_state_of(subroute_of(selected_)) : FlowState::kFixed;
    mtChangeItemSensitivity(dialog_, kAssign, state == FlowState::kNone);
    mtChangeItemSensitivity(dialog_, kReverse, state == FlowState::kAssigned);
    mtChangeItemSensitivity(dialog_, kRemove, state == FlowState::kAssigned);
  }

  bool accepts(const SelectionCandidate& candidate) const {
    if (RM_ask_entity_type(candidate.object) != EntityType::kDisplayHandle) return false;
    const Tag segment = segment_of(candidate.object);
    if (is_select(candidate.reason)) {
      return flow_state_of(ROUTE_ask_segment_run_subroute(segment, run_)) != FlowState::kFixed;
    }
    return is_deselect(candidate.reason) && members_.contains(segment);
  }

  void on_pick(const SelectionEvent& event) {
    if (is_select(event.reason)) {
      if (selected_ && selected_ != event.object) {
        SEL_find_and_remove_from_list(selection_.list, selected_);
      }
      selected_ = event.object;
      selected_segment_ = segment_of(selected_);
      members_.clear();
      if (const Tag subroute = subroute_of(selected_)) {
        for (const Tag segment : ROUTE_ask_run_segments(run_)) {
          if (ROUTE_ask_segment_run_subroute(segment, run_) == subroute) members_.insert(segment);
        }
      }
    } else if (is_deselect(event.reason) && event.object == selected_) {
      selected_ = kNullTag;
      selected_segment_ = kNullTag;
      members_.clear();
    }
    update_sensitivity();
  }

  void change_flow(void (*change)(Tag run, Tag segment)) {
    if (!subroute_of(selected_)) return;
    change(run_, selected_segment_);
    redraw_arrows();
    update_sensitivity();
  }

  GraphicsSelection make_selection() {
    GraphicsSelection selection;
    SEL_set_defaults(
        selection, Gestures::kSingle,
        [this](SelectionCandidate& candidate) { return accepts(candidate); },
        [this](const SelectionEvent& event) { on_pick(event); });
    SEL_enable_rm_types(selection.mask, {EntityType::kDisplayHandle});
    return selection;
  }

  Tag run_;
  Tag parent_ = kNullTag;
  Tag selected_ = kNullTag;  // the arrow
  Tag selected_segment_ = kNullTag;
  std::set<Tag> members_;  // the segments of the selected arrow's subroute
  GraphicsSelection selection_ = make_selection();
  Dialog dialog_{
      .title = "Assign Flow Direction",
      .cue = "Select flow direction arrow to assign/reassign flow direction",
      .items = {item::selection(selection_),
                item::button("Assign Flow",
                             [this] {
                               change_flow([](Tag run, Tag segment) {
                                 journaled<VQOpen::Routing::Run>().SetSegmentFlow(
                                     run, segment, FlowMode::kAssign);
                               });
                             })
                    .with_icons({"arrowright"}),
                item::button("Reverse Flow",
                             [this] {
                               change_flow([](Tag run, Tag segment) {
                                 journaled<VQOpen::Routing::Run>().ReverseSegmentFlow(run, segment);
                               });
                             })
                    .with_icons({"reverse_direction"}),
                item::button("Remove Flow",
                             [this] {
                               change_flow([](Tag run, Tag segment) {
                                 journaled<VQOpen::Routing::Run>().SetSegmentFlow(
                                     run, segment, FlowMode::kRemove);
                               });
                             })
                    .with_icons({"delete"})},
      .on_start =
          [this] {
            draw_arrows();
            update_sensitivity();
          },
      // The arrows go on every way out, an error's too.
      .on_end = [this] { delete_arrows(); },
  };
};

}  // namespace

void route_assign_flow_direction() {
  const Tag run = UI_ROUTE_ask_flow_run();
  if (!run) return;
  AssignFlowDialog{run}.run();
}
