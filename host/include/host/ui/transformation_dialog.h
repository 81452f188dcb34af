// The host's classic transformation dialogs, in which the user types the values that define one
// rigid motion, and the builders that make the motion from those values.
#pragma once

#include <vector>

#include "host/geometry/math.h"

enum class TransformationType {
  kTranslate = 1,           // DX, DY, DZ
  kRotateAboutPoint = 3,    // a point, and the angle about the WCS's Z axis there
  kRotateAboutLine = 7,     // a point, a direction and an angle
  kReposition = 9,          // a frame (origin, X, Y) and the frame that it goes to
  kRotateBetweenAxes = 11,  // a point, and the axis that is turned onto another
};

// How the user left the dialog.
enum class TransformationResponse {
  kBack = 1,
  kCancel = 2,
  kOk = 3,
  kClosed = 4,     // the window
  kDefaultOk = 5,  // the middle mouse button
};

// The values, in the order of the dialog's fields; angles in degrees.
using TransformationValues = std::vector<double>;

// Starts from values that give `current` where the type allows, and writes the user's values back.
TransformationResponse uc_transformation_dialog(TransformationType type, const Transform& current,
                                                TransformationValues& values);

// The subtype that the builder takes for a turn given by the axis that is turned onto another.
inline constexpr int kBetweenAxesSubtype = 3;

// The motion that the values define. A rotation about a line with the subtype for two axes reads
// the point, the first axis and the second. Raises for values that define no motion.
Transform uc_build_transformation(TransformationType type, int subtype,
                                  const TransformationValues& values);
