// The routing model's Transform Path builder: what it takes as input and how the handles' motion
// becomes a transform; and the moving and copying of routing objects by one rigid motion. Where
// the handles start and how the preview is drawn is the display's: host/display/transform_path.h.
#pragma once

#include <span>

#include "host/geometry/math.h"
#include "host/system/tag.h"

namespace KXS::Routing::TransformPathBuilder {

/// What is moved, or deleted, when the user selects `object`: the segment, control point or
/// component of the work part that it is, or the stock that it belongs to. Else the null tag.
Tag FilterObjectForSelection(Tag object);

/// The motion that took the handles from `reference` to `current`.
Transform DetermineDynamicTransform(const Transform& reference, const Transform& current);

}  // namespace KXS::Routing::TransformPathBuilder

/// Moves, or copies, control points, segments, stock and components of `part`. What a segment or a
/// stock needs comes along: its control points, its bend. A copy of a segment takes along the stock
/// that lies on it, all of it unless `only_listed_stock`, and then only `stocks`. Copies are new
/// objects even where others lie already.
///
/// Answers the objects as they are afterwards: for each of `objects` in order the one moved or its
/// copy, then each further object that came along.
Tags ROUTE_transform_objects(Tag part, bool only_listed_stock, std::span<const Tag> stocks,
                             std::span<const Tag> objects, const Transform& motion, bool copy);

/// Joins control points that lie together, within `tolerance`, into the first of them that is still
/// alive: the others' segments move over to it, and they are logged for deletion. Merging again
/// does no harm.
void ROUTE_merge_rcps(Tag part, std::span<const Tag> group, double tolerance);
