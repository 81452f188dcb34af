// Where Transform Path's handles start on the graphics window, and how its preview is drawn.
#pragma once

#include <span>

#include "host/geometry/math.h"
#include "host/system/tag.h"

namespace KXS::Routing::TransformPathBuilder {

/// Where the handles start for these objects: at the middle of their control points and
/// components, along the absolute axes.
Transform AskDefaultOrientation(std::span<const Tag> objects);

/// An object of a preview, and its own transform, which goes before the preview's.
struct DrawnObject {
  Tag object;
  Transform own;
};

/// Draws each object, in the order given, over the model where its own transform and then
/// `transform` would put it.
void DrawObjects(const Transform& transform, std::span<const DrawnObject> objects);

}  // namespace KXS::Routing::TransformPathBuilder
