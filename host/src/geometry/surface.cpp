// Evaluation of planes and cylinders, and their intersection with a line of sight.
#include "host/geometry/surface.h"

#include <cmath>

#include "geometry/errors.h"

namespace {

// Parameters of a face run from 0 to 1. On a plane this middle falls on the frame's origin, so the
// face reaches equally far to both sides of it.
constexpr double kMiddle = 0.5;
/// A hit on the very rim of a face still counts.
constexpr double kRimTolerance = 1e-9;

// Takes 0 to 1, widened by the tolerance at both ends: 1.0000000005 passes and 1.00000001 does
// not. A NaN fails the comparison.
bool is_within_face(double parameter) {
  return std::abs(parameter - kMiddle) <= kMiddle + kRimTolerance;
}

}  // namespace

Surface::Surface(Outline outline, const Transform& frame, double width, double height)
    : outline_{outline}, frame_{frame}, width_{width}, height_{height} {
  // A NaN size fails the comparisons and an infinite one fails the test of the product. project()
  // later divides by both sizes.
  host::require_geometry(
      width > kZeroLength && height > kZeroLength && std::isfinite(width * height),
      "A face must have a size");
}

Surface Surface::rectangle(const Transform& frame, double width, double height) {
  return {Outline::kRectangle, frame, width, height};
}

Surface Surface::disc(const Transform& frame, double radius) {
  // A disc is kept as the square around it, so at() and project() handle it like a rectangle. Only
  // contains() looks at the round outline.
  return {Outline::kDisc, frame, 2.0 * radius, 2.0 * radius};
}

Surface Surface::cylinder(const Transform& frame, double radius, double height) {
  // The width holds the diameter. The height starts at the frame's origin and runs one way along
  // the axis, unlike that of a plane, which is centred.
  return {Outline::kCylinder, frame, 2.0 * radius, height};
}

SurfacePoint Surface::at(FaceParameters parameters) const {
  const auto [u, v] = parameters;
  if (is_planar()) {
    // With a width of 10, u = 0.75 gives a local x of 2.5.
    const Vec3 local{(u - kMiddle) * width_, (v - kMiddle) * height_, 0.0};
    return {parameters, frame_.point(local), frame_.axes.z};
  }
  // On a cylinder u is the share of a full turn, so u = 0.25 points along the frame's y axis.
  const Vec3 outward{std::cos(u * kFullTurn), std::sin(u * kFullTurn), 0.0};
  return {parameters, frame_.point(radius() * outward + v * height_ * kZAxis),
          frame_.vector(outward)};
}

// The parameters are not clamped: a point beside the face gives values beyond 0 to 1, which
// intersect() relies on when it asks contains(). The returned point lies on the unbounded surface,
// not necessarily where the given one was.
SurfacePoint Surface::project(const Vec3& point) const {
  const Vec3 local = frame_.inverse().point(point);
  if (is_planar()) return at({kMiddle + local.x / width_, kMiddle + local.y / height_});
  const double turns = std::atan2(local.y, local.x) / kFullTurn;
  // atan2 yields -0.5 to 0.5 of a turn, and taking off the floor brings that into the range of u:
  // -0.25 becomes 0.75.
  return at({turns - std::floor(turns), local.z / height_});
}

std::optional<SurfacePoint> Surface::intersect(const Ray& ray) const {
  // The hits of a cylinder come in order along the ray, so its first wall wins. When that hit lies
  // beyond the height, the second may still count, as when looking in through an open end.
  for (const Vec3& hit : unbounded_hits(ray)) {
    const SurfacePoint place = project(hit);
    if (contains(place.parameters)) return place;
  }
  return std::nullopt;
}

std::vector<Vec3> Surface::unbounded_hits(const Ray& ray) const {
  const Vec3& axis = frame_.axes.z;
  if (is_planar()) {
    const std::optional<Vec3> hit = intersect_plane(ray, frame_.origin, axis);
    return hit ? std::vector{*hit} : std::vector<Vec3>{};
  }
  // Such a ray has no component across the axis, and the division by dot(along, along) below would
  // be by zero.
  if (are_parallel(ray.direction, axis)) return {};

  // Seen along the axis, the ray cuts a chord from a circle.
  const Vec3 from = project_on_plane(ray.origin - frame_.origin, axis);
  const Vec3 along = project_on_plane(ray.direction, axis);
  // Where the ray passes closest to the axis. For from = (-5, 3, 0), along = (1, 0, 0) and a
  // radius of 5, nearest is 5, miss is 3 and half_chord is 4, so the hits lie at 1 and 9.
  const double nearest = -dot(from, along) / dot(along, along);
  const double miss = length(from + nearest * along);
  if (miss > radius()) return {};
  // Dividing by the length of `along` turns a distance across the axis into a parameter of the
  // ray, whose direction may be slanted or not of unit length. The test above keeps the root's
  // argument from going negative; a ray that just touches gives the same hit twice.
  const double half_chord = std::sqrt(radius() * radius() - miss * miss) / length(along);
  return {ray.at(nearest - half_chord), ray.at(nearest + half_chord)};
}

bool Surface::contains(FaceParameters parameters) const {
  const auto [u, v] = parameters;
  if (outline_ == Outline::kDisc) {
    // Width and height are equal for a disc, so distances in u and v have the same scale and the
    // rim lies at 0.5 from the middle.
    return std::hypot(u - kMiddle, v - kMiddle) <= kMiddle + kRimTolerance;
  }
  return is_within_face(u) && is_within_face(v);
}

Surface Surface::transformed(const Transform& transform) const {
  return {outline_, transform * frame_, width_, height_};
}

std::vector<Vec3> Surface::hull() const {
  // The result has eight points in either case: the corners of a box around a cylinder, or the
  // four corners of a plane's rectangle twice over, as its top is 0. A disc gets the corners of
  // its square.
  const double half_depth = is_planar() ? height_ / 2.0 : radius();
  const double top = is_planar() ? 0.0 : height_;
  std::vector<Vec3> corners;
  for (const double x : {-width_ / 2.0, width_ / 2.0}) {
    for (const double y : {-half_depth, half_depth}) {
      for (const double z : {0.0, top}) corners.push_back(frame_.point({x, y, z}));
    }
  }
  return corners;
}
