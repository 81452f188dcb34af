// Formboard ribbons.
#include "host/routing/ribbon.h"

#include "host/geometry/curves.h"
#include "host/part/occurrences.h"
#include "part/attachments.h"
#include "routing/placement/attached_routing.h"

namespace {

// In how many steps the sideways direction is carried along a spline.
constexpr int kTransportSteps = 64;

// Kept on the prototype of a curve, so occurrences of one curve share one twist. twist_curve
// writes it, FMBD_construct_ribbon turns it into a function of the fraction along the ribbon, and
// FMBD_eval_ribbon works from the curve alone and does not read it.
struct Twist : host::Attachment<Twist> {
  host::TwistData data;
};

}  // namespace

void host::twist_curve(Tag curve, const TwistData& twist) {
  Twist::edit(OCC_ask_prototype_of_occ(curve))->data = twist;
}

Ribbon FMBD_construct_ribbon(Tag curve) {
  const Tag prototype = OCC_ask_prototype_of_occ(curve);
  // The shape comes from the prototype and is then moved by the occurrence's transform, so the
  // ribbon lies in work part coordinates.
  Ribbon ribbon{EVC_initialize(prototype).transformed(OCC_ask_transform_in_work(curve)), {}};
  // A curve without a stored twist keeps the default twist of a Ribbon.
  if (const Twist* twist = Twist::of(prototype)) {
    const auto [degrees, offset, length, forward] = twist->data;
    // The angle grows linearly with the fraction: 90 degrees over the whole gives 45 at 0.5. The
    // lambda holds its own copy of the degrees, so a later twist_curve does not alter a ribbon
    // already built.
    ribbon.twist = {offset, length, forward,
                    [degrees](double fraction) { return degrees * fraction; }};
  }
  return ribbon;
}

Vec3 FMBD_eval_ribbon(const Ribbon& ribbon, double parameter) {
  const Curve& curve = ribbon.curve;
  // An arc lies in a plane, so its axis is square to the tangent at every parameter and nothing
  // has to be carried along.
  if (const ArcShape* arc = curve.arc()) return arc->axis();

  const Interval stretch{curve.limits().start, parameter};
  Vec3 tangent = curve.at(stretch.start).tangent;
  // The start direction is an arbitrary perpendicular; what counts is that it then turns no more
  // than the tangent does.
  Vec3 across = any_perpendicular(tangent);
  // For a curve that is not a spline the loop does not run, and the start direction holds for the
  // whole length. For a spline, step 32 of 64 looks at the middle of the stretch between the start
  // and `parameter`.
  for (int step = 1; curve.spline() && step <= kTransportSteps; ++step) {
    const Vec3 next = curve.at(stretch.at(static_cast<double>(step) / kTransportSteps)).tangent;
    // Each step applies the smallest turn that takes the last tangent to the next, which keeps
    // `across` perpendicular without adding spin about the curve. std::exchange hands over the old
    // tangent while storing the new one.
    across = Matrix3::rotation_between(std::exchange(tangent, next), next) * across;
  }
  return across;
}
