// Evaluation of clamped B-splines.
#pragma once

#include <span>

#include "host/geometry/evaluator.h"

namespace host {

/// A point of a curve with its first derivative.
struct CurveSample {
  Vec3 point;
  Vec3 derivative;
};

CurveSample sample_spline(const SplineShape& spline, double parameter);

/// The length of the cubic of these Bezier poles, measured as the length of a spline is measured
/// along each of its pieces.
double bezier_length(std::span<const Vec3, 4> poles);

}  // namespace host
