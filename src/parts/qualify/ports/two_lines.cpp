// The figure that two lines span, in numbers and as smart objects.
#include "parts/qualify/ports/two_lines.h"

#include <algorithm>
#include <array>
#include <vector>

#include "framework/services/highlighting.h"
#include "host/journal/geometry.h"
#include "host/routing/tolerance.h"
#include "parts/qualify/picked_geometry.h"

namespace {

// Works out the centre and normal of the triangle or quadrilateral that two lines span, first in
// numbers and then as smart objects. The ends are arranged into corners, construction_lines turns
// those into two crossing lines, and their intersection is the centre. That template serves both
// coordinates and tags, so the smart construction follows the same steps as the calculation.
// construct runs the calculation first and creates objects only if it succeeds.
constexpr std::size_t kTriangle = 3;
constexpr double kHalfway = 0.5;

// The start and the end of the first line, then of the second.
template <class Point>
using Ends = std::array<Point, 4>;

// Indexes into Ends: three when the lines share an end, else four.
using Corners = std::vector<std::size_t>;

// The order is relied on throughout: indexes 0 and 1 are the first line, 2 and 3 the second.
Ends<Vec3> ends_of(const LineShape& first, const LineShape& second) {
  return {first.start, first.end, second.start, second.end};
}

LineShape line_in_work(Tag line) {
  const Curve curve = curve_in_work(line);
  return {curve.start(), curve.end()};
}

// Nothing when two corners in a row coincide.
std::optional<Corners> route_port_arrange_corners(const Ends<Vec3>& ends, double tolerance) {
  const auto touches_first_line = [&](std::size_t end) {
    return coincide(ends[0], ends[end], tolerance) || coincide(ends[1], ends[end], tolerance);
  };
  // A shared end is listed once. For (0,0)-(6,0) and (6,0)-(6,3), end 2 touches the first line, so
  // the corners are 0, 1 and 3.
  const Corners corners = touches_first_line(2)   ? Corners{0, 1, 3}
                          : touches_first_line(3) ? Corners{0, 1, 2}
                                                  : Corners{0, 1, 2, 3};
  // The remainder also compares the last corner with the first. This rejects a line of no length
  // and two lines that share both ends.
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const std::size_t next = corners[(i + 1) % corners.size()];
    if (coincide(ends[corners[i]], ends[next], tolerance)) return std::nullopt;
  }
  return corners;
}

bool route_port_lines_coplanar(const Ends<Vec3>& ends, const Corners& corners, double tolerance) {
  const Vec3 along_first = ends[1] - ends[0];
  const auto is_on_first_line = [&](const Vec3& point) {
    return is_zero(project_on_plane(point - ends[0], along_first), tolerance);
  };
  // Three points always lie in one plane, so the only question is whether the third is off the
  // first line.
  if (corners.size() == kTriangle) return !is_on_first_line(ends[corners[2]]);

  // Parallel lines, and so those on one line too, always lie in one plane.
  const Vec3 normal = cross(unit(along_first), unit(ends[3] - ends[2]));
  // The parallel test comes first because a zero normal has no unit vector. Otherwise the second
  // line's distance from the plane through ends[0] decides: a line along X at height 0 and one
  // along Y at height 2 are 2 apart and fail.
  return is_zero(normal, kZeroAngle) || std::abs(dot(unit(normal), ends[3] - ends[0])) <= tolerance;
}

// The corners in an order that goes round the figure, whichever way the second line runs.
std::optional<Corners> corners_in_turn(const Ends<Vec3>& ends, double tolerance) {
  std::optional<Corners> corners = route_port_arrange_corners(ends, tolerance);
  // For (0,0)-(4,0) and (0,3)-(4,3) both midpoints are (2, 1.5), because 1-2 and 3-0 are the
  // diagonals. Left like that, the line between these two midpoints would have no length. After
  // the swap they are (4, 1.5) and (0, 1.5).
  if (corners && corners->size() > kTriangle &&
      coincide(midpoint(ends[1], ends[2]), midpoint(ends[3], ends[0]), tolerance)) {
    std::swap((*corners)[2], (*corners)[3]);
  }
  return corners;
}

// The ends of the two lines that cross in the figure's centre: two medians of a triangle, or the
// lines between the midpoints of opposite sides.
template <class Point, class Midpoint>
Ends<Point> construction_lines(const Ends<Point>& ends, const Corners& corners, Midpoint middle) {
  const auto corner = [&](std::size_t i) { return ends[corners[i % corners.size()]]; };
  const auto side = [&](std::size_t i) { return middle(corner(i), corner(i + 1)); };
  // Corner 0 goes to the middle of the side opposite it, and corner 1 likewise. They meet in the
  // centroid, (4, 1) for corners (0,0), (6,0) and (6,3).
  if (corners.size() == kTriangle) return {corner(0), side(1), corner(1), side(2)};
  return {side(0), side(2), side(1), side(3)};
}

Tag hidden(Tag object) {
  journaled<VQOpen::SmartObject>().SetVisibility(object, false);
  return object;
}

Tag create_hidden_line(Tag start, Tag end) {
  return hidden(
      journaled<VQOpen::CurveCollection>().CreateLine(CONTEXT_ask_work_part(), start, end));
}

// Goes through a hidden line so that the midpoint is a point on a curve, tied to both ends and not
// to fixed coordinates.
Tag create_midpoint(Tag start, Tag end) {
  return create_point_on_curve(create_hidden_line(start, end), kHalfway);
}

// Returns the start and then the end, the order Ends expects. The points are made on the resolved
// line and then carried into the work part by the transform.
std::pair<Tag, Tag> create_end_points(Tag picked) {
  const ResolvedObject line = rt_qualify_resolve_object(picked);
  const OwnGeometryScope scope{line};
  const Tag xform = create_xform_into_work_part(line);
  return {transform_point(create_point_on_curve(line.object, 0.0), xform),
          transform_point(create_point_on_curve(line.object, 1.0), xform)};
}

Tag create_normal(Tag first_line, Tag second_line, const Vec3& sense) {
  const Tag part = CONTEXT_ask_work_part();
  const auto directions = journaled<VQOpen::DirectionCollection>();
  Tag first = directions.CreateDirectionOfCurve(part, first_line, Sense::kForward);
  Tag second = directions.CreateDirectionOfCurve(part, second_line, Sense::kForward);
  // Swapping the factors reverses a cross product. With directions +X and +Y and a sense of -Z the
  // product +Z disagrees, so the swap gives -Z. A zero sense never swaps.
  if (dot(cross(DIRR_ask_direction(first), DIRR_ask_direction(second)), sense) < 0.0) {
    std::swap(first, second);
  }
  return directions.CreateCrossProduct(part, first, second);
}

// Fills in what `definition` lacks. False when the lines enclose no area.
bool construct(Tag first, Tag second, AxisDefinition& definition, const Vec3& sense) {
  const double tolerance = ROUTE_ask_length_tolerance();
  const LineShape first_shape = line_in_work(first);
  const LineShape second_shape = line_in_work(second);
  // Runs before anything is created, so lines that fail leave no objects behind. It also
  // guarantees that corners_in_turn has a value to dereference on the next line.
  if (!route_port_two_lines_center(first_shape, second_shape, tolerance)) return false;
  const Corners corners = *corners_in_turn(ends_of(first_shape, second_shape), tolerance);

  const auto [p0, p1] = create_end_points(first);
  const auto [p2, p3] = create_end_points(second);
  const Ends<Tag> points = construction_lines(Ends<Tag>{p0, p1, p2, p3}, corners, create_midpoint);
  const Tag one = create_hidden_line(points[0], points[1]);
  const Tag other = create_hidden_line(points[2], points[3]);

  // A point or direction that the caller supplied is kept; only the null ones are built.
  if (definition.point == kNullTag) {
    definition.point = journaled<VQOpen::PointCollection>().CreateIntersectionPoint(
        CONTEXT_ask_work_part(), one, other);
  }
  if (definition.direction == kNullTag) definition.direction = create_normal(one, other, sense);
  return true;
}

}  // namespace

void TwoLines::highlight() const {
  UI_ROUTE_highlight_objects(std::array{first, second}, Highlight::kOn);
}

void TwoLines::unhighlight() const {
  UI_ROUTE_highlight_objects(std::array{first, second}, Highlight::kOff);
}

void TwoLines::leave() {
  // Needs the tags that the reset below wipes out, so the order matters.
  unhighlight();
  *this = {};
}

SelectionMask two_lines_mask() {
  SelectionMask mask;
  SEL_enable_rm_types(mask, {EntityType::kLine});
  // Lets curved edges through as well, since the mask does not tell them apart;
  // route_port_is_coplanar_line does that.
  SEL_enable_all_edges(mask);
  return mask;
}

bool route_port_is_coplanar_line(Tag object, const TwoLines& chosen) {
  if (!is_straight(object)) return false;
  const Tag latest = chosen.second != kNullTag ? chosen.second : chosen.first;
  // With nothing chosen yet there is no plane to keep to, so any straight object will do.
  if (latest == kNullTag) return true;

  const double tolerance = ROUTE_ask_length_tolerance();
  const Ends<Vec3> ends = ends_of(line_in_work(latest), line_in_work(object));
  const std::optional<Corners> corners = route_port_arrange_corners(ends, tolerance);
  return corners && route_port_lines_coplanar(ends, *corners, tolerance);
}

std::optional<Ray> route_port_two_lines_center(const LineShape& first, const LineShape& second,
                                               double tolerance) {
  const Ends<Vec3> ends = ends_of(first, second);
  const std::optional<Corners> corners = corners_in_turn(ends, tolerance);
  if (!corners) return std::nullopt;

  const Ends<Vec3> points = construction_lines(ends, *corners, midpoint);
  const Ray one{points[0], points[1] - points[0]};
  const Ray other{points[2], points[3] - points[2]};
  // Checked before the directions are scaled to unit length below, which a zero vector does not
  // allow.
  if (is_zero(one.direction, tolerance) || is_zero(other.direction, tolerance)) return std::nullopt;
  const std::optional<Vec3> centre = intersect_lines(one, other, tolerance);
  if (!centre) return std::nullopt;
  // The sign of the normal follows from the order and sense of the lines. pick_one_of_two_lines
  // corrects it against a shared face, and create_normal against a given sense.
  return Ray{*centre, unit(cross(unit(one.direction), unit(other.direction)))};
}

std::optional<TwoLinesAxis> route_port_axis_from_two_lines(Tag first, Tag second,
                                                           AxisDefinition given,
                                                           const Vec3& sense) {
  // With both parts given the lines are not looked at, and the axis is made straight from the
  // point and direction.
  const bool is_all_given = given.point != kNullTag && given.direction != kNullTag;
  if (!is_all_given && !construct(first, second, given, sense)) return std::nullopt;
  const Tag axis = journaled<VQOpen::AxisCollection>().CreateAxis(CONTEXT_ask_work_part(),
                                                                  given.point, given.direction);
  return TwoLinesAxis{given.point, given.direction, axis};
}
