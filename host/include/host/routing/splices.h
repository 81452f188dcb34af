// Splices: the places where wires are joined without a connector.
#pragma once

#include "host/system/tag.h"

namespace KXS::Routing::Electrical {

/// True for the control point of a splice, and for its feature.
bool IsSpliceRelatedObject(Tag object);

}  // namespace KXS::Routing::Electrical
