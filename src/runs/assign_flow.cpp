// Assign Flow Direction: an arrow on each segment of the run shows its subroute's flow; the user
// picks one and assigns, reverses or removes the flow of its subroute.
#include <set>

#include "host/display/colour_names.h"
#include "host/display/display_objects.h"
#include "host/geometry/curves.h"
#include "host/geometry/view.h"
#include "host/journal/journal.h"
#include "host/journal/runs.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/part.h"
#include "host/routing/runs.h"
#include "host/ui/dialog.h"
#include "host/ui/selection.h"
#include "host/ui/selection_scope.h"
#include "paths/flow_arrow/arrow_shape.h"
#include "paths/flow_arrow/flow_arrow.h"
#include "runs/run_flow.h"

namespace {

using FlowMode = VQOpen::Routing::Run::FlowMode;

enum Item { kArrows, kAssign, kReverse, kRemove /* in dialog order */ };

// What the dialog may do with a subroute's flow: give it one, or turn or remove the one it has.
enum class FlowState { kNone = 0, kFixed = 1, kAssigned = 2 };

// Where on its segment an arrow sits.
constexpr double kArrowFraction = 0.45;
// An arrow's half length and half width, as shares of the host's size measure.
constexpr double kHalfLength = 0.25;
constexpr double kHalfWidth = 0.125;
// The colours of the arrows whose flow the dialog may not change, and of the others.
constexpr int kFixedFlowColour = 214;
constexpr int kArrowColour = 3;

FlowState flow_state_of(Tag subroute) {
  return rt_flow_arrow_ask_subroute_field(subroute) == SubrouteFlow::kUnassigned
             ? FlowState::kNone
             : FlowState::kAssigned;
}

// The size of the arrows, so that they keep theirs on the screen as the view zooms.
double arrow_size() { return PART_ask_MEC(CONTEXT_ask_work_part()) / VIEW_ask_display_scale(); }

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

  flow_arrow::Flow flow_of(Tag segment) const {
    const Tag subroute = ROUTE_ask_segment_run_subroute(segment, run_);
    if (flow_state_of(subroute) == FlowState::kNone) return flow_arrow::Flow::kUndirected;
    return ROUTE_is_segment_flow_dir_reversed(segment, subroute) ? flow_arrow::Flow::kAgainstSegment
                                                                 : flow_arrow::Flow::kAlongSegment;
  }

  // A little before the segment's middle: a closed head pointing along the flow, or two heads
  // that meet there without a flow. Drawn across the segment in the plane of the view.
  DisplayGeometry geometry_of(Tag segment) const {
    const CurvePoint at = EVC_initialize(segment).at_fraction(kArrowFraction);
    const flow_arrow::ArrowPlace place{at.point, unit(at.tangent), VIEW_ask_orientation().z};
    const double size = arrow_size();
    return {
        .position = at.point,
        .points = flow_arrow::arrow_outline(place, flow_arrow::ArrowType::kClosed, flow_of(segment),
                                            kHalfLength * size, 2.0 * kHalfWidth * size)};
  }

  void draw_arrows() {
    parent_ = DISP_OBJ_create_object({.kind = DisplayKind::kGroup});
    for (const Tag segment : ROUTE_ask_run_segments(run_)) {
      const bool is_fixed =
          flow_state_of(ROUTE_ask_segment_run_subroute(segment, run_)) == FlowState::kFixed;
      DISP_OBJ_create_object({.kind = DisplayKind::kPolyline,
                              .parent = parent_,
                              .object = segment,
                              .geometry = [this, segment] { return geometry_of(segment); },
                              .colour = COLOR_ask_closest_color_in_displayed_part(
                                  is_fixed ? kFixedFlowColour : kArrowColour)});
    }
  }

  void redraw_arrows() const {
    DISP_OBJ_update_object_geometry(parent_);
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
    const Tag arrow = rt_flow_arrow_ask_prototype_in_work_part(candidate.object);
    if (!arrow || RM_ask_entity_type(arrow) != EntityType::kDisplayHandle) return false;
    const Tag segment = segment_of(arrow);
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
