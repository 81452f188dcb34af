// The manipulator: where it is shown, and how the user's drags and dialogs move it.
#include "ui/manipulator.h"

#include "host/display/redraw.h"
#include "host/geometry/directions.h"
#include "host/geometry/points.h"
#include "host/part/context.h"
#include "host/system/objects.h"
#include "host/ui/direction_tool.h"
#include "host/ui/point_tool.h"
#include "ui/dialog_window.h"

namespace {

// Holds the one manipulator on screen and changes its frame for drags, picks and dialogs. Each
// change first sets the active handle and the frame and then calls on_change, so the callback sees
// the new state. The frame is in absolute coordinates; the two dialogs work in work coordinates
// and convert through the work transform.
constexpr int kAxisCount = 3;

// Not owned. The manipulator's destructor clears it, so it does not outlive its object.
Manipulator* on_screen = nullptr;

// Z for the origin's handle.
int axis_of(ManipulatorHandle handle) {
  // Relies on the handles' order: value 0 for the origin gives 2, and both 1 and 4 give 0, the X
  // of sliding and of turning.
  return (static_cast<int>(handle) + kAxisCount - 1) % kAxisCount;
}

void tell(const Manipulator& manipulator, ManipulatorReason reason) {
  host::call(manipulator.on_change, reason);
}

// A drag arrives as one finished step, so its end is reported straight after its movement.
void tell_of_drag(const Manipulator& manipulator) {
  tell(manipulator, ManipulatorReason::kDragging);
  tell(manipulator, ManipulatorReason::kDragEnded);
}

}  // namespace

namespace host {

ManipulatorHandle handle_for(ManipulatorHandle of_x, int axis) {
  return ManipulatorHandle{static_cast<int>(of_x) + axis};
}

Manipulator* shown_manipulator() { return on_screen; }

Manipulator& reachable_manipulator() {
  // A manipulator beneath another dialog stays shown but cannot be dragged until its own dialog is
  // on top again.
  if (!on_screen || on_screen->dialog != &top_dialog().dialog())
    throw Refusal{"no handle is shown"};
  return *on_screen;
}

void place_manipulator(Manipulator& manipulator, const Vec3& position) {
  manipulator.active = ManipulatorHandle::kOrigin;
  manipulator.frame.origin = position;
  tell(manipulator, ManipulatorReason::kPlaced);
}

void slide_manipulator(Manipulator& manipulator, int axis, double distance) {
  manipulator.active = handle_for(ManipulatorHandle::kAlongX, axis);
  // Slides along the manipulator's own axis, which may be tilted against the absolute ones.
  manipulator.frame.origin += distance * manipulator.frame.axes[axis];
  tell_of_drag(manipulator);
}

void turn_manipulator(Manipulator& manipulator, int axis, double degrees) {
  if (const double snap = manipulator.angles.snap; snap > 0.0) {
    // Rounds to the nearest step: with a snap of 30, 50 degrees become 60 and 40 become 30. Less
    // than half a step becomes 0, yet is still reported as a drag.
    degrees = std::round(degrees / snap) * snap;
  }
  Matrix3& axes = manipulator.frame.axes;
  manipulator.active = handle_for(ManipulatorHandle::kAboutX, axis);
  // The rotation is built from the axis before the frame is overwritten, and it leaves that axis
  // where it is.
  axes = Matrix3::rotation(axes[axis], to_radians(degrees)) * axes;
  tell_of_drag(manipulator);
}

}  // namespace host

Manipulator::~Manipulator() { MANIP_destroy_anim_object(*this); }

bool Manipulator::is_shown() const { return on_screen == this; }

std::optional<Vec3> Manipulator::dragged_axis() const {
  if (active == ManipulatorHandle::kOrigin || is_turning()) return std::nullopt;
  return frame.axes[axis_of(active)];
}

// The callback holds references to both arguments, so they must live as long as the selection can
// call it.
void MANIP_init_selection(Manipulator& manipulator, GraphicsSelection& selection) {
  SEL_set_defaults(selection, Gestures::kPosition | Gestures::kSelect, {},
                   [&manipulator, &selection](const SelectionEvent& event) {
                     // Empties the list after each pick, so that picks do not pile up. The event
                     // still tells which object was hit, and that point's coordinates win over the
                     // raw pick position.
                     SEL_free_list(selection.list);
                     host::place_manipulator(
                         manipulator, event.object ? ES_ask_coordinates_of_point(event.object)
                                                   : event.pick.position);
                   });
  SEL_enable_rm_types(selection.mask,
                      {EntityType::kPoint, EntityType::kControlPoint, EntityType::kPort});
}

void MANIP_create_anim_object(Manipulator& manipulator) {
  // Replaces any manipulator shown before, which gets no notice of it.
  on_screen = &manipulator;
  manipulator.active = ManipulatorHandle::kOrigin;
}

void MANIP_update_anim_object(const Manipulator& manipulator) {
  if (manipulator.is_shown()) DSS_update_ws_immediate();
}

void MANIP_destroy_anim_object(Manipulator& manipulator) {
  // Leaves the screen alone when another manipulator has taken over, so destroying the older one
  // does no harm.
  if (manipulator.is_shown()) on_screen = nullptr;
}

void MANIP_show_vector_dialog(Manipulator& manipulator) {
  const int axis = axis_of(manipulator.active);
  Matrix3& axes = manipulator.frame.axes;
  const Transform work = CONTEXT_ask_work_transform();
  DirectionTool tool;
  const Tag direction = UI_DIRR_construct(tool, work.inverse().vector(axes[axis])).object;
  // Without a direction the frame and the active handle stay untouched.
  if (!direction) return;
  // Turns the whole frame by the rotation that brings the old axis onto the new one, so the axes
  // keep their angles to each other.
  axes = Matrix3::rotation_between(axes[axis], work.vector(DIRR_ask_direction(direction))) * axes;
  // The direction object only carried the answer; its value has been read by now.
  om::destroy(direction);
  // After a start from the origin's handle, axis_of() gave Z, so the handle about Z becomes
  // active.
  manipulator.active = host::handle_for(ManipulatorHandle::kAboutX, axis);
  tell(manipulator, ManipulatorReason::kPlaced);
}

void MANIP_show_point_dialog(Manipulator& manipulator) {
  const Location location = LOC_location("Handle Origin");
  if (location.response != Response::kOk) return;
  host::place_manipulator(manipulator, CONTEXT_ask_work_transform().point(location.position));
}
