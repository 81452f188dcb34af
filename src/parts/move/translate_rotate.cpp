// The Translate/Rotate dialog.
#include "parts/move/translate_rotate.h"

#include "framework/services/highlighting.h"
#include "host/journal/ports.h"
#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/connections.h"
#include "host/routing/mates.h"
#include "host/routing/placement.h"
#include "host/routing/solver.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/point_tool.h"
#include "parts/arrows.h"

namespace {

// Lets the user turn and shift a part about a frame, in as many steps as wanted, and on OK joins
// its port to the port that it then meets. Each applied step moves the part and the frame's
// origin, after saving the old frame, so an undo restores the part through the system and the
// frame from the history. The undo callbacks are registered just while the dialog is shown, and
// refuse to go back past the base mark. The toggles and the edited flag are shared by successive
// dialogs. On Back or Cancel the motion is left in place for the caller to undo.
constexpr const char* kMarkName = "Translate/Rotate Part";

// Positions in the dialog's item list, separators included: kLockRotation is 7, the eighth item. A
// change in one calls for the same change in the other.
enum Item {
  kAngle,
  kDistance,
  kTwoPoints,
  kMethodSeparator,
  kMethod,
  kLockSeparator,
  kLockEngagement,
  kLockRotation,
};

// The values from 0 up are indexes into the mark names and the choice's labels. kNone must not be
// used as an index.
enum class Method { kNone = -1, kTranslateAndRotate, kRotate, kTranslate };
constexpr const char* kStepMarkNames[] = {"Translate/Rotate", "Rotate", "Translate"};

// These outlive the dialog.
bool lock_engagement = false;
bool lock_rotation = false;
bool values_edited = false;

// What the part's port meets where the part now is.
struct Neighbour {
  Tag port = kNullTag;
  bool connectable = false;
  bool has_clock_angle = false;
};

// A mated port that is no occurrence cannot close a circle, so the check is skipped.
bool would_be_circular(Tag port, Tag mated_port) {
  return OCC_is_occurrence(mated_port) &&
         OCC_check_circularity(OCC_ask_instance_of_part_occ(OCC_ask_part_occurrence(port)),
                               OCC_ask_part_occurrence(mated_port));
}

Neighbour find_neighbour(Tag port) {
  if (port == kNullTag) return {};
  const Tag candidate = KXS::Routing::FindConnectablePort(port);
  if (!ROUTE_port_mate_is_valid_mating_port(port) ||
      !ROUTE_port_mate_is_valid_mating_port(candidate)) {
    return {};
  }
  // A neighbour that would make the assembly circular is still returned, but marked as not
  // connectable, which stops mate().
  return {candidate, !would_be_circular(port, candidate),
          ROUTE_port_mate_determine_clock_angle(port, candidate).has_value()};
}

// The response is set even when no point comes back, and tells the caller Back from Cancel.
std::optional<Vec3> ask_point(const char* cue, Response& response) {
  const Location location = LOC_location(cue);
  response = location.response;
  if (response == Response::kBack || response == Response::kCancel) return std::nullopt;
  if (response != Response::kOk) ERROR_internal("Unexpected response from LOC_location");
  return CONTEXT_adjust_point(location.position, Space::kPicked, Space::kWorkPart);
}

// Back from the second point leads to the first.
std::optional<std::pair<Vec3, Vec3>> ask_two_points() {
  // Starts as Back to enter the loop. Back at the second point sets it again and repeats; Cancel
  // there ends the loop, and any refusal of the first point breaks out.
  Response response = Response::kBack;
  while (response == Response::kBack) {
    const std::optional<Vec3> first = ask_point("First Point", response);
    if (!first) break;
    if (const auto second = ask_point("Second Point", response)) return std::pair{*first, *second};
  }
  return std::nullopt;
}

class TranslateRotateDialog {
 public:
  TranslateRotateDialog(Tag part_occ, Tag port, const MotionFrame& frame)
      : part_occ_{part_occ},
        port_{port},
        frame_{frame},
        was_mated_{ROUTE_ask_component_mating_condition(part_occ) != kNullTag} {}

  Response run() {
    const HelpContext help{"route_translate_rotate_part"};
    const UndoButtonScope undo_button;
    highlight(Highlight::kOn);
    // Runs on leaving by a raised error too.
    const ScopeExit unhighlight{[this] { highlight(Highlight::kOff); }};

    UNDO_KX_set_mark(MarkVisibility::kVisible, kMarkName);
    base_mark_ = journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, kMarkName);
    // Puts the starting frame in the history and permits undo. After one step the history holds
    // that frame twice; undoing the step takes one away.
    take_snapshot();
    // Shows an existing mate as locked; refresh_neighbour makes the toggle insensitive for such a
    // part.
    if (was_mated_) lock_engagement = true;

    Response response = show();
    // Two Points closes the dialog, so it is shown again after measuring, with the new values in
    // its fields.
    for (; response == response_of(kTwoPoints); response = show()) measure_two_points();
    if (response == Response::kOk) {
      // By now on_ok has applied pending values, so the port is where it will stay.
      mate();
    } else if (response != Response::kBack && response != Response::kCancel) {
      ERROR_internal("Unexpected response");
    }
    UNDO_KX_delete_to_mark(base_mark_);
    return response;
  }

 private:
  Response show() {
    const Registration before_undo =
        UNDO_KX_register_misc_cb({.before = [this](MarkId mark) { return on_before_undo(mark); }});
    const Registration after_undo =
        UNDO_KX_register_misc_cb_last({.after = [this](MarkId) { on_after_undo(); }});
    refresh_neighbour();
    draw_preview();
    return mtDialogExtended(dialog_);
  }

  void measure_two_points() {
    const auto points = ask_two_points();
    if (!points) return;
    const auto& [from, to] = *points;
    // A motion that the frame does not allow is measured as 0. From (0, 0, 0) to (3, 4, 0) along
    // (1, 0, 0) the distance is 3. Nothing moves yet: marking the values as edited leaves that to
    // OK or a method choice.
    angle_ = frame_.axis ? ROUTE_determine_angle(*frame_.axis, frame_.origin, from, to) : 0.0;
    distance_ = frame_.direction ? dot(to - from, *frame_.direction) : 0.0;
    values_edited = true;
  }

  void on_method_chosen() {
    apply();
    // Reset so that a later OK applies its values without a method, and no method stays chosen.
    method_ = Method::kNone;
    show_new_place();
  }

  bool on_ok() {
    // Values already applied by a method choice must not move the part a second time.
    if (values_edited) apply();
    return true;
  }

  // With no method chosen, as on OK, the step has both motions and no undo mark of its own.
  void apply() {
    if (method_ != Method::kNone) {
      UNDO_KX_set_mark(MarkVisibility::kVisible, kStepMarkNames[static_cast<int>(method_)]);
    }
    // Must precede the change of origin below, since it saves the frame that an undo returns to.
    take_snapshot();
    unlock_undo_button();

    Transform motion;
    if (frame_.axis && method_ != Method::kTranslate) {
      motion = Transform::rotation(frame_.origin, *frame_.axis, to_radians(angle_));
    }
    if (frame_.direction && method_ != Method::kRotate) {
      // Multiplied from the left, so the rotation comes first. With 90 degrees about z at the
      // origin and a distance of 10 along x, (1, 0, 0) goes to (0, 1, 0) and then to (10, 1, 0).
      motion = Transform::translation(distance_ * *frame_.direction) * motion;
    }
    journaled<VQOpen::Routing::RouteManager>().RepositionPart(
        CONTEXT_ask_work_part(), part_occ_, motion * OCC_ask_transform_in_work(part_occ_));
    // The origin follows the part, so the next step and the arrows start from the new place.
    // Direction and axis stay as given.
    frame_.origin = motion.point(frame_.origin);
    values_edited = false;
  }

  void mate() const {
    // Looked up afresh for the final place.
    const Neighbour neighbour = find_neighbour(port_);
    if (!neighbour.connectable || !lock_engagement) return;
    const bool rotation_locked = lock_rotation && neighbour.has_clock_angle;
    const double angle =
        rotation_locked ? ROUTE_ask_rot_angle_between_ports(port_, neighbour.port) : 0.0;

    // With the solver the ports are locked by constraints. Otherwise an unmated part gets a mating
    // condition, and a mated one keeps its own, with clocking added if rotation is locked.
    if (ROUTE_is_zrk3_active(CONTEXT_ask_work_part())) {
      const auto ports = journaled<VQOpen::Routing::Port>();
      ports.LockEngagement(port_, neighbour.port);
      if (rotation_locked) ports.LockRotation(port_, neighbour.port);
    } else if (!was_mated_) {
      ROUTE_port_mate_create_mc(port_, neighbour.port, angle, rotation_locked);
    } else if (rotation_locked) {
      ROUTE_port_mate_enable_clocking(ROUTE_ask_component_mating_condition(part_occ_), angle);
    }
  }

  void take_snapshot() {
    history_.push_back(frame_);
    steps_allowed_ = true;
  }

  ErrorCode on_before_undo(MarkId mark) {
    // Once the base mark has been asked for, undo stays refused until another step is applied.
    if (mark == base_mark_) steps_allowed_ = false;
    if (!steps_allowed_) return ErrorCode::kUndoVetoed;
    preview_.erase();
    highlight(Highlight::kOff);
    return ErrorCode::kOk;
  }

  void on_after_undo() {
    // Pops the frame from before the undone step; the part itself has been put back by the undo.
    if (history_.empty()) return;
    frame_ = history_.back();
    history_.pop_back();
    show_new_place();

    // The mark that was undone to is still the newest.
    const std::vector<MarkId> marks = UNDO_ask_available_markpoints();
    // With the base mark next in line no step is left to undo, so the button is locked until
    // apply() unlocks it.
    if (marks.size() >= 2 && marks[1] == base_mark_) lock_undo_button();
  }

  void show_new_place() {
    draw_preview();
    highlight(Highlight::kOn);
    refresh_neighbour();
  }

  void refresh_neighbour() {
    neighbour_ = find_neighbour(port_);
    mtChangeItemSensitivity(dialog_, kLockEngagement, neighbour_.connectable && !was_mated_);
    update_lock_rotation();
  }

  // Rotation can be locked only along with engagement, and where the two ports have a clock angle.
  void update_lock_rotation() {
    mtChangeItemSensitivity(dialog_, kLockRotation, lock_engagement && neighbour_.has_clock_angle);
  }

  void draw_preview() {
    preview_.restart();
    if (frame_.direction) draw_arrow(frame_.origin, *frame_.direction);
    if (frame_.axis) draw_turning_arrows(frame_.origin, *frame_.axis);
  }

  void highlight(Highlight state) const { UI_ROUTE_highlight_objects({&part_occ_, 1}, state); }

  // measure_two_points writes the values without going through a field, and so sets the flag
  // itself.
  static DialogItem value_field(const char* label, double& value, bool sensitive) {
    return item::real(label, value).sensitive_if(sensitive).on_change([] { values_edited = true; });
  }

  const Tag part_occ_;
  const Tag port_;
  MotionFrame frame_;
  const bool was_mated_;
  Neighbour neighbour_;

  std::vector<MotionFrame> history_;  // as it was before each step
  MarkId base_mark_ = kNoMark;
  bool steps_allowed_ = false;
  TemporaryDisplay preview_;

  double angle_ = 0.0;  // in degrees
  double distance_ = 0.0;
  Method method_ = Method::kNone;
  // Declared last because its fields are built from the frame, the values and the method above.
  Dialog dialog_{.title = "Translate/Rotate",
                 .cue = "Enter Angle, Distance values, or Translate/Rotate Part",
                 .items =
                     {
                         value_field("Angle", angle_, frame_.axis.has_value()),
                         value_field("Distance", distance_, frame_.direction.has_value()),
                         item::button("Two Points"),
                         item::separator(),
                         item::choice("", {"Translate and Rotate", "Rotate", "Translate"}, method_)
                             .with_icons({"move_translate_rotate", "move_rotate", "move_translate"})
                             .on_change([this] { on_method_chosen(); }),
                         item::separator(),
                         item::toggle("Lock Engagement", lock_engagement).on_change([this] {
                           update_lock_rotation();
                         }),
                         item::toggle("Lock Rotation", lock_rotation),
                     },
                 .on_ok = [this] { return on_ok(); }};
};

}  // namespace

Response route_translate_rotate_part(Tag part_occ, Tag port, const MotionFrame& frame) {
  return TranslateRotateDialog{part_occ, port, frame}.run();
}
