// Axis Parallel: where the next control point lies along the chosen axis, for each kind of pick.
#include "paths/create_path/axis_parallel.h"

#include <functional>

#include "host/geometry/curves.h"
#include "host/geometry/frames.h"
#include "host/geometry/view.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/line_geometry.h"
#include "host/routing/ports.h"
#include "host/routing/tolerance.h"
#include "host/system/objects.h"
#include "paths/create_path/segments.h"
#include "paths/create_path/slope.h"

namespace create_path {
namespace {

// Zeros when there is no last control point: an undo inside the dialog can take it away while a
// point constructor is still running in this mode.
Vec3 anchor_of(const Session& session) {
  // The tag may outlast its object, so it is tested for life before its position is read.
  const Tag last_rcp = session.record.last_rcp;
  return om::is_alive(last_rcp) ? shown_position(last_rcp) : Vec3{};
}

// In both view modes the direction depends on the target too, so the line and curve functions
// below keep the plain projection and look for no crossing.
bool follows_view(const Session& session) {
  return CP_is_view_x_or_y(session) || CP_is_view_x_and_y(session);
}

bool is_near(const Vec3& a, const Vec3& b) { return coincide(a, b, ROUTE_ask_length_tolerance()); }

// The place that the view shows level with the anchor, or straight above or below it.
Vec3 view_corner(SimpleData& simple, const Vec3& anchor, const Vec3& target) {
  // The work is done in view coordinates, where one coordinate can be taken from the target while
  // the others stay with the anchor.
  Vec3 corner = MAP_model_to_view(anchor);
  const Vec3 aim = MAP_model_to_view(target);
  // A lock holds only once an axis has been noted. With the lock on and no axis yet, the first
  // target still decides.
  if (!simple.lock_axis || simple.view_axis == ViewAxis::kNone) {
    // Sideways has to win by the length tolerance, so a tie goes to Y. With the anchor at (0, 0)
    // and a small tolerance, a target at (5, 3) takes X and one at (4, 4) takes Y.
    const bool is_sideways =
        std::abs(aim.x - corner.x) >= std::abs(aim.y - corner.y) + ROUTE_ask_length_tolerance();
    simple.view_axis = is_sideways ? ViewAxis::kX : ViewAxis::kY;
  }
  const int changing = simple.view_axis == ViewAxis::kX ? 0 : 1;
  // For the target at (5, 3) on X the corner becomes (5, 0), at the depth of the anchor.
  corner[changing] = aim[changing];
  return MAP_view_to_abs(corner);
}

// Along a fixed axis the path goes to where it meets `line`, if it does.
Positions CP_axis_parallel_line_positions(Session& session, const Ray& line) {
  // The origin of the line serves as the target first, which gives both the direction to search
  // along and the position to fall back on.
  Positions positions = CP_axis_parallel_positions(session, line.origin);
  if (follows_view(session)) return positions;
  const Vec3 anchor = anchor_of(session);
  // An origin that projects onto the anchor leaves no direction to make a unit vector from, so the
  // search is skipped.
  if (is_near(positions[0], anchor)) return positions;
  const auto crossing = ROUTE_line_line_intersect({anchor, unit(positions[0] - anchor)}, line);
  return {crossing.value_or(positions[0])};
}

// A circle is stood for by the line through its centre along its axis. When the path does not meet
// that line, the projection of the centre is used.
Positions CP_axis_parallel_circle_positions(Session& session, const ArcShape& circle) {
  return CP_axis_parallel_line_positions(session, {circle.centre(), circle.axis()});
}

// None when the path has met a segment of the work part, which was cut and joined there instead.
Positions CP_axis_parallel_curve_positions(Session& session, Tag curve, const Vec3& target) {
  // The pick is projected first to get the direction; the crossings of that axis with the curve
  // then replace the projection.
  Positions positions = CP_axis_parallel_positions(session, target);
  if (follows_view(session)) return positions;
  const Vec3 anchor = anchor_of(session);
  const Ray axis{anchor, unit(positions[0] - anchor)};
  const std::vector<CurvePoint> crossings = ROUTE_curve_line_intersect(curve, axis);
  if (crossings.empty()) return positions;

  // Several crossings leave the choice open, so the end of the curve nearer to the pick in the
  // view decides, and its tangent line takes the place of the curve.
  if (crossings.size() > 1) {
    const Curve shape = EVC_initialize(curve);
    const int near_end = VIEW_ask_nearer_curve_end(shape, MAP_model_to_view(target)).index;
    const CurvePoint end = shape.at_fraction(near_end);
    return CP_axis_parallel_line_positions(session, {end.point, end.tangent});
  }
  // Only a segment of the work part is cut. For other curves the crossing is projected back, so
  // that the position lies on the axis.
  if (!is_in_work_occurrence(curve) || !KXS::Routing::IsSegment(curve)) {
    return {ROUTE_line_project(crossings[0].point, axis)};
  }
  CP_subdivide_segment(session, OCC_ask_prototype_of_occ(curve), crossings[0].parameter);
  // With an empty list the place function adds no control point, and the caller gets none back.
  return {};
}

// Makes the control point for a position that lies on the picked object; nothing for any other.
using Snap = std::function<std::optional<PlacedRcp>(const Vec3&)>;

// The control point is made inside the test and not before it, because making one can add an
// object to the part, which would be left over when the position does not match.
Snap snap_to(const Vec3& place, std::function<PlacedRcp()> make) {
  return [place, make = std::move(make)](const Vec3& position) {
    return is_near(position, place) ? std::optional{make()} : std::nullopt;
  };
}

// The order of the positions is the order of the path, since each one continues from the control
// point before it. For View X and Y that is the corner and then the target.
Tags place(Session& session, const Positions& positions, const Snap& snap = nullptr) {
  Tags rcps;
  for (const Vec3& position : positions) {
    const std::optional<PlacedRcp> snapped = snap ? snap(position) : std::nullopt;
    CP_continue_path(session, snapped ? *snapped : rcp_at(position));
    rcps.push_back(session.record.last_rcp);
  }
  return rcps;
}

Tags place_towards_point(Session& session, Tag point) {
  const Vec3 at = shown_position(point);
  const Snap snap = snap_to(at, [point] { return rcp_on_point(point); });
  // Without the snap, a plain control point is made at the position even when it coincides with
  // the point.
  return place(session, CP_axis_parallel_positions(session, at), SO_is_so(point) ? snap : nullptr);
}

// In View X and Y the second position is the target itself, so it snaps. On a single axis the snap
// happens only when the projection falls within the length tolerance of the picked control point.
Tags place_towards_rcp(Session& session, Tag rcp) {
  const Vec3 at = shown_position(rcp);
  return place(session, CP_axis_parallel_positions(session, at),
               snap_to(at, [rcp] { return rcp_in_work_part(rcp); }));
}

Tags place_towards_port(Session& session, Tag port) {
  const Ray axis{shown_position(port), shown_direction(port)};
  // The direction is read from the axis vector, not from this tag, so clearing it does not change
  // where the path goes.
  session.simple.port = kNullTag;
  return place(session, CP_axis_parallel_line_positions(session, axis),
               snap_to(axis.origin, [port] { return rcp_at_port(port); }));
}

Tags place_towards_curve(Session& session, Tag curve, const Vec3& target) {
  const Curve shape = EVC_initialize(curve);
  const ArcShape* arc = shape.arc();
  const bool is_edge = RM_ask_entity_type(curve) == EntityType::kSolid;
  // An edge counts as a circle even when it is only part of one; other arcs must span a full turn.
  // Shorter arcs are treated like any curve below.
  if (arc && (is_edge || arc->angles.span() >= kFullTurn - ROUTE_ask_length_tolerance())) {
    return place(session, CP_axis_parallel_circle_positions(session, *arc),
                 snap_to(arc->centre(), [curve] { return rcp_at_centre(curve); }));
  }
  return place(session, CP_axis_parallel_curve_positions(session, curve, target),
               [&](const Vec3& position) -> std::optional<PlacedRcp> {
                 // The nearest point of the curve tells whether the position lies on it. If so,
                 // the control point is tied to the curve there; if not, it stands free.
                 const CurvePoint foot = shape.closest_to(position);
                 if (!is_near(foot.point, position)) return std::nullopt;
                 return rcp_on_object(curve, shape.normalize(foot.parameter));
               });
}

}  // namespace

void CP_set_axis_vector(Session& session) {
  SimpleData& simple = session.simple;
  if (!CP_is_axis_parallel(session)) return;
  // The order of the enum matters here: the values up to kZC serve as the index of the vector.
  if (simple.axis <= Axis::kZC) {
    simple.axis_vector = Matrix3{}[static_cast<int>(simple.axis)];
  } else if (simple.axis == Axis::kPort && KXS::Routing::IsPort(simple.port)) {
    simple.axis_vector = KXS::Routing::GetAlignVectorInContext(simple.port);
  } else if (simple.axis == Axis::kPort) {
    // A tag that is no port is dropped, and the axis vector keeps its earlier value.
    simple.port = kNullTag;
  }
}

Vec3 CP_axis_direction(const SimpleData& simple) {
  // A port's vector is turned by the work part's transform, the others by the WCS, so the axis
  // must not change without its vector being set again.
  const Transform frame =
      simple.axis == Axis::kPort ? CONTEXT_ask_work_transform() : WCS_ask_frame();
  return frame.vector(simple.axis_vector);
}

Positions CP_axis_parallel_positions(Session& session, const Vec3& target) {
  const Vec3 anchor = anchor_of(session);
  if (!follows_view(session)) {
    return {ROUTE_line_project(target, {anchor, CP_axis_direction(session.simple)})};
  }
  const Vec3 corner = view_corner(session.simple, anchor, target);
  // The corner gives only the direction; the position is the target projected onto the line from
  // the anchor through it.
  Positions positions{ROUTE_line_project(target, {anchor, unit(corner - anchor)})};
  if (CP_is_view_x_and_y(session)) positions.push_back(target);
  return positions;
}

Tags CP_place_axis_parallel_rcps(Session& session, Tag object, const Vec3& target) {
  if (!object) return place(session, CP_axis_parallel_positions(session, target));
  switch (RM_ask_entity_type(object)) {
    case EntityType::kPoint:
      return place_towards_point(session, object);
    case EntityType::kControlPoint:
      return place_towards_rcp(session, object);
    case EntityType::kPort:
      return place_towards_port(session, object);
    default:
      // An object that is neither a curve nor one of the kinds above gives no control points and
      // leaves the path alone.
      return EVC_is_curve(object) ? place_towards_curve(session, object, target) : Tags{};
  }
}

void CP_slope_dynamic_axis_origin(Session& session) {
  Manipulator& handle = session.manipulator;
  const std::optional<Vec3> axis = handle.dragged_axis();
  const double angle = session.simple.slope_angle;
  // Without a dragged axis, or with a slope of practically zero, the handle stays where the drag
  // put it.
  if (!axis || std::abs(angle) <= kZeroLength) return;
  const Vec3 down = shown_direction(ROUTE_ask_prefs_down_dir());
  if (const auto target =
          sloped_target(anchor_of(session), handle.frame.origin, *axis, down, angle)) {
    handle.frame.origin = *target;
    MANIP_update_anim_object(handle);
  }
}

}  // namespace create_path
