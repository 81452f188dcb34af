// Where Transform Path's handles start on the graphics window, and how its preview is drawn.
#pragma once

#include <map>
#include <span>

#include "host/geometry/math.h"
#include "host/system/tag.h"

namespace KXS::Routing::TransformPathBuilder {

/// Where the handles start for these objects: at the middle of their control points and
/// components, along the absolute axes.
Transform AskDefaultOrientation(std::span<const Tag> objects);

/// Draws each object over the model where its own transform and then `transform` would put it.
void DrawObjects(const Transform& transform, const std::map<Tag, Transform>& objects);

}  // namespace KXS::Routing::TransformPathBuilder
