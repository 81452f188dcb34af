// Assign Flow Direction: an arrow on each segment of the run shows its subroute's flow; the user
// picks one and assigns, reverses or removes the flow of its subroute.
#include <array>
#include <set>
#include <vector>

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

// What the three buttons do to the selected arrow's subroute, in dialog order.
enum FlowChange : std::size_t { kAssignChange, kReverseChange, kRemoveChange, kFlowChanges };
constexpr std::array<const char*, kFlowChanges> kChangeLabels{"Assign Flow", "Reverse Flow",
                                                              "Remove Flow"};
constexpr std::array<const char*, kFlowChanges> kChangeIcons{"arrowright", "reverse_direction",
                                                             "delete"};

// What the dialog may do with a subroute's flow: give it one, or turn or remove the one it has; a
// flow that another product set it leaves alone. The values are the subroute's flow field's.
enum class FlowState {
  kNone = kNoFlowField,
  kFixed = kFixedFlowField,
  kAssigned = kAssignedFlowField
};

// Where on its segment an arrow sits.
constexpr double kArrowFraction = 0.45;
// An arrow's half length and half width, as shares of the host's size measure.
constexpr double kHalfLength = 0.25;
constexpr double kHalfWidth = 0.125;
// The colours of the arrows whose flow the dialog may not change, and of the others.
constexpr int kFixedFlowColour = 214;
constexpr int kArrowColour = 3;

FlowState flow_state_of(Tag subroute) {
  return static_cast<FlowState>(rt_flow_arrow_ask_subroute_field(subroute));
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
    std::vector<Vec3> points =
        flow_arrow::arrow_outline(place, flow_arrow::ArrowType::kClosed, flow_of(segment),
                                  kHalfLength * size, 2.0 * kHalfWidth * size);
    for (Vec3& point : points) point = shown(point);
    return {.position = shown(at.point), .points = std::move(points)};
  }

  // The display lies in the displayed part's coordinates.
  static Vec3 shown(const Vec3& point) {
    return CONTEXT_adjust_point(point, Space::kWorkPart, Space::kDisplayedPart);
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

  // Whether each of the three changes is offered for the selected arrow, in dialog order.
  std::array<bool, kFlowChanges> offered_changes() const {
    const FlowState state = selected_ ? flow_state_of(subroute_of(selected_)) : FlowState::kFixed;
    return {state == FlowState::kNone, state == FlowState::kAssigned,
            state == FlowState::kAssigned};
  }

  void update_sensitivity() {
    const auto offered = offered_changes();
    for (std::size_t change = 0; change < kFlowChanges; ++change) {
      mtChangeItemSensitivity(dialog_, kAssign + static_cast<int>(change), offered[change]);
    }
  }

  bool is_changeable(Tag arrow) const {
    return flow_state_of(subroute_of(arrow)) != FlowState::kFixed;
  }

  bool accepts(const SelectionCandidate& candidate) const {
    const Tag arrow = rt_flow_arrow_ask_prototype_in_work_part(candidate.object);
    if (!arrow || RM_ask_entity_type(arrow) != EntityType::kDisplayHandle) return false;
    if (is_select(candidate.reason)) return is_changeable(arrow);
    return is_deselect(candidate.reason) && members_.contains(segment_of(arrow));
  }

  bool accepts_double_click(const SelectionCandidate& candidate) const {
    const Tag arrow = rt_flow_arrow_ask_prototype_in_work_part(candidate.object);
    return arrow && RM_ask_entity_type(arrow) == EntityType::kDisplayHandle && is_changeable(arrow);
  }

  void select_arrow(Tag arrow) {
    selected_ = arrow;
    selected_segment_ = arrow ? segment_of(arrow) : kNullTag;
    members_.clear();
    if (const Tag subroute = subroute_of(selected_)) {
      for (const Tag segment : ROUTE_ask_run_segments(run_)) {
        if (ROUTE_ask_segment_run_subroute(segment, run_) == subroute) members_.insert(segment);
      }
    }
  }

  void on_pick(const SelectionEvent& event) {
    if (is_select(event.reason)) {
      if (selected_ && selected_ != event.object) {
        SEL_find_and_remove_from_list(selection_.list, selected_);
      }
      select_arrow(event.object);
    } else if (is_deselect(event.reason) && event.object == selected_) {
      select_arrow(kNullTag);
    } else if (event.reason == SelectionReason::kDoubleClicked) {
      select_arrow(event.object);
      // The change that a double click makes: a flow where there is none, else the other way.
      const auto offered = offered_changes();
      if (offered[kAssignChange]) return change_flow(kAssignChange);
      if (offered[kReverseChange]) return change_flow(kReverseChange);
    }
    update_sensitivity();
  }

  void change_flow(std::size_t change) {
    if (!subroute_of(selected_)) return;
    const auto& journal = journaled<VQOpen::Routing::Run>();
    switch (change) {
      case kAssignChange:
        journal.SetSegmentFlow(run_, selected_segment_, FlowMode::kAssign);
        break;
      case kReverseChange:
        journal.ReverseSegmentFlow(run_, selected_segment_);
        break;
      default:
        journal.SetSegmentFlow(run_, selected_segment_, FlowMode::kRemove);
        break;
    }
    redraw_arrows();
    update_sensitivity();
  }

  // The three changes, each as its button offers it; the first offered is the default.
  std::vector<GraphicsMenuEntry> menu_entries() {
    if (!selected_) return {};
    const auto offered = offered_changes();
    std::vector<GraphicsMenuEntry> entries;
    bool has_default = false;
    for (std::size_t change = 0; change < kFlowChanges; ++change) {
      const bool is_default = offered[change] && !has_default;
      has_default = has_default || is_default;
      entries.push_back({.label = kChangeLabels[change],
                         .available = offered[change],
                         .is_default = is_default,
                         .choose = [this, change] { change_flow(change); }});
    }
    return entries;
  }

  GraphicsSelection make_selection() {
    GraphicsSelection selection;
    SEL_set_defaults(
        selection, Gestures::kSingle,
        [this](SelectionCandidate& candidate) { return accepts(candidate); },
        [this](const SelectionEvent& event) { on_pick(event); });
    SEL_enable_rm_types(selection.mask, {EntityType::kDisplayHandle});
    GIT_register_double_click_filter(selection, [this](SelectionCandidate& candidate) {
      return accepts_double_click(candidate);
    });
    GIT_register_popup_menu(selection, [this] { return menu_entries(); });
    return selection;
  }

  DialogItem change_button(std::size_t change) {
    return item::button(kChangeLabels[change], [this, change] { change_flow(change); })
        .with_icons({kChangeIcons[change]});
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
      .items = {item::selection(selection_), change_button(kAssignChange),
                change_button(kReverseChange), change_button(kRemoveChange)},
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
