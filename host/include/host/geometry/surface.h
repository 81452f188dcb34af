// The shape of a face as a value: a bounded plane or a cylinder.
#pragma once

#include <optional>
#include <vector>

#include "host/geometry/math.h"

/// A place on a face. Both parameters run from 0 to 1, so the default is the face's midpoint.
struct FaceParameters {
  double u = 0.5;
  double v = 0.5;
};

struct SurfacePoint {
  FaceParameters parameters;
  Vec3 point;
  Vec3 normal;
};

class Surface {
 public:
  /// Centred on the origin of `frame`, with U along its X axis and the normal along Z.
  static Surface rectangle(const Transform& frame, double width, double height);
  static Surface disc(const Transform& frame, double radius);
  /// Rises from the origin of `frame` along Z. U goes round from X, V up; the normal points out.
  static Surface cylinder(const Transform& frame, double radius, double height);

  bool is_planar() const { return outline_ != Outline::kCylinder; }
  const Transform& frame() const { return frame_; }

  SurfacePoint at(FaceParameters parameters) const;
  /// The foot of `point` on the unbounded surface; its parameters may lie outside 0..1.
  SurfacePoint project(const Vec3& point) const;
  bool contains(FaceParameters parameters) const;
  /// The first place, in the ray's direction, where the endless ray meets the bounded surface.
  std::optional<SurfacePoint> intersect(const Ray& ray) const;

  Surface transformed(const Transform& transform) const;
  /// The corners of a box that holds the surface.
  std::vector<Vec3> hull() const;

 private:
  enum class Outline { kRectangle, kDisc, kCylinder };

  Surface(Outline outline, const Transform& frame, double width, double height);
  double radius() const { return width_ / 2.0; }
  std::vector<Vec3> unbounded_hits(const Ray& ray) const;

  Outline outline_;
  Transform frame_;
  double width_;  // the diameter of a disc or a cylinder
  double height_;
};
