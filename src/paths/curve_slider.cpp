// The geometry of Move Along Curve.
#include "paths/curve_slider.h"

#include <algorithm>

#include "host/display/redraw.h"
#include "host/geometry/math.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/control_points.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/routing/tolerance.h"

using KXS::Routing::GetAlignVectorInContext;
using KXS::Routing::GetPositionInContext;

namespace {

constexpr double kWholeCurve = 100.0;  // per cent
constexpr double kNoRotation = 1e-10;

Tag guide_curve_of(Tag curve) {
  if (!KXS::Routing::IsSegment(curve)) return curve;
  const Tag guide = ES_ROUTE_ask_segment_guide_crv(curve);
  const Tag part_occ = OCC_ask_part_occurrence(curve);
  return part_occ != kNullTag ? OCC_establish_occurrence(part_occ, guide) : guide;
}

// The turn about `point` that takes the direction `from` to the direction `to`.
Transform turn_between(const Vec3& point, const Vec3& from, const Vec3& to) {
  const Vec3 normal = cross(from, to);
  const Vec3 axis =
      is_zero(normal, ROUTE_ask_length_tolerance()) ? any_perpendicular(from) : unit(normal);
  const double angle = signed_angle(from, to, axis);
  return std::abs(angle) <= kNoRotation ? Transform{} : Transform::rotation(point, axis, angle);
}

}  // namespace

CurveSlider::CurveSlider(Tag part_occ, Tag port, Tag curve)
    : part_occ_{part_occ},
      port_{port},
      ribbon_{FMBD_construct_ribbon(guide_curve_of(curve))},
      start_transform_{OCC_ask_transform_in_work(part_occ)} {
  const double tolerance = ROUTE_ask_length_tolerance();
  const Vec3 port_position = GetPositionInContext(port);
  const Vec3 alignment = GetAlignVectorInContext(port);
  const CurvePoint nearest = ribbon_.curve.closest_to(port_position);
  const bool is_on_curve = coincide(nearest.point, port_position, tolerance);

  if (is_on_curve) position_ = ribbon_.curve.normalize(nearest.parameter);
  flipped_ = angle_between(ribbon_.curve.at(parameter()).tangent, alignment) > kPi / 2 - tolerance;
  if (is_on_curve)
    roll_ = {ribbon_direction_in_part(), start_transform_.inverse().vector(alignment)};
}

double CurveSlider::percentage() const {
  return (flipped_ ? 1.0 - position_ : position_) * kWholeCurve;
}

Interval CurveSlider::distance_range() const {
  const double behind = length_so_far();
  const double whole = curve().length();
  return flipped_ ? Interval{behind - whole, behind} : Interval{0.0 - behind, whole - behind};
}

void CurveSlider::set_percentage(double percentage) {
  position_ =
      std::clamp((flipped_ ? kWholeCurve - percentage : percentage) / kWholeCurve, 0.0, 1.0);
}

void CurveSlider::advance(double distance) {
  const double reached = length_so_far() + (flipped_ ? -distance : distance);
  position_ = curve().normalize(curve().parameter_at_length(reached));
}

void CurveSlider::drag(const Vec3& movement) {
  position_ =
      curve().normalize(curve().closest_to(GetPositionInContext(port_) + movement).parameter);
}

void CurveSlider::move_part() const {
  const CurvePoint place = curve().at(parameter());
  const Vec3 heading = flipped_ ? -place.tangent : place.tangent;
  move_part_by(turn_between(place.point, GetAlignVectorInContext(port_), heading) *
               Transform::translation(place.point - GetPositionInContext(port_)));
  if (roll_) {
    const double roll =
        signed_angle(roll_->reference, ribbon_direction_in_part(), roll_->alignment);
    move_part_by(
        Transform::rotation(GetPositionInContext(port_), GetAlignVectorInContext(port_), roll));
  }
  OCC_redraw_part_occurrence(part_occ_);
}

void CurveSlider::put_part_back() const { place_part(start_transform_); }

double CurveSlider::length_so_far() const {
  return curve().length({curve().limits().start, parameter()});
}

// About the port's alignment.
double CurveSlider::twist_degrees(const RibbonTwist& twist) const {
  const double fraction =
      twist.forward ? (length_so_far() + twist.offset) / twist.length
                    : 1.0 - (curve().length() - length_so_far() + twist.offset) / twist.length;
  const double degrees = twist.law(fraction);
  return flipped_ == twist.forward ? degrees : kFullTurnDegrees - degrees;
}

Vec3 CurveSlider::ribbon_direction_in_part() const {
  Vec3 across = FMBD_eval_ribbon(ribbon_, parameter());
  if (ribbon_.twist) {
    const double twist = to_radians(twist_degrees(*ribbon_.twist));
    across = Matrix3::rotation(GetAlignVectorInContext(port_), twist) * across;
  }
  return OCC_ask_transform_in_work(part_occ_).inverse().vector(across);
}

void CurveSlider::move_part_by(const Transform& motion) const {
  place_part(motion * OCC_ask_transform_in_work(part_occ_));
}

void CurveSlider::place_part(const Transform& transform) const {
  journaled<VQOpen::Routing::RouteManager>().RepositionPart(CONTEXT_ask_work_part(), part_occ_,
                                                            transform);
}
