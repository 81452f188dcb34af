// Fixed-length splines: smart curves through definition points, whose length can be locked or
// given slack.
#pragma once

#include <vector>

#include "host/geometry/evaluator.h"
#include "host/system/tag.h"

enum class SplineMethod { kByPoints = 0, kByPoles = 1 };
enum class SlackType { kPercent = 0, kDistance = 1 };

// The spline runs straight along `direction` for the lengths of the two scalars. Each may be null.
// It never runs beyond its first or its last point, and always leaves a port the way that faces.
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

// The spline is condemned: its segments are what the user sees. It outlives the deletion of a
// definition point for as long as two are left. Raises when the data gives no curve.
Tag BCURVE_create_fixed_length(Tag part, const BCURVE_fixed_length_data_s& data);
bool BCURVE_is_fixed_length(Tag object);

enum class SplineUpdate { kDone = 0, kOutOfDate = 1 };
// Recomputes the spline alone. It keeps its shape when it is locked to less than it needs.
SplineUpdate BCURVE_fixed_length__update(Tag spline);

// Puts each point into the span that it lengthens least, and updates the model. False, with nothing
// changed, when one lies at a definition point or the locked length does not reach it.
bool BCURVE_fixed_length_add_points(Tag spline, const std::vector<DefinitionPoint>& points);

namespace KXS {

// The parameters of a fixed-length spline. A change shows once the spline is updated.
class BCURVE_fixed_length_parms {
 public:
  explicit BCURVE_fixed_length_parms(Tag spline) : spline_{spline} {}

  const BCURVE_fixed_length_data_s& AskData() const;
  void SetData(const BCURVE_fixed_length_data_s& data) const;

  SplineExtension AskExtension(Tag point) const;
  void SetExtension(Tag point, const SplineExtension& extension) const;

  void LockLength(Tag length_scalar) const;
  void UnlockLength() const;
  // Slack counts while the length is not locked.
  void SetSlack(SlackType type, Tag slack_scalar) const;
  void SetSlackDirection(Tag direction) const;

 private:
  Tag spline_;
};

}  // namespace KXS

enum class SplineConversion { kLengthKept = 0, kLengthChanged = 2 };
// Gives the segment, and all others on its follow curve, a fixed-length spline to follow. A smart
// curve that they followed is logged for deletion.
SplineConversion ROUTE_segment_make_fixed_length(Tag segment, SplineMethod method);

// The spline segments that were converted, with their lengths before and after, in one order.
struct SplineConversionReport {
  Tags splines;
  std::vector<double> lengths_before;
  std::vector<double> lengths_after;
};
// Gives each spline segment of the part that is flagged as of the legacy model a fixed-length
// spline to follow, as segments of the present model have, and updates the model.
SplineConversionReport ROUTE_convert_legacy_splines(Tag part);

// The fixed-length splines that follow a port of the component.
Tags ROUTE_find_part_port_related_splines(Tag component);

enum class ExtensionSide { kForward = 0, kBack = 1 };
// A scalar that follows one of the port's two extension lengths.
Tag SCALAR_create_port_extension(Tag part, Tag port, ExtensionSide side);
// The port along which a direction was made, through any copies; else the null tag.
Tag ROUTE_ask_port_of_direction(Tag direction);

// True when `vector` points against the way the spline runs near `position`. `spline` may be null.
bool ROUTE_reverse_add_dir(Tag spline, const Vec3& position, const Vec3& vector);
// Shortens the extension of the last point, which lies on `port`, so that it reaches neither beyond
// a fixture nor back past the point before it.
void ROUTE_prevent_spline_overshoot(Tag spline, Tag port, const SplineExtension& extension);
