// What the routing model's Transform Path builder takes as input.
#pragma once

#include "host/system/tag.h"

namespace KXS::Routing::TransformPathBuilder {

/// What is moved, or deleted, when the user selects `object`: the segment, control point or
/// component of the work part that it is, or the stock that it belongs to. Else the null tag.
Tag FilterObjectForSelection(Tag object);

}  // namespace KXS::Routing::TransformPathBuilder
