// The work view: one orthographic view of the displayed part.
//
// View coordinates have X to the right and Y up, in model units; Z is the depth, towards the eye,
// and the whole model lies between the depths -1 and 1. Device coordinates run from -1 to 1 across
// the window.
#pragma once

#include "host/geometry/evaluator.h"
#include "host/geometry/math.h"
#include "host/system/tag.h"

/// The axes of the view in absolute coordinates; Z points at the eye.
Matrix3 VIEW_ask_orientation();
void VIEW_set_orientation(const Matrix3& orientation);

/// The part of the model that the window shows.
struct ViewWindow {
  Vec3 centre;
  double half_width = 0.0;
};
ViewWindow VIEW_ask_window();
/// How many times larger the work view shows the model than it did at the start.
double VIEW_ask_display_scale();

Vec3 MAP_model_to_view(const Vec3& point);
Vec3 MAP_view_to_abs(const Vec3& view_point);
Vec3 MAP_view_to_vdc(const Vec3& view_point);
Vec3 DSS_MAP_map_vdc_to_view(const Vec3& device_point);

/// The line of sight through a point of the view, in absolute coordinates.
Ray VIEW_ask_line_of_sight(const Vec3& view_point);

/// Brings `centre` to the middle of the window.
void base_Display_PanView(const Vec3& centre);
/// Makes the rectangle between two corners, in device coordinates, fill the window.
void DSS_zoom_view(const Vec3& lower, const Vec3& upper);

struct CurveEnd {
  int index = 0;  ///< 0 for the start, 1 for the end
  Vec3 position;
};

/// The end of `curve` that the view shows nearer to `view_point`; the start when both are as near.
CurveEnd VIEW_ask_nearer_curve_end(const Curve& curve, const Vec3& view_point);
/// The place on `curve` that the view shows nearest to `view_point`.
inline CurvePoint VIEW_ask_curve_pick(const Curve& curve, const Vec3& view_point) {
  return curve.closest_to(VIEW_ask_line_of_sight(view_point));
}
