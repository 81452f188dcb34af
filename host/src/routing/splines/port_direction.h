// Directions that were made along a port.
#pragma once

#include "host/geometry/math.h"
#include "host/system/tag.h"

namespace host {

struct PortDirection {
  Tag port = kNullTag;  // null for any other direction
  Vec3 outward;         // where the port faces, in the direction's coordinates
};

PortDirection port_behind(Tag direction);

}  // namespace host
