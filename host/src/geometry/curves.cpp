// Lines, arcs, conics and splines as objects of the model.
#include "host/geometry/curves.h"

#include "geometry/errors.h"
#include "geometry/smart_object.h"
#include "host/geometry/frames.h"
#include "host/geometry/points.h"

using host::WireCurve;

namespace {

// Both ends of the interval are sampled, so 129 points make 128 equal steps of angle, and point 64
// falls exactly on the middle.
constexpr int kPointsPerConic = 129;

// The shape is stored as a spline, from which no arc centre can be read, so the centre is kept
// beside it in the prototype's own coordinates.
struct Conic : om::Stored<Conic, WireCurve> {
  EntityType entity_type() const override { return EntityType::kConic; }
  std::string describe() const override { return "conic about " + host::text_of(centre); }

  Vec3 centre;
};

// Refuses curves that have shrunk to a point as well as infinite or undefined lengths, and
// otherwise hands the shape back unchanged so that calls can be nested.
Curve with_length(Curve shape) {
  const double length = shape.length();
  host::require_geometry(std::isfinite(length) && length > kZeroLength,
                         "A curve must have a length");
  return shape;
}

template <class T>
Tag create_shown(Tag part, const Curve& shape, T curve) {
  curve.condemned = false;
  return host::create_plain(part, with_length(shape), std::move(curve));
}

}  // namespace

Tag CURVE_create(Tag part, const Curve& shape) { return create_shown(part, shape, WireCurve{}); }

Tag CURVE_create_conic(Tag part, const Transform& frame, double major_radius, double minor_radius,
                       Interval angles) {
  std::vector<Vec3> points;
  for (int i = 0; i < kPointsPerConic; ++i) {
    const double angle = angles.at(i / (kPointsPerConic - 1.0));
    points.push_back(
        frame.point({major_radius * std::cos(angle), minor_radius * std::sin(angle), 0.0}));
  }
  Conic conic;
  conic.centre = frame.origin;
  // The spline meets the true conic at the sampled points and approximates it between them.
  return create_shown(part, spline_through(points), conic);
}

Tag CURVE_create_extract(Tag part, Tag source, Tag xform) {
  // The rule captures tags rather than shapes, so each evaluation reads the source and the
  // transform as they are then.
  return host::create_smart<WireCurve>(part, host::extract_parms(source, xform), [=] {
    return EVC_initialize(source).transformed(XFORM_ask_transform(xform));
  });
}

void CURVE_set_shape(Tag curve, const Curve& shape) {
  host::set_plain_value<WireCurve>(curve, with_length(shape));
}

Tag ES_create_line_in_part_condemn(Tag part, const Vec3& start, const Vec3& end) {
  return host::create_plain<WireCurve>(part, with_length(LineShape{start, end}));
}

Tag LINE_create_between_points(Tag part, Tag start, Tag end) {
  // The length is checked inside the rule, so points that come to coincide later are refused on
  // evaluation too.
  const auto rule = [=]() -> Curve {
    return with_length(
        LineShape{ES_ask_coordinates_of_point(start), ES_ask_coordinates_of_point(end)});
  };
  WireCurve line;
  line.condemned = false;
  return host::create_smart(part, {SmartKind::kLineBetweenPoints, {start, end}}, rule, line);
}

Vec3 ES_ask_centre_of_arc(Tag curve) {
  const auto [prototype, placement] = host::resolve(curve);
  // Conics come first because their spline has no arc. The stored centre still needs the
  // placement: (1,0,0) in an occurrence shifted by (5,0,0) gives (6,0,0). The arc below comes from
  // EVC_initialize already placed.
  if (const auto* conic = om::find<Conic>(prototype)) return placement.point(conic->centre);
  const Curve shape = EVC_initialize(curve);
  host::require_geometry(shape.arc() != nullptr, "The curve has no centre");
  return shape.arc()->centre();
}
