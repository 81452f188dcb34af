// The manipulator: a frame in the graphics window that the user drags along its axes, turns about
// them, or puts on a point. It belongs to a dialog, and at most one is shown at a time.
#pragma once

#include <functional>
#include <optional>

#include "host/geometry/math.h"
#include "host/system/guard.h"
#include "host/ui/dialog.h"
#include "host/ui/selection.h"

enum class ManipulatorHandle { kOrigin, kAlongX, kAlongY, kAlongZ, kAboutX, kAboutY, kAboutZ };

enum class ManipulatorReason {
  kPlaced = 0,  // on a point, or along a vector
  kDragging = 2,
  kDragEnded = 3,
};

// In degrees. A turn is rounded to a multiple of `snap`, unless that is 0.
struct ManipulatorAngles {
  double step = 0.0;  // of a turn for which the user gives no angle
  double snap = 0.0;
};

struct Manipulator : Guard {
  ~Manipulator();

  bool is_shown() const;
  bool is_turning() const { return active >= ManipulatorHandle::kAboutX; }
  // Nothing unless the active handle is one that slides.
  std::optional<Vec3> dragged_axis() const;

  Transform frame;  // in absolute coordinates
  ManipulatorHandle active = ManipulatorHandle::kOrigin;
  ManipulatorAngles angles;
  // The user's request for the vector or the point dialog ends its loop, with
  // Response::kVectorDialog or Response::kPointConstructor.
  Dialog* dialog = nullptr;
  // Told after the frame has changed. It may correct the frame.
  std::function<void(ManipulatorReason)> on_change;
};

// Sets the selection up so that a click, or a pick of a point, puts the manipulator there.
void MANIP_init_selection(Manipulator& manipulator, GraphicsSelection& selection);

void MANIP_create_anim_object(Manipulator& manipulator);
// Draws it where the program has put it.
void MANIP_update_anim_object(const Manipulator& manipulator);
// Does nothing when it is not shown.
void MANIP_destroy_anim_object(Manipulator& manipulator);

// Turns the frame so that the active axis, or else Z, lies along a vector that the user constructs.
void MANIP_show_vector_dialog(Manipulator& manipulator);
void MANIP_show_point_dialog(Manipulator& manipulator);
