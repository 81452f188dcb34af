// The formboard ribbon of a curve: a sideways direction at every place on it, perhaps with a twist.
#pragma once

#include <functional>
#include <optional>

#include "host/geometry/evaluator.h"
#include "host/system/tag.h"

struct RibbonTwist {
  double offset = 0.0;  ///< how far along the whole ribbon this curve begins
  double length = 0.0;  ///< of the whole ribbon
  bool forward = true;  ///< the ribbon runs the way the curve does
  /// From the fraction of the ribbon's length to degrees.
  std::function<double(double)> law;
};

struct Ribbon {
  Curve curve;
  std::optional<RibbonTwist> twist;
};

/// In the coordinates of the work part.
Ribbon FMBD_construct_ribbon(Tag curve);
/// The unit vector across the curve at a parameter, before any twist.
Vec3 FMBD_eval_ribbon(const Ribbon& ribbon, double parameter);
