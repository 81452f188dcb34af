// What the user does to the manipulator.
#pragma once

#include "host/ui/manipulator.h"

namespace host {

// Null when none is shown.
Manipulator* shown_manipulator();
// The same, but a Refusal unless its dialog is the one on top.
Manipulator& reachable_manipulator();

// `axis` is 0, 1 or 2 for X, Y or Z.

// The handle that slides along the axis, or with kAboutX turns about it.
ManipulatorHandle handle_for(ManipulatorHandle of_x, int axis);

void place_manipulator(Manipulator& manipulator, const Vec3& position);
void slide_manipulator(Manipulator& manipulator, int axis, double distance);
void turn_manipulator(Manipulator& manipulator, int axis, double degrees);

}  // namespace host
