// Confirm Orientation: the dialog that goes with each placement solution.
#pragma once

#include "parts/placement/placement_solutions.h"

struct LockSettings {
  bool engagement = false;
  bool rotation = false;
};

// What the solution that is being shown allows.
struct OrientationChoices {
  bool can_navigate = false;
  bool has_port = false;
  bool connectable = false;
  bool has_clock_angle = false;
};

PlaceResponse route_confirm_orientation(const OrientationChoices& choices, LockSettings& locks,
                                        PlaceAction& action);
