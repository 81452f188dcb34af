// Which point each method makes of a pick, and the point constructor's dialog.
#include "host/ui/point_tool.h"

#include <algorithm>

#include "geometry/facets.h"
#include "host/geometry/curves.h"
#include "host/geometry/points.h"
#include "host/geometry/scalars.h"
#include "host/geometry/solids.h"
#include "host/part/entity_types.h"
#include "host/routing/segments.h"
#include "system/settings.h"
#include "ui/construction/target_part.h"
#include "ui/interaction.h"

using enum PointMethod;

namespace {

// How near the cursor must be to the end of a curve for the end to be inferred.
constexpr double kSnapDistance = 1e-3;

// A null or foreign type simply matches none of the listed types, so the answer is false.
bool is_of_type(Tag object, std::initializer_list<EntityType> types) {
  return std::ranges::count(types, RM_ask_entity_type(object)) > 0;
}

bool is_point(Tag object) {
  return is_of_type(object, {EntityType::kPoint, EntityType::kControlPoint});
}
bool is_route_object(Tag object) {
  return is_of_type(object, {EntityType::kControlPoint, EntityType::kPort, EntityType::kAnchor});
}
bool is_arc(Tag object) { return EVC_is_curve(object) && EVC_initialize(object).arc(); }
bool has_centre(Tag object) { return is_arc(object) || is_of_type(object, {EntityType::kConic}); }

struct MethodRow {
  PointMethod method;
  const char* name;
  bool (*takes)(Tag object);
};

constexpr MethodRow kMethods[] = {
    {kInferred, "Inferred",
     [](Tag t) { return host::is_located(t) || EVC_is_curve(t) || PX_is_face(t); }},
    {kCursor, "Cursor", [](Tag) { return false; }},
    {kExistingPoint, "Existing Point", host::is_located},
    {kEnd, "End", EVC_is_curve},
    {kEndOrMiddle, "End or Middle", EVC_is_curve},
    {kIntersection, "Intersection", EVC_is_curve},
    {kCentre, "Centre", has_centre},
    {kAngleOnArc, "Angle on Arc", is_arc},
    {kQuadrant, "Quadrant", is_arc},
    {kOnCurve, "On Curve", EVC_is_curve},
    {kOnFace, "On Face", PX_is_face},
    {kBetweenPoints, "Between Points", host::is_located},
    {kRouteObject, "Route Object", is_route_object},
};

// A method without a row, such as the constructor, falls back to the first row. Inferred must
// therefore stay first: accepts relies on it to take inferred picks while the constructor is the
// method.
const MethodRow& row_of(PointMethod method) {
  const auto* row = std::ranges::find(kMethods, method, &MethodRow::method);
  return row == std::end(kMethods) ? kMethods[0] : *row;
}

// The enumerator's value is its bit position in snap_mask, so it has to stay below the number of
// bits in an int, and renumbering the methods changes what a stored mask means.
constexpr int bit_of(PointMethod method) { return 1 << static_cast<int>(method); }

// Compares the curve's nearest point, not the cursor itself, with both ends. The != demands
// exactly one match: on a closed curve start and end coincide, both match, and no end is inferred.
bool is_at_end(Tag curve, const Vec3& position) {
  const Curve shape = EVC_initialize(curve);
  const Vec3 place = shape.closest_to(position).point;
  return coincide(place, shape.start(), kSnapDistance) !=
         coincide(place, shape.end(), kSnapDistance);
}

// kCursor when no method that `snap_mask` allows suits the object.
PointMethod infer(Tag object, const Vec3& position, int snap_mask) {
  // The first method that suits wins, so the order is the priority. An arc picked within the snap
  // distance of one end gives End, and elsewhere Centre; a straight line picked away from its ends
  // gives On Curve. With the bit of End cleared, the same arc gives Centre everywhere.
  for (const PointMethod method :
       {kRouteObject, kExistingPoint, kOnFace, kEnd, kCentre, kOnCurve}) {
    if ((snap_mask & bit_of(method)) == 0 || !row_of(method).takes(object)) continue;
    if (method == kEnd && !is_at_end(object, position)) continue;
    // A routing segment that is an arc goes on to On Curve instead.
    if (method == kCentre && KXS::Routing::IsSegment(object)) continue;
    return method;
  }
  return kCursor;
}

// The fractions of the curve that the method can choose from; none stands for all.
std::vector<double> stops_of(PointMethod method, const Curve& curve) {
  if (method == kEnd) return {0.0, 1.0};
  if (method == kEndOrMiddle) return {0.0, 0.5, 1.0};
  std::vector<double> stops;
  if (method == kQuadrant) {
    constexpr double kQuarter = kPi / 2.0;
    const Interval angles = curve.limits();
    // Starts at the first multiple of 90 degrees that is not before the arc's start. An arc from
    // 30 to 200 degrees has n = 1 and 2, so stops at 90 and 180. An arc from 10 to 80 degrees has
    // none, and fraction_at then takes the nearest point on it. The tolerance keeps a quadrant
    // that falls on the arc's end from being lost to rounding.
    for (double n = std::ceil(angles.start / kQuarter); n * kQuarter <= angles.end + kZeroAngle;
         ++n) {
      stops.push_back(curve.normalize(n * kQuarter));
    }
  }
  return stops;
}

// Picks the stop nearest to the pick in space, not along the curve; of two equally near, the
// earlier one wins.
double fraction_at(PointMethod method, const Curve& curve, const Vec3& position) {
  const std::vector<double> stops = stops_of(method, curve);
  if (stops.empty()) return curve.normalize(curve.closest_to(position).parameter);
  return std::ranges::min(
      stops, {}, [&](double stop) { return distance(curve.at_fraction(stop).point, position); });
}

// Gets the midpoint as fraction 0.5 of a helper line between the points, so the result depends on
// both through that line.
Tag make_between(Tag part, Tag first, Tag second) {
  const Tag line = LINE_create_between_points(part, first, second);
  RM_set_condemned_state(line, true);
  return POINT_create_on_curve(part, line, SCALAR_create_double(part, 0.5));
}

// `parents` are what the point is built on; source.parent is the object as picked, and the curve
// is measured there because `position` belongs to the pick.
Tag make_smart_point(Tag part, const PointSource& source, const Tags& parents,
                     const Vec3& position) {
  const Tag parent = parents.front();
  const auto scalar = [part](double value) { return SCALAR_create_double(part, value); };
  switch (source.method) {
    case kExistingPoint:
    case kRouteObject:
      return POINT_create_at_object(part, parent);
    case kCentre:
      return POINT_create_at_centre(part, parent);
    case kIntersection:
      return POINT_create_at_intersection(part, parent, parents.back());
    case kBetweenPoints:
      return make_between(part, parent, parents.back());
    case kOnFace: {
      const Tag u = scalar(source.face_parameters.u);
      return POINT_create_on_face(part, parent, u, scalar(source.face_parameters.v));
    }
    default:
      // The methods that choose a place along a curve share the code below.
      break;
  }
  const double fraction = fraction_at(source.method, EVC_initialize(source.parent), position);
  if (source.method == kEnd && KXS::Routing::IsSegment(parent)) {
    // For End the fraction is exactly 0.0 or 1.0, so the cast yields end 0 or 1. End or Middle
    // does not come here, as its 0.5 would be cut to 0.
    return POINT_create_at_segment_end(part, parent, static_cast<int>(fraction));
  }
  return POINT_create_on_curve(part, parent, scalar(fraction));
}

}  // namespace

PointTool::PointTool(const std::vector<PointMethod>& methods, Tag part)
    : ConstructionTool{part,
                       [&methods] {
                         std::vector<Method> named;
                         for (const PointMethod method : methods) {
                           named.push_back({static_cast<int>(method), row_of(method).name});
                         }
                         return named;
                       }(),
                       static_cast<int>(kConstructor)} {}

void PointTool::prepare(GraphicsSelection& selection) const {
  // These two methods can make a point where there is no object, so they need bare positions as
  // well.
  if (method() == kInferred || method() == kCursor) {
    selection.gestures = selection.gestures | Gestures::kPosition;
  }
  selection.mask.triples = {MaskTriple{}};
}

bool PointTool::accepts(Tag object) const { return row_of(method()).takes(object); }

Tag PointTool::make(const SelectionEvent& event) {
  const bool takes_two = method() == kIntersection || method() == kBetweenPoints;
  // Intersection and Between Points make nothing until the second object is in the list.
  if (takes_two && selection_.list.size() < 2) return kNullTag;

  const host::TargetPart target{part()};
  const Vec3& position = event.pick.position;
  const Tag picked = event.object;
  // A pick without an object counts as Cursor whatever the method, so the code below can rely on
  // `picked` for the other methods.
  source_ = {picked == kNullTag ? kCursor : method(), picked};
  if (source_.method == kInferred) source_.method = infer(picked, position, snap_mask);

  if (source_.method == kCursor) {
    // infer may also have settled on Cursor for a real object; the point does not depend on it, so
    // the parent is dropped.
    source_.parent = kNullTag;
    const Vec3 place =
        SKELETON_GRID_is_snap_on() ? UIPOS_in_wcs_plane_with_snap(event.pick) : position;
    return ES_create_point_in_part_condemn(part(), target.from_absolute().point(place));
  }
  // The result can be the user's own point rather than a new one. Whoever cleans up has to ask
  // made() first, as LOC_location does.
  if (!takes_two && is_point(picked)) return picked;
  if (source_.method == kOnFace) {
    source_.face_parameters = CONSTRAINT_ask_face_parms_at_point(picked, position);
  }

  const Tag point = target.build_on(
      selection_.list.tags(),
      [&](const Tags& parents) { return make_smart_point(part(), source_, parents, position); },
      [&](Tag absolute, Tag xform) { return POINT_create_extract(part(), absolute, xform); });
  // Reached only by points built on picked objects; cursor points and existing points have
  // returned above.
  if (type == PointType::kPlain) SO_delete_parms(point);
  return point;
}

Tag PointTool::construct_for_callback() {
  const Tag point = UI_POINT_construct(*this).object;
  // A typed point was created with absolute coordinates, so they are converted to the part's here.
  // Points from picks went through make, which has already dealt with the part.
  if (point != kNullTag && source_.method == kConstructor) {
    const Transform into_part = host::TargetPart{part()}.from_absolute();
    POINT_set_coordinates(point, into_part.point(ES_ask_coordinates_of_point(point)));
  }
  return point;
}

// snap METHOD on|off
bool PointTool::configure(std::span<const std::string> words) {
  // False means that the words are not for this tool; a snap command with an unknown method or
  // switch throws instead.
  if (words.size() != 3 || words[0] != "snap") return false;
  const auto* row = std::ranges::find(kMethods, words[1], &MethodRow::name);
  const std::optional<bool> on = host::parse_switch(words[2]);
  if (row == std::end(kMethods) || !on) throw host::Mistake{"say: snap METHOD on, or off"};
  // Touches just the one bit, so repeating a command changes nothing. The name must match the
  // menu's exactly, as in "End or Middle".
  snap_mask = *on ? snap_mask | bit_of(row->method) : snap_mask & ~bit_of(row->method);
  return true;
}

Construction UI_POINT_construct(PointTool& tool, PointConstructorState& state) {
  const PointMethod menu_method = tool.method();
  const ScopeExit restore_method{[&] { tool.set_method(menu_method); }};
  tool.set_method(state.method);

  // A reference into `state`, so the typed coordinates are still there when the dialog is opened
  // again with the same state.
  Vec3& typed = state.origin;
  const Construction result = tool.run_constructor(
      tool.title, {item::real("XC", typed.x), item::real("YC", typed.y), item::real("ZC", typed.z)},
      [&] {
        // Marks the point as typed; construct_for_callback and LOC_location look for this to know
        // that its coordinates are absolute.
        tool.source_ = {kConstructor};
        return ES_create_point_in_part_condemn(tool.part(), WCS_ask_frame().point(typed));
      });
  // Must be read before the function returns, since restore_method then sets the method back to
  // that of the menu.
  state.method = tool.method();
  return result;
}

Location LOC_location(std::string_view cue) {
  std::vector<PointMethod> methods;
  for (const MethodRow& row : kMethods) methods.push_back(row.method);
  PointTool tool{methods};
  tool.title = cue;

  const auto [response, point] = UI_POINT_construct(tool);
  if (point == kNullTag) return {response};
  Vec3 position = ES_ask_coordinates_of_point(point);
  // Occurrences and typed points give absolute coordinates, which are taken into the work part
  // here; the others are left as they are.
  if (OCC_is_occurrence(point) || tool.source().method == kConstructor) {
    position = CONTEXT_ask_work_transform().inverse().point(position);
  }
  // Comes after the position has been read. A point that the user merely picked is kept.
  if (tool.made(point)) om::destroy(point);
  return {response, position};
}
