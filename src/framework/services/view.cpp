// Centres and fits the work view on routing objects.
#include "lumvar/view.h"

#include "host/geometry/view.h"
#include "host/part/context.h"
#include "host/routing/extent.h"

namespace {

// On each side, as a share of the width or the height.
constexpr double kFitMargin = 0.08;

Box box_around(int count, const Tag* objects) {
  return ROUTE_get_objs_bounding_box({objects, objects + count});
}

Vec3 as_displayed(const Vec3& point) {
  return CONTEXT_adjust_point(point, Space::kWorkPart, Space::kDisplayedPart);
}

// Only the four corners of one diagonal plane count, so an oblique view may crop the box.
Box extent_in_view(const Box& box) {
  const auto& [min, max] = box;
  Box extent;
  for (const Vec3& corner : {min, Vec3{max.x, min.y, min.z}, max, Vec3{min.x, max.y, max.z}}) {
    extent.add(MAP_model_to_view(as_displayed(corner)));
  }
  return extent;
}

Vec3 on_device(const Vec3& view_point) {
  const Vec3 device = MAP_view_to_vdc(view_point);
  return {device.x, device.y, 0.0};
}

}  // namespace

void UI_ROUTE_center_routing_objects(int count, const Tag* objects) {
  base_Display_PanView(as_displayed(box_around(count, objects).centre()));
}

void UI_ROUTE_fit_routing_objects(int count, const Tag* objects) {
  const Box extent = extent_in_view(box_around(count, objects));
  const Vec3 lower = on_device(extent.min);
  const Vec3 upper = on_device(extent.max);
  const Vec3 margin = kFitMargin * (upper - lower);
  DSS_zoom_view(lower - margin, upper + margin);
}
