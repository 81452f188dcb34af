// The Clock Part dialog.
#include "parts/mate/clock_part.h"

#include "host/display/ports.h"
#include "host/display/redraw.h"
#include "host/geometry/update.h"
#include "host/journal/parts.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/connections.h"
#include "host/routing/control_points.h"
#include "host/routing/ports.h"
#include "host/routing/solver.h"
#include "host/routing/switches.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/block_commands.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"
#include "parts/arrows.h"
#include "parts/mate/clock_angle.h"
#include "parts/mate/port_picker.h"

namespace {

using namespace KXS::Routing;

// Turns one part of a connected pair about the axis of the pair's first port, and either keeps the
// new angle or puts the part back. ClockPartDialog gets a port from its caller or from the picker,
// builds a Clocking for the pair, and hands it angles snapped to the port's increment. OK and
// Apply end in keep; Back and Cancel end in take_back if a picked port has left a pending mark.
// display and turn_to use clocking_ unchecked, so take_port fills it before the angle items become
// sensitive.
constexpr const char* kTitle = "Clock Part";
constexpr const char* kBlockCommand = "KXS::RoutingUI::ClockPart";
constexpr int kSliderUnitsPerDegree = 100;

// The values are the positions of the items in dialog_, so the two lists must change together.
enum Item { kIncrementTitle, kIncrement, kAngle, kSlider, kSelection };

// Only asks for the mating information and never connects the port, because the picker calls this
// while the cursor moves.
bool is_clockable(Tag port) {
  const std::optional<PortMatingInfo> pair = ROUTE_ask_port_mating_info(port);
  return pair && is_rotatable(*pair);
}

// With a root part in millimetres the sizes are divided by kMillimetresPerInch, so a length of
// 50.8 becomes 2.
ConeheadSizes arrow_sizes_of(Tag port) {
  const ConeheadSizes sizes = ROUTE_ask_port_conehead_sizes(port);
  const bool is_scaled = PART_ask_units(CONTEXT_ask_root_part()) == PartUnits::kMillimetres;
  return is_scaled ? sizes.scaled(1.0 / kMillimetresPerInch) : sizes;
}

// A part that is being turned about the first port of a pair. Its mate is suppressed meanwhile.
class Clocking {
 public:
  Clocking(const PortMatingInfo& pair, bool mirrored)
      : pair_{pair},
        mirrored_{mirrored},
        instance_{instance_to_move(pair.first_occurrence)},
        axis_{GetPositionInContext(pair.first_port), GetAlignVectorInContext(pair.first_port)},
        start_transform_{OCC_ask_transform_of_instance(instance_)},
        start_angle_{ROUTE_ask_rot_angle_between_ports(pair.first_port, pair.second_port)} {
    // Comes after the initialisers have read the start transform and angle. keep and take_back are
    // the methods that lift the suppression again.
    if (pair.mate != kNullTag) ASSY_suppress_mc(pair.mate);
  }

  Tag port() const { return pair_.first_port; }
  double start_angle() const { return start_angle_; }
  double increment() const { return GetClockAngleValue(port()); }

  // Each turn is counted from the start transform, so repeated turns do not add up. With a start
  // angle of 30, an angle of 45 rotates by 15 degrees, or by 345 when mirrored, and a later 60
  // rotates the same start transform by 30.
  void turn_to(double angle) const {
    const double turn = to_radians(as_mirrored(angle - start_angle_));
    move_to(Transform::rotation(axis_.origin, axis_.direction, turn) * start_transform_);
    UPDATE_do_update();
    OCC_redraw_instance(instance_);
  }

  void take_back() const {
    move_to(start_transform_);
    reconnect();
    if (pair_.mate != kNullTag) ASSY_unsuppress_mc(pair_.mate);
    redraw_parts();
  }

  // A mate that locks the rotation gets the new angle.
  void keep() const {
    // The angle goes in while the mate is still suppressed, so that the mate comes back into force
    // with the angle to which the part has been turned.
    if (pair_.mate != kNullTag) {
      if (ROUTE_port_mate_get_current_angle(pair_.mate)) {
        ROUTE_port_mate_enable_clocking(pair_.mate, as_mirrored(angle_of_mate()));
      }
      ASSY_unsuppress_mc(pair_.mate);
    }
    reconnect();
    UPDATE_do_update();
    redraw_parts();
  }

  // Mirroring flips the alignment and rotation vectors alike, but not the positions.
  void draw_arrows() const {
    const double sense = mirrored_ ? -1.0 : 1.0;
    const Tag other = pair_.second_port;
    const Vec3 position = GetPositionInContext(port());
    const Vec3 alignment = sense * GetAlignVectorInContext(port());
    draw_arrow(position, alignment, arrow_sizes_of(port()));
    draw_arrow(position, sense * GetRotateVectorInContext(port()), arrow_sizes_of(port()));
    draw_arrow(GetPositionInContext(other), sense * GetRotateVectorInContext(other),
               arrow_sizes_of(other));
    draw_turning_arrows(position, alignment, 2 * arrow_sizes_of(other).total_length);
  }

 private:
  // Gives the same turn counted the other way: 90 becomes 270, and 0 becomes a full 360, which
  // leaves the part in the same place.
  double as_mirrored(double angle) const { return mirrored_ ? kFullTurnDegrees - angle : angle; }

  // The mate of a reversed pair counts its ports in the opposite order, so the angle is measured
  // in that order too.
  double angle_of_mate() const {
    return pair_.reversed ? ROUTE_ask_rot_angle_between_ports(pair_.second_port, pair_.first_port)
                          : ROUTE_ask_rot_angle_between_ports(pair_.first_port, pair_.second_port);
  }

  // MoveComponent is given the step from the present place, not the place itself: the target times
  // the inverse of the current transform. The current transform is therefore read anew for each
  // move.
  void move_to(const Transform& target) const {
    journaled<VQOpen::Assemblies::ComponentAssembly>().MoveComponent(
        PART_ask_occ_part_of_part(CONTEXT_ask_work_part()), pair_.first_occurrence,
        target * OCC_ask_transform_of_instance(instance_).inverse());
  }

  void reconnect() const {
    CreatePortConnection(CONTEXT_ask_work_part(), pair_.first_port, pair_.second_port);
  }

  void redraw_parts() const {
    OCC_redraw_instance(instance_);
    // The second occurrence is null when its port belongs to the work part itself, and then there
    // is no other instance to redraw.
    if (const Tag other = instance_to_move(pair_.second_occurrence)) OCC_redraw_instance(other);
  }

  // Members are initialised in this order. instance_ has to stay ahead of start_transform_, which
  // is read through it.
  PortMatingInfo pair_;
  bool mirrored_;
  Tag instance_;
  Ray axis_;
  Transform start_transform_;
  double start_angle_;
};

class ClockPartDialog {
 public:
  explicit ClockPartDialog(Tag given_port) : given_port_{given_port} {}

  Response run() {
    const UndoButtonScope undo_button{given_port_ ? UndoButton::kLocked : UndoButton::kUnlocked};
    clean_up();
    if (given_port_ != kNullTag) take_port(given_port_);
    // On a given port OK is available at once if a pair was found; a picked port has to be given
    // an angle first.
    set_commit_sensitivity(dialog_, clocking_.has_value());
    ROUTE_RebuildConnections();
    // The undo has already dealt with the model, so the callback only empties the dialog and does
    // not take the rotation back.
    const Registration on_undo =
        UNDO_KX_register_misc_cb({.after = [this](MarkId) { start_over(); }});

    const SelectionScope scope{Scope::kAnyInAssembly};
    const Response response = mtDialogExtended(dialog_);
    if (response == Response::kOk) {
      apply();
    } else if (response == Response::kBack || response == Response::kCancel) {
      // take_back moves the part without running an update, so one follows here.
      if (take_back_pending_rotation()) UPDATE_do_update();
    } else {
      ERROR_assert(false, "Unexpected response from Clock Part");
    }
    return response;
  }

 private:
  // Puts back the part of the previous port before anything else, so that no more than one
  // rotation is pending. The new mark is set before take_port, which may connect the port and
  // suppresses the mate.
  void on_pick(Tag port) {
    take_back_pending_rotation();
    if (port == kNullTag) return start_over();
    clean_up();
    pending_mark_ = UNDO_KX_set_mark(MarkVisibility::kVisible, kTitle);
    if (!take_port(port)) set_commit_sensitivity(dialog_, false);
  }

  // Answers whether the part can be turned about the port.
  bool take_port(Tag port) {
    const std::optional<PortMatingInfo> pair = ask_or_connect_pair(port);
    if (!pair) return false;
    clocking_.emplace(*pair, mirrored_);
    // Both items start at the present angle, even if it is not a multiple of the increment;
    // snapping begins with the first turn.
    angle_ = slider_ = clocking_->start_angle();
    picker_.put_in_list(clocking_->port());
    display();

    const double increment = clocking_->increment();
    const bool can_turn = increment != kFullTurnDegrees;
    show_increment(increment, can_turn);
    // Page steps are in hundredths of a degree, though slider_ itself is in degrees: an increment
    // of 15 gives 1500. Without an increment the step stays as it was.
    if (increment > kAngleSlack) {
      MT_set_scale_page_increment(
          dialog_, kSlider,
          static_cast<int>(std::min(increment, kFullTurnDegrees)) * kSliderUnitsPerDegree);
    }
    if (!can_turn) {
      mtStatusAreaImmediate("An increment angle of 360 degrees does not allow any rotation.");
    }
    return can_turn;
  }

  // Serves both the typed angle and the released slider. turn_to may snap the value, so the slider
  // is set to the result afterwards.
  void on_angle_given(double angle) {
    set_commit_sensitivity(dialog_, true);
    turn_to(angle);
    slider_ = angle_;
  }

  // slider_ is left alone, so that it stays under the cursor. With an increment of 15, dragging to
  // 37 turns the part to 30, while 38 turns nothing, because it lies in the upper half of the
  // step.
  void on_slider_dragged() {
    if (follows_drag(slider_, clocking_->increment())) turn_to(slider_);
  }

  void turn_to(double angle) {
    angle_ = snap_to_increment(angle, clocking_->increment());
    clocking_->turn_to(angle_);
    display();
  }

  void apply() {
    if (clocking_) clocking_->keep();
    start_over();
  }

  // Only a picked port has a pending rotation. Answers whether there was one.
  bool take_back_pending_rotation() {
    // clocking_ can be empty although a mark is set, namely when the picked port yielded no pair.
    // The mark is deleted in that case too.
    if (pending_mark_ == kNoMark) return false;
    if (clocking_) clocking_->take_back();
    UNDO_KX_delete_mark(std::exchange(pending_mark_, kNoMark));
    return true;
  }

  // Forgets the mark without deleting it. After apply the mark thus remains as the point to which
  // the user can undo.
  void start_over() {
    pending_mark_ = kNoMark;
    clean_up();
    set_commit_sensitivity(dialog_, false);
  }

  // clocking_ is reset before show_increment, which reads it to decide whether the increment is
  // sensitive.
  void clean_up() {
    picker_.clear();
    clocking_.reset();
    angle_ = slider_ = 0.0;
    show_increment(0.0, false);
  }

  void show_increment(double increment, bool can_turn) {
    mtChangeItemLabel(dialog_, kIncrement, formatted("%.2f", increment));
    mtChangeItemSensitivity(dialog_, kIncrement, clocking_.has_value());
    mtChangeItemSensitivity(dialog_, kAngle, can_turn);
    mtChangeItemSensitivity(dialog_, kSlider, can_turn);
  }

  // The arrows come second because show restarts the temporary display.
  void display() {
    picker_.show({clocking_->port()});
    clocking_->draw_arrows();
  }

  const Tag given_port_;
  const bool mirrored_ = EnvironmentVariable::GetClockMirror();
  std::optional<Clocking> clocking_;
  // Stays kNoMark on a given port, since only on_pick sets a mark.
  MarkId pending_mark_ = kNoMark;
  // angle_ holds the snapped angle, and slider_ the raw one during a drag. Both are in degrees and
  // are declared ahead of dialog_, whose items refer to them.
  double angle_ = 0.0;
  double slider_ = 0.0;

  PortPicker picker_{given_port_ != kNullTag,
                     {.is_offered = is_clockable,
                      .is_pickable =
                          [this](Tag port) {
                            // The port being clocked stays pickable whatever its mating
                            // information says by now.
                            return (clocking_ && port == clocking_->port()) || is_clockable(port);
                          },
                      .on_pick = [this](Tag port) { on_pick(port); }}};
  Dialog dialog_{
      .title = kTitle,
      .cue = given_port_ != kNullTag ? "Choose clock angle" : "Select port to clock about",
      .items =
          {
              item::label("Increment"),
              item::label(""),
              item::real("Angle", angle_).on_change([this] { on_angle_given(angle_); }),
              item::scale("", slider_, 0.0, kFullTurnDegrees)
                  .on_change([this] { on_angle_given(slider_); })
                  .on_drag([this] { on_slider_dragged(); }),
              item::selection(picker_.selection()),
          },
      .navigation = pair_navigation(given_port_ != kNullTag),
      .on_apply = [this] { apply(); }};
};

}  // namespace

// An answer from the solver's command ends the call before the dialog is built.
Response route_component_clock(Tag port) {
  if (const auto answer = run_as_solver_command(kBlockCommand, port)) return *answer;
  const HelpContext help{"route_component_clock"};
  const Response response = ClockPartDialog{port}.run();
  ROUTE_RebuildConnections();
  return response;
}
