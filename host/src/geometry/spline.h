// Evaluation of clamped B-splines.
#pragma once

#include "host/geometry/evaluator.h"

namespace host {

/// A point of a curve with its first derivative.
struct CurveSample {
  Vec3 point;
  Vec3 derivative;
};

CurveSample sample_spline(const SplineShape& spline, double parameter);

}  // namespace host
