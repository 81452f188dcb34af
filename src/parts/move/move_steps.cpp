// The selection-steps dialog of Move Part.
#include "parts/move/move_steps.h"

#include <algorithm>
#include <array>

#include "host/display/ports.h"
#include "host/display/redraw.h"
#include "host/geometry/directions.h"
#include "host/geometry/points.h"
#include "host/part/entity_types.h"
#include "host/part/layers.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/part_manager.h"
#include "host/routing/placement.h"
#include "host/routing/ports.h"
#include "host/ui/direction_tool.h"
#include "host/ui/point_tool.h"
#include "host/ui/selection_steps.h"
#include "host/undo/undo.h"
#include "parts/move/movable_components.h"

namespace {

// Asks for the component, the method and whatever objects that method needs, and returns them as
// one request. The steps dialog reports picks by step number, and these land in an array indexed
// by the same numbers; a picked point or vector is also converted to work part coordinates at
// once. The chosen method decides which steps are available and which must be filled before the
// dialog counts as complete. Method and disconnect toggle live outside the dialog object, so the
// next dialog opens with them. Since undo is allowed while the dialog is up, picks are checked for
// being alive whenever they are tested.
enum Step { kComponentStep, kPortStep, kPointStep, kVectorStep, kCurveStep, kStepCount };

// The user's last choices, which outlive the command.
MoveMethod method = MoveMethod::kPort;
bool disconnect = false;

// Serves both to offer steps and to judge completeness. Assemblies Move Component and Placement
// Object need the component step alone; Point and Vector needs three steps.
bool is_step_used(int step) {
  switch (step) {
    case kPortStep:
      return method == MoveMethod::kPort || method == MoveMethod::kAlongCurve;
    case kPointStep:
    case kVectorStep:
      return method == MoveMethod::kPointAndVector;
    case kCurveStep:
      return method == MoveMethod::kAlongCurve;
    default:
      return true;
  }
}

SelectionMask mask_of(EntityType type) {
  SelectionMask mask;
  SEL_enable_rm_types(mask, {type});
  return mask;
}

SelectionMask curve_mask() {
  using enum EntityType;
  SelectionMask mask;
  SEL_enable_rm_types(mask, {kLine, kArc, kConic, kSpline, kSegment});
  SEL_enable_all_edges(mask);
  return mask;
}

// The point methods that the point step offers.
std::vector<PointMethod> point_step_methods() {
  using enum PointMethod;
  return {kInferred, kCursor,     kExistingPoint, kEnd,     kEndOrMiddle, kIntersection,
          kCentre,   kAngleOnArc, kQuadrant,      kOnCurve, kOnFace,      kRouteObject};
}

// The callbacks hold `this`, so the object must stay where it is while the dialog runs.
class MoveStepsDialog {
 public:
  explicit MoveStepsDialog(Tag preselected) {
    steps_.dialog.title = "Move Part";
    steps_.activity = "Moving part";
    steps_.layout_file = "rt_comp_lock_steps.ubm";
    add_items();
    steps_.on_start = [this, preselected] { start_with(preselected); };
    steps_.on_selected = [this](int step, Tag object) { on_selected(step, object); };
    // The point or vector computed from the pick stays, but is_complete goes by the pick.
    steps_.on_deselected = [this](int step, Tag) { picks_.at(step) = kNullTag; };
    steps_.on_step_entered = [this](int step) {
      if (step == kPortStep) show_ports();
    };
    steps_.on_step_left = [this](int step) {
      if (step == kPortStep) hide_ports();
    };
    steps_.is_step_available = is_step_used;
    steps_.is_complete = [this] { return is_complete(); };
    steps_.on_refresh = [this] {
      mtChangeNavButtonSensitivity(steps_.dialog, NavButton::kApply, is_commit_allowed());
    };
  }

  Response run() {
    const UndoButtonScope undo_allowed{UndoButton::kUnlocked};
    return UI_STEPS_run_application(steps_);
  }

  // A pick made for another method may still be included, so the receiver has to go by the method.
  // A port picked before switching to Placement Object is one case.
  MoveRequest request() const {
    const Tag component = picks_[kComponentStep];
    return {component,
            component_kind_of(component),
            picks_[kPortStep],
            picks_[kCurveStep],
            point_,
            direction_,
            method,
            disconnect};
  }

 private:
  void add_items() {
    std::vector<DialogItem>& items = steps_.dialog.items;
    // The labels follow the values of MoveMethod: "Along Curve" is the fifth, with index 4, as is
    // kAlongCurve.
    items.push_back(item::choice("Method",
                                 {"Port", "Point and Vector", "Assemblies Move Component",
                                  "Placement Object", "Along Curve"},
                                 method)
                        .with_icons({"rt_port", "point_and_vector", "comp_move",
                                     "rt_port_and_objects", "tangentcurves"})
                        .on_change([this] { UI_STEPS_control_menu(steps_); }));
    UI_STEPS_setup_steps(steps_, step_table());
    items.push_back(item::toggle("Disconnect Part", disconnect));
  }

  // The rows must keep the order of Step, since the row number is the index into picks_.
  std::vector<SelectionStep> step_table() {
    const auto step = [](const char* label, const char* cue, StepMethod input) {
      return SelectionStep{.label = label, .cue = cue, .methods = {input}, .advances = true};
    };
    // Both filters refuse everything until there is a live component to compare with.
    const auto is_own = [this](SelectionCandidate& picked) {
      return has_component() && lies_in_component(picked.object);
    };
    // A curve inside the component would travel along with it, so it cannot serve as the path.
    const auto is_foreign = [this](SelectionCandidate& picked) {
      return has_component() && !lies_in_component(picked.object);
    };
    return {
        step("##57Component", "Select routing part to move",
             {.label = "Routing Part",
              .mask = mask_of(EntityType::kComponent),
              .filter = accept_movable_component}),
        step("Port", "Select port for translation/rotation",
             {.label = "Port", .mask = mask_of(EntityType::kPort), .filter = is_own}),
        step("##316Point", "Define origin for translation/rotation",
             {.label = "##317Point", .point_tool = &point_tool_}),
        step("Vector", "Define vector to translate along or rotate about",
             {.label = "Vector", .direction_tool = &direction_tool_}),
        step("Along Curve", "Select a curve to translate along",
             {.label = "Curve", .mask = curve_mask(), .filter = is_foreign}),
    };
  }

  void start_with(Tag component) {
    UI_STEPS_add_object_to_sel_list(steps_, kComponentStep, component);
    // Recorded here directly, so that the pick does not depend on a selection callback.
    picks_[kComponentStep] = component;
  }

  void on_selected(int step, Tag object) {
    const Tag earlier = std::exchange(picks_.at(step), object);
    // Picking the same component again keeps the port.
    if (step == kComponentStep && earlier != object) forget_port();
    if (step == kPointStep) take_point(object, earlier);
    // The direction is read from the prototype and turned as its occurrence is. A prototype
    // direction of (1, 0, 0) in an occurrence rotated by 90 degrees about z becomes (0, 1, 0).
    if (step == kVectorStep) {
      direction_ = OCC_ask_transform_in_work(object).vector(
          DIRR_ask_direction(OCC_ask_prototype_of_occ(object)));
    }
  }

  // It was the port of another component.
  void forget_port() {
    picks_[kPortStep] = kNullTag;
    UI_STEPS_clear_sel_list(steps_, kPortStep);
  }

  void take_point(Tag point, Tag earlier) {
    // The replaced point is blanked, unless it was picked again. It may be null or gone after an
    // undo, so it is tested for being an entity before its type is asked.
    if (earlier != point && RM_is_entity(earlier) &&
        RM_ask_entity_type(earlier) == EntityType::kPoint) {
      ES_write_blank_status(earlier, true);
      DSS_REGEN_regen_object(earlier);
    }
    // Prototype coordinates again: a point at (1, 0, 0) in an occurrence shifted by 10 along x
    // gives (11, 0, 0).
    point_ = OCC_ask_transform_in_work(point).point(
        ES_ask_coordinates_of_point(OCC_ask_prototype_of_occ(point)));
  }

  // For as long as one is to be picked, the component's ports are shown even when blanked.
  void show_ports() {
    if (!has_component()) return;
    ports_ = ROUTE_ask_object_ports(picks_[kComponentStep]);
    const PortsForcedVisible forced;
    DSS_REGEN_regen_objects_in_set(ports_);
    // Notes the ports that were blanked beforehand, as hide_ports must treat these differently
    // from the rest. The list is appended to, and relies on hide_ports having emptied it.
    std::ranges::copy_if(ports_, std::back_inserter(blanked_ports_), ES_is_blanked);
    std::ranges::for_each(blanked_ports_, gt315s);
  }

  void hide_ports() {
    // The exchange empties the list first, so leaving the step twice does no harm.
    for (const Tag port : std::exchange(blanked_ports_, {})) {
      // An undo during the step may have deleted the port.
      if (RM_ask_alive_state(port)) gt314(port);
    }
    DSS_REGEN_regen_objects_in_set(std::exchange(ports_, {}));
  }

  // An undo may have taken a picked object away.
  bool is_picked(int step) const { return RM_ask_alive_state(picks_.at(step)); }
  bool has_component() const { return is_picked(kComponentStep); }

  bool lies_in_component(Tag object) const {
    return OCC_is_descendant_of_part_occ(object, picks_[kComponentStep]);
  }

  // Picks left over in steps that the method does not use are ignored.
  bool is_complete() const {
    for (int step = 0; step < kStepCount; ++step) {
      if (is_step_used(step) && !is_picked(step)) return false;
    }
    return true;
  }

  // OK stays open to a part that is not, since it leads on to the command that edits the placement.
  bool is_commit_allowed() const {
    return is_complete() && (method != MoveMethod::kPlacementObject ||
                             !has_placed_part_data(picks_[kComponentStep]));
  }

  // Indexed by Step, and null where nothing is picked.
  std::array<Tag, kStepCount> picks_{};
  Vec3 point_;
  Vec3 direction_;
  Tags ports_;
  Tags blanked_ports_;
  // The step table holds pointers to both tools. Being declared before steps_, they are destroyed
  // after it.
  PointTool point_tool_ = UI_POINT_init_options(point_step_methods());
  DirectionTool direction_tool_ = UI_DIRR_init_options();
  StepsDialog steps_;
};

}  // namespace

std::optional<MoveRequest> ask_what_to_move(Tag preselected) {
  while (true) {
    MoveStepsDialog dialog{std::exchange(preselected, kNullTag)};
    const Response response = dialog.run();
    if (response == Response::kOk) return dialog.request();
    // Any other response opens a new dialog, without the preselection, which is used up.
    if (response == Response::kBack || response == Response::kCancel) return std::nullopt;
  }
}

bool has_placed_part_data(Tag component) {
  using namespace KXS::Routing;
  // Lets callers pass either the picked component, as the dialog does, or the work part's
  // occurrence, as MovePass does.
  const Tag target = ROUTE_remap_root_occ_to_work_occ(component).occurrence;
  const Tag manager = GetPartManager(KXS::Part::GetPartOfObject(target));
  return manager != kNullTag &&
         PartManager::GetPlacedPartDataOnPartOccurrence(manager, target) != kNullTag;
}
