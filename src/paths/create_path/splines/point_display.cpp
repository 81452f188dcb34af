// Drawing the handles of a spline's definition points and keeping them up to date, and animating
// the spline while it moves.
#include "paths/create_path/splines/point_display.h"

#include "host/display/display_objects.h"
#include "host/geometry/curves.h"
#include "host/geometry/frames.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/offset_points.h"
#include "host/system/objects.h"
#include "paths/create_path/control_points.h"

namespace create_path {
namespace {

constexpr DisplayOwner kOwner = DisplayOwner::kCreatePath;
constexpr double kArrowLength = 0.3;

Tag show_at_point(DisplayKind kind, HandleStyle style, Tag parent, Tag point,
                  const Vec3& vector = {}) {
  return DISP_OBJ_create_object({kOwner, kind, style, parent, point, [=] {
                                   return DisplayGeometry{shown_position(point), vector};
                                 }});
}

void display_plain_point(Tag group, Tag point) {
  const Tag handle = show_at_point(DisplayKind::kHandle, HandleStyle::kBall, group, point);
  const Matrix3 axes = WCS_ask_frame().axes;
  for (const Vec3& axis : {axes.x, axes.y, axes.z}) {
    show_at_point(DisplayKind::kHandle, HandleStyle::kArrow, handle, point, kArrowLength * axis);
  }
}

// Shrinks to nothing once a drag has made the point a plain one.
DisplayGeometry line_to_base_of(Tag point) {
  const Tag base = POINT_is_route_offset(point) ? POINT_route_offset_ask_data(point).origin : point;
  return {shown_position(point), shown_position(base) - shown_position(point)};
}

void display_smart_point(Tag group, Tag point) {
  const bool is_offset = POINT_is_route_offset(point);
  const Tag handle =
      show_at_point(DisplayKind::kSmartHandle,
                    is_offset ? HandleStyle::kOffset : HandleStyle::kAttached, group, point);
  if (!is_offset) return;
  DISP_OBJ_create_object({kOwner, DisplayKind::kLine, HandleStyle::kNone, handle, point,
                          [point] { return line_to_base_of(point); }});
}

}  // namespace

void CP_display_definition_point(Record& record, Tag point) {
  // An undo inside the dialog can take the group away from under the record.
  if (!om::is_alive(record.point_display)) {
    record.point_display = DISP_OBJ_create_object({.owner = kOwner});
  }
  (SO_is_so(point) ? display_smart_point : display_plain_point)(record.point_display, point);
}

void CP_display_definition_points(Record& record) {
  CP_erase_point_display(record);
  for (const DefinitionPoint& each : record.spline_data.points) {
    CP_display_definition_point(record, each.point);
  }
  DISP_OBJ_make_display_current();
}

void CP_erase_point_display(Record& record) {
  if (!om::is_alive(record.point_display)) {
    record.point_display = kNullTag;
    return;
  }
  DISP_OBJ_delete_objects(std::exchange(record.point_display, kNullTag));
  DISP_OBJ_make_display_current();
}

void CP_update_point_display(const Record& record) {
  if (!om::is_alive(record.point_display)) return;
  DISP_OBJ_update_object_geometry(record.point_display);
  DISP_OBJ_make_display_current();
}

// The handles of the point, and the line from it to each offset point that it is the base of.
// They are found from the point, through what refers to it, so that the handles of the other
// points are not looked at.
void CP_update_point_display(const Record& record, Tag point) {
  if (!om::is_alive(record.point_display)) return;
  const auto update_handles = [&](Tag shown, bool offset_only) {
    for (const Tag handle : DISP_OBJ_ask_child_objects(shown)) {
      const DisplayAttributes& attributes = DISP_OBJ_ask_object_attr(handle);
      const bool is_wanted = attributes.parent == record.point_display &&
                             attributes.object == shown &&
                             (!offset_only || attributes.style == HandleStyle::kOffset);
      if (is_wanted) DISP_OBJ_update_object_geometry(handle);
    }
  };
  update_handles(point, false);
  for (const Tag offset : om::referrers(point)) {
    const bool is_offset_point =
        RM_ask_entity_type(offset) == EntityType::kPoint && POINT_is_route_offset(offset);
    if (is_offset_point && POINT_route_offset_ask_data(offset).origin == point) {
      update_handles(offset, true);
    }
  }
  DISP_OBJ_make_display_current();
}

Tag CP_ask_point_of_handle(Tag object) {
  const DisplayAttributes& handle = DISP_OBJ_ask_object_attr(object);
  const bool is_handle =
      handle.kind == DisplayKind::kHandle || handle.kind == DisplayKind::kSmartHandle;
  return handle.owner == kOwner && is_handle ? handle.object : kNullTag;
}

Tag CP_find_handle(const Record& record, Tag point) {
  for (const Tag handle : DISP_OBJ_ask_child_objects(record.point_display)) {
    if (CP_ask_point_of_handle(handle) == point) return handle;
  }
  return kNullTag;
}

void CP_animate_spline(Record& record, Tag spline) {
  if (record.animation) return ANIM_OBJ_update_geometry(record.animation, EVC_initialize(spline));
  record.animation_occurrence = ASSY_get_occ_in_work_occ(spline);
  record.animation = ANIM_OBJ_create(record.animation_occurrence);
}

void CP_end_animation(Record& record) {
  ANIM_OBJ_delete(std::exchange(record.animation, kNullTag));
  record.animation_occurrence = kNullTag;
}

}  // namespace create_path
