// Vectors, orientations and rigid transforms: the values in which all geometry is expressed.
// Angles are in radians unless a name says degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

/// Below this a length counts as none at all, whatever the modelling tolerance is.
inline constexpr double kZeroLength = 1e-10;
/// Below this an angle, or its sine, counts as none at all.
inline constexpr double kZeroAngle = 1e-8;
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kFullTurn = 2.0 * kPi;
inline constexpr double kFullTurnDegrees = 360.0;

constexpr double to_radians(double degrees) { return degrees * kPi / 180.0; }
constexpr double to_degrees(double radians) { return radians * 180.0 / kPi; }

/// A position or a direction.
struct Vec3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  friend constexpr bool operator==(const Vec3&, const Vec3&) = default;
};

inline constexpr Vec3 kXAxis{1.0, 0.0, 0.0};
inline constexpr Vec3 kYAxis{0.0, 1.0, 0.0};
inline constexpr Vec3 kZAxis{0.0, 0.0, 1.0};

constexpr Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(const Vec3& v) { return Vec3{} - v; }
constexpr Vec3 operator*(double s, const Vec3& v) { return {s * v.x, s * v.y, s * v.z}; }
constexpr Vec3 operator*(const Vec3& v, double s) { return s * v; }
constexpr Vec3 operator/(const Vec3& v, double s) { return {v.x / s, v.y / s, v.z / s}; }
constexpr Vec3& operator+=(Vec3& a, const Vec3& b) { return a = a + b; }
constexpr Vec3& operator-=(Vec3& a, const Vec3& b) { return a = a - b; }

constexpr double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(const Vec3& v) { return std::sqrt(dot(v, v)); }
inline double distance(const Vec3& a, const Vec3& b) { return length(a - b); }
constexpr Vec3 midpoint(const Vec3& a, const Vec3& b) { return 0.5 * (a + b); }
/// `a` at 0, `b` at 1.
constexpr Vec3 interpolate(const Vec3& a, const Vec3& b, double t) { return a + t * (b - a); }

inline bool is_finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool is_zero(const Vec3& v, double tolerance = kZeroLength) {
  return length(v) <= tolerance;
}
inline bool coincide(const Vec3& a, const Vec3& b, double tolerance = kZeroLength) {
  return is_zero(a - b, tolerance);
}

/// The unit vector along `v`; the zero vector when `v` has no direction.
inline Vec3 unit(const Vec3& v) {
  const double size = length(v);
  // Huge components overflow the length; scaled down by the largest, they keep their direction.
  if (std::isinf(size) && is_finite(v)) {
    return unit(v / std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}));
  }
  return size <= kZeroLength ? Vec3{} : v / size;
}

/// From 0 to pi; 0 when either vector is zero.
inline double angle_between(const Vec3& a, const Vec3& b) {
  return std::atan2(length(cross(a, b)), dot(a, b));
}

/// What is left of `v` at right angles to `normal`.
inline Vec3 project_on_plane(const Vec3& v, const Vec3& normal) {
  const Vec3 n = unit(normal);
  return v - dot(v, n) * n;
}

/// The right-handed turn about `axis` that takes `from` to `to`, from -pi to pi.
inline double signed_angle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  const Vec3 a = project_on_plane(from, axis);
  const Vec3 b = project_on_plane(to, axis);
  return std::atan2(dot(cross(a, b), unit(axis)), dot(a, b));
}

/// True for the same and for opposite directions.
inline bool are_parallel(const Vec3& a, const Vec3& b, double tolerance = kZeroAngle) {
  return length(cross(unit(a), unit(b))) <= tolerance;
}
inline bool are_perpendicular(const Vec3& a, const Vec3& b, double tolerance = kZeroAngle) {
  return std::abs(dot(unit(a), unit(b))) <= tolerance;
}

/// A unit vector at right angles to `v`, always the same for the same `v`: X for Z, else Y for X.
inline Vec3 any_perpendicular(const Vec3& v) {
  constexpr double kTooCloseToX = 0.9;
  return unit(project_on_plane(std::abs(unit(v).x) < kTooCloseToX ? kXAxis : kYAxis, v));
}

/// The foot of `point` on the endless line through `origin`.
inline Vec3 project_on_line(const Vec3& point, const Vec3& origin, const Vec3& direction) {
  return point - project_on_plane(point - origin, direction);
}

/// An orientation, held as its three axes. `m * v` takes `v` from these axes to the parent's.
struct Matrix3 {
  Vec3 x = kXAxis;
  Vec3 y = kYAxis;
  Vec3 z = kZAxis;

  /// Right-handed, with X along `x` and Y as near to `y` as can be.
  static Matrix3 from_xy(const Vec3& x, const Vec3& y) {
    const Vec3 ux = unit(x);
    const Vec3 uy = are_parallel(x, y) ? any_perpendicular(x) : unit(project_on_plane(y, x));
    return {ux, uy, cross(ux, uy)};
  }
  /// Right-handed, with Z along `z` and X as near to `x` as can be.
  static Matrix3 from_zx(const Vec3& z, const Vec3& x = {}) {
    const Matrix3 m = from_xy(z, x);
    return {m.y, m.z, m.x};
  }
  /// The right-handed turn about `axis`.
  static Matrix3 rotation(const Vec3& axis, double angle) {
    const Vec3 n = unit(axis);
    const auto turn = [&n, c = std::cos(angle), s = std::sin(angle)](const Vec3& v) {
      return c * v + s * cross(n, v) + (1.0 - c) * dot(n, v) * n;
    };
    return {turn(kXAxis), turn(kYAxis), turn(kZAxis)};
  }
  /// The shortest turn that takes the direction `from` to the direction `to`.
  static Matrix3 rotation_between(const Vec3& from, const Vec3& to) {
    const Vec3 axis =
        are_parallel(from, to) ? any_perpendicular(from) : cross(unit(from), unit(to));
    return is_zero(axis) ? Matrix3{} : rotation(axis, angle_between(from, to));
  }

  constexpr const Vec3& operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  /// Also the inverse, since the axes are orthonormal.
  constexpr Matrix3 transposed() const {
    return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}};
  }
  friend constexpr bool operator==(const Matrix3&, const Matrix3&) = default;
};

constexpr Vec3 operator*(const Matrix3& m, const Vec3& v) {
  return v.x * m.x + v.y * m.y + v.z * m.z;
}
constexpr Matrix3 operator*(const Matrix3& a, const Matrix3& b) {
  return {a * b.x, a * b.y, a * b.z};
}

/// A rigid motion, or equally a coordinate frame: it takes local coordinates to the parent's.
struct Transform {
  Vec3 origin;
  Matrix3 axes;

  static constexpr Transform translation(const Vec3& offset) { return {offset, {}}; }
  /// The right-handed turn about the line through `point`.
  static Transform rotation(const Vec3& point, const Vec3& axis, double angle) {
    const Matrix3 turn = Matrix3::rotation(axis, angle);
    return {point - turn * point, turn};
  }

  constexpr Vec3 point(const Vec3& local) const { return origin + axes * local; }
  constexpr Vec3 vector(const Vec3& local) const { return axes * local; }
  constexpr Transform inverse() const {
    const Matrix3 back = axes.transposed();
    return {-(back * origin), back};
  }
  friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

/// First `inner`, then `outer`.
constexpr Transform operator*(const Transform& outer, const Transform& inner) {
  return {outer.point(inner.origin), outer.axes * inner.axes};
}

inline bool coincide(const Transform& a, const Transform& b, double tolerance = kZeroLength) {
  return coincide(a.origin, b.origin, tolerance) && coincide(a.axes.x, b.axes.x, kZeroAngle) &&
         coincide(a.axes.y, b.axes.y, kZeroAngle);
}

/// An endless line; for a line of sight, `direction` points away from the eye.
struct Ray {
  Vec3 origin;
  Vec3 direction = kZAxis;

  constexpr Vec3 at(double t) const { return origin + t * direction; }
};

/// Where `ray` meets a plane; nothing when it runs along it.
inline std::optional<Vec3> intersect_plane(const Ray& ray, const Vec3& origin, const Vec3& normal) {
  if (are_perpendicular(ray.direction, normal)) return std::nullopt;
  return ray.at(dot(origin - ray.origin, normal) / dot(ray.direction, normal));
}
