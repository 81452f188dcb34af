// The ways in which a component fits a port, a control point or a curve.
#include <algorithm>

#include "host/geometry/curves.h"
#include "host/part/context.h"
#include "host/routing/corners.h"
#include "host/routing/placement.h"
#include "host/routing/tolerance.h"
#include "routing/model/control_point.h"
#include "routing/model/corner.h"
#include "routing/model/port.h"
#include "routing/model/segment.h"

namespace {

using Solutions = std::vector<ROUTE_place_solution_s>;

// Library elbows give their angle to a few decimals only.
constexpr double kAngleTolerance = 1e-4;

/// A port of the component, in the coordinates of the component's part.
struct OwnPort {
  // The one member that is an occurrence; the vectors below come from its prototype. Transforms
  // computed from them therefore lead from the component's part to the place where it is to sit,
  // whatever position the component has now.
  Tag occurrence = kNullTag;
  Vec3 position;
  Vec3 align;
  Vec3 rotation;
};

// Collects the ports that may be used for fitting. An empty result is allowed and leads to no
// solutions further on.
std::vector<OwnPort> ports_of(Tag part_occ) {
  std::vector<OwnPort> ports;
  for (const Tag occurrence : ROUTE_find_port_occs(part_occ)) {
    const auto& port = host::read_prototype<host::Port>(occurrence);
    // Terminals are left out, so a component that has nothing but terminals gets no solution on
    // any target.
    if (port.kind == host::PortKind::kTerminal) continue;
    ports.push_back({occurrence, port.position, port.align, port.rotation});
  }
  return ports;
}

/// Has `port` lie at `position` and point along `align`, with its rotation vector near `rotation`.
ROUTE_place_solution_s port_at(const OwnPort& port, const Vec3& position, const Vec3& align,
                               const Vec3& rotation) {
  // Each frame has the align vector as its z axis and takes its x direction from the rotation
  // vector.
  const Transform from{port.position, Matrix3::from_zx(port.align, port.rotation)};
  const Transform to{position, Matrix3::from_zx(align, rotation)};
  // Read from right to left: the inverse takes the port's frame to the origin, and `to` takes it
  // from there to the target. A port at (5, 0, 0) that is to lie at (20, 0, 0) with unchanged
  // directions gives a shift of 15 along x.
  return {.transform = to * from.inverse(), .position = position, .port = port.occurrence};
}

// One solution for each port of the component, in the order of `ports`.
Solutions on_port(const std::vector<OwnPort>& ports, Tag target) {
  using namespace KXS::Routing;
  Solutions solutions;
  for (const OwnPort& port : ports) {
    // The target's align vector is negated because two joined ports face each other: a target that
    // points along +x needs a port that points along -x. The rotation vector is taken over as it
    // is.
    solutions.push_back(port_at(port, GetPositionInContext(target),
                                -GetAlignVectorInContext(target),
                                GetRotateVectorInContext(target)));
  }
  return solutions;
}

Solutions on_curve(const std::vector<OwnPort>& ports, Tag curve, const Vec3& location) {
  // The curve is first brought from its prototype into the work part, since `location` is compared
  // with it there.
  const CurvePoint place = EVC_initialize(OCC_ask_prototype_of_occ(curve))
                               .transformed(OCC_ask_transform_in_work(curve))
                               .closest_to(location);
  Solutions solutions;
  for (const OwnPort& port : ports) {
    // A curve can be entered from either side, so each port gives two solutions, with the one that
    // points against the tangent first. Three ports give six.
    for (const Vec3& align : {-place.tangent, place.tangent}) {
      solutions.push_back(port_at(port, place.point, align, {}));
      // Both vectors hold the curve's own tangent, also for the solution whose port points the
      // other way.
      solutions.back().first_vector = solutions.back().second_vector = place.tangent;
    }
  }
  return solutions;
}

/// The directions in which paths leave a control point, or would but for a bend.
std::vector<Vec3> legs_of(Tag rcp) {
  // Positions, corner and segments are read from the prototype, and the directions stay in its
  // coordinates until the last loop turns them into those of the work part.
  const Tag prototype = OCC_ask_prototype_of_occ(rcp);
  std::vector<Vec3> legs;
  // At a bend the path no longer runs through the control point, so the directions are taken from
  // the neighbours of its corner. A neighbour at (0, 10, 0) seen from a point at the origin gives
  // (0, 1, 0).
  if (ROUTE_is_rcp_bend_corner(prototype)) {
    for (const Tag far_end :
         om::read<host::Corner>(ES_ROUTE_ask_rcp_corner(prototype)).neighbours) {
      legs.push_back(unit(host::position_of(far_end) - host::position_of(prototype)));
    }
  }
  // Segments that do end at the point are added after the corner's legs. The order matters to
  // on_corner, which takes the first leg as its reference.
  for (const Tag segment : ES_ROUTE_ask_rcp_segments(prototype)) {
    legs.push_back(om::read<host::Segment>(segment).direction_from(prototype));
  }
  // The legs are directions, so they are transformed as vectors and the occurrence's shift has no
  // part in them.
  for (Vec3& leg : legs) leg = OCC_ask_transform_in_work(rcp).vector(leg);
  return legs;
}

/// Puts the place where the axes of two ports cross on `apex`, and the ports on the two legs.
std::optional<ROUTE_place_solution_s> across_corner(const OwnPort& a, const OwnPort& b,
                                                    const Vec3& apex, const Vec3& first_leg,
                                                    const Vec3& second_leg) {
  // The angle between the two ports must equal that between the legs. With the tolerance of 1e-4,
  // a difference of 0.00005 passes and one of 0.0002 does not.
  const double mismatch = angle_between(a.align, b.align) - angle_between(first_leg, second_leg);
  const auto crossing =
      intersect_lines({a.position, a.align}, {b.position, b.align}, ROUTE_ask_length_tolerance());
  // Ports whose axes miss each other by more than the length tolerance have no common apex, so
  // such a pair is turned down even if its angle fits.
  if (!crossing || std::abs(mismatch) > kAngleTolerance) return std::nullopt;

  // The frame sits on the crossing of the axes and not on a port, because it is the crossing that
  // must land on the apex. Its axes come from the two align vectors, as those of `to` come from
  // the legs, so `a` goes with the first leg and `b` with the second.
  const Transform from{*crossing, Matrix3::from_xy(a.align, b.align)};
  const Transform to{apex, Matrix3::from_xy(first_leg, second_leg)};
  return ROUTE_place_solution_s{
      .transform = to * from.inverse(), .position = apex, .port = a.occurrence};
}

Solutions on_corner(const std::vector<OwnPort>& ports, const Vec3& apex,
                    const std::vector<Vec3>& legs) {
  // Looks for the first leg that is not parallel to the first one. For an empty list the predicate
  // is not called, so legs.front() is not evaluated and the search gives end().
  const auto turn = std::ranges::find_if(
      legs, [&](const Vec3& leg) { return !are_parallel(leg, legs.front(), kAngleTolerance); });
  Solutions solutions;
  // No leg or parallel legs alone make no corner; the empty answer sends on_control_point to its
  // fallback. With three legs or more, just the first and the first that turns away from it are
  // used.
  if (turn == legs.end()) return solutions;
  for (const OwnPort& a : ports) {
    // Pairs are tried in both orders, since an elbow can sit on a corner with either port on the
    // first leg. A port paired with itself has an angle of 0, which does not match two legs that
    // turn.
    for (const OwnPort& b : ports) {
      if (const auto found = across_corner(a, b, apex, legs[0], *turn)) solutions.push_back(*found);
    }
  }
  return solutions;
}

// Tries to seat the component across the corner first, and falls back on single ports where that
// gives nothing.
Solutions on_control_point(const std::vector<OwnPort>& ports, Tag rcp) {
  const Vec3 position = KXS::Routing::GetPositionInContext(rcp);
  std::vector<Vec3> legs = legs_of(rcp);
  Solutions solutions = on_corner(ports, position, legs);
  if (!solutions.empty()) return solutions;

  for (const OwnPort& port : ports) {
    // Without legs there is no direction to follow, so the port keeps its own; both frames then
    // have the same axes, and the transform is a pure shift.
    if (legs.empty()) solutions.push_back(port_at(port, position, port.align, port.rotation));
    // Each port is laid along each leg: two ports and three legs give six solutions. The port
    // points along the leg itself here, where on_port turns the direction round.
    for (const Vec3& leg : legs) solutions.push_back(port_at(port, position, leg, {}));
  }
  return solutions;
}

}  // namespace

// Picks the way of fitting by the kind of the target. `location` is used for curves alone, where
// it chooses the point along the curve; ports and control points have a position of their own. An
// object of another kind gives an empty list.
Solutions KXS::Routing::PlacementHelper::ComputePlacementSolutions(Tag placement_object,
                                                                   Tag part_occ,
                                                                   const Vec3& location) {
  // A component cannot sit on itself.
  if (OCC_is_descendant_of_part_occ(ASSY_get_occ_in_work_part(placement_object),
                                    ASSY_get_occ_in_work_part(part_occ))) {
    return {};
  }
  // The ports are read once here and passed down, so the ways of fitting all work from the same
  // list.
  const std::vector<OwnPort> ports = ports_of(part_occ);
  if (IsPort(placement_object)) return on_port(ports, placement_object);
  if (IsControlPoint(placement_object)) return on_control_point(ports, placement_object);
  if (EVC_is_curve(placement_object)) return on_curve(ports, placement_object, location);
  return {};
}
