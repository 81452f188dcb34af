// Fixed-length splines: smart curves through definition points, whose length can be locked or
// given slack.
#pragma once

#include <vector>

#include "host/geometry/evaluator.h"
#include "host/system/tag.h"

enum class SplineMethod { kByPoints = 0, kByPoles = 1 };
enum class SlackType { kPercent = 0, kDistance = 1 };

// The spline runs straight along `direction` for the lengths of the two scalars. Each may be null.
struct SplineExtension {
  Tag direction = kNullTag;
  Tag forward = kNullTag;
  Tag back = kNullTag;
};

struct DefinitionPoint {
  Tag point = kNullTag;
  SplineExtension extension;
};

struct BCURVE_fixed_length_data_s {
  SplineMethod method = SplineMethod::kByPoints;
  int degree = kCubic;
  std::vector<DefinitionPoint> points;
  bool length_locked = false;
  Tag length_scalar = kNullTag;
  double minimum_length = 0.0;
  Tag slack_direction = kNullTag;
  SlackType slack_type = SlackType::kPercent;
  Tag slack_scalar = kNullTag;
};

// Raises when the points give no curve.
Tag BCURVE_create_fixed_length(Tag part, const BCURVE_fixed_length_data_s& data);
// Recomputes this spline alone. False when it cannot follow its points, and so keeps its shape.
bool BCURVE_fixed_length__update(Tag spline);
// `point` is one of the spline's definition points. Deleting such a point takes it out of the list.
void BCURVE_fixed_length_set_extension(Tag spline, Tag point, const SplineExtension& extension);

// Shortens the extension's two scalars as far as it takes for the spline not to run past `port`.
void ROUTE_prevent_spline_overshoot(Tag spline, Tag port, const SplineExtension& extension);
