// Drawing arrows over the model.
#include "parts/arrows.h"

#include "host/part/context.h"

// Converts positions and directions from the work part's coordinates to the display's, then draws
// cones there. The turning cones start at from and -from but share one towards, so they point in
// opposite senses about the axis.
void draw_arrow(const Vec3& position, const Vec3& direction, const ConeheadSizes& sizes) {
  const Transform to_display = CONTEXT_ask_work_transform();
  DSS_TEMP_display_coneheads(to_display.point(position), to_display.vector(direction), sizes);
}

void draw_turning_arrows(const Vec3& centre, const Vec3& axis, double radius, Colour colour) {
  const Transform to_display = CONTEXT_ask_work_transform();
  const Vec3 from = to_display.vector(any_perpendicular(axis));
  const Vec3 towards = cross(to_display.vector(axis), from);
  draw_angular_cone_head(to_display.point(centre), from, towards, radius, colour);
  draw_angular_cone_head(to_display.point(centre), -from, towards, radius, colour);
}
