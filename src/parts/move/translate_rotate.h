// Translate/Rotate: moves a part along a direction and turns it about an axis, in steps that can be
// undone while the dialog is open, and then locks it to the port that it meets.
#pragma once

#include <optional>

#include "host/geometry/math.h"
#include "host/system/tag.h"
#include "host/ui/response.h"

// In the coordinates of the work part.
struct MotionFrame {
  Vec3 origin;
  std::optional<Vec3> direction;  // without it the part does not slide
  std::optional<Vec3> axis;       // without it the part does not turn
};

// `port` may be the null tag. Back and Cancel keep the steps made so far: the caller undoes them.
Response route_translate_rotate_part(Tag part_occ, Tag port, const MotionFrame& frame);
