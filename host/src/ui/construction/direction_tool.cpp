// Which direction each method makes of a pick, and the vector constructor's dialog.
#include "host/ui/direction_tool.h"

#include <algorithm>

#include "geometry/facets.h"
#include "host/geometry/curves.h"
#include "host/geometry/directions.h"
#include "host/geometry/points.h"
#include "host/geometry/scalars.h"
#include "host/geometry/solids.h"
#include "host/part/entity_types.h"
#include "ui/construction/target_part.h"
#include "ui/interaction.h"

using enum DirectionMethod;

namespace {

// Turns a pick, a work axis or a typed vector into a direction object in the tool's part. A table
// pairs methods with the objects they take: accepts reads it to filter picks, and make then builds
// a direction on the picked objects, going through TargetPart. Directions that depend on no object
// come from make_free instead: the At Angle picks, the axes of make_at_once and the vector typed
// in the constructor dialog. parent_ holds the last object built on, or null after a free
// direction.
constexpr int kAxes = 3;

bool is_port(Tag object) { return RM_ask_entity_type(object) == EntityType::kPort; }
bool takes_nothing(Tag) { return false; }

struct MethodRow {
  DirectionMethod method;
  const char* name;
  bool (*takes)(Tag object) = takes_nothing;
};

// Port has to stay the last row, because the DirectionTool constructor drops it with pop_back when
// ports are not offered. Rows without a third entry take no object.
constexpr MethodRow kMethods[] = {
    {kInferred, "Inferred", [](Tag t) { return EVC_is_curve(t) || PX_is_face(t) || is_port(t); }},
    {kTwoPoints, "Two Points", host::is_located},
    {kAtAngle, "At Angle"},
    {kCurve, "Curve", EVC_is_curve},
    {kTangent, "Tangent", EVC_is_curve},
    {kFaceNormal, "Face Normal", PX_is_face},
    {kXC, "XC"},
    {kYC, "YC"},
    {kZC, "ZC"},
    {kMinusXC, "-XC"},
    {kMinusYC, "-YC"},
    {kMinusZC, "-ZC"},
    {kPortAlignment, "Port", is_port},
};

// Expects an object that the Inferred row takes: whatever is neither a port nor a face is read as
// a curve.
DirectionMethod infer(Tag object) {
  if (is_port(object)) return kPortAlignment;
  if (PX_is_face(object)) return kFaceNormal;
  return EVC_initialize(object).spline() ? kTangent : kCurve;
}

// Builds on `parents`, the objects as the part knows them, but measures the pick on event.object,
// the object that was actually picked.
Tag make_smart_direction(Tag part, DirectionMethod method, const Tags& parents,
                         const SelectionEvent& event) {
  const Tag parent = parents.front();
  const auto scalar = [part](double value) { return SCALAR_create_double(part, value); };
  switch (method) {
    case kTwoPoints:
      return DIRR_create_between_points(part, parent, parents.back());
    case kPortAlignment:
      return DIRR_create_from_port_align(part, parent);
    case kFaceNormal: {
      const auto [u, v] = CONSTRAINT_ask_face_parms_at_point(event.object, event.pick.position);
      // Named first so that the scalar of u is created before that of v; C++ leaves the order in
      // which arguments are evaluated open.
      const Tag u_scalar = scalar(u);
      return DIRR_create_on_surf_at_point(POINT_create_on_face(part, parent, u_scalar, scalar(v)));
    }
    case kTangent: {
      const Curve curve = EVC_initialize(event.object);
      const double fraction = curve.normalize(curve.closest_to(event.pick.position).parameter);
      return DIRR_create_tangent(part, parent,
                                 POINT_create_on_curve(part, parent, scalar(fraction)));
    }
    default:
      return DIRR_create_from_curve(part, parent);
  }
}

// Takes work coordinates to those of `part`.
Transform work_frame_in(Tag part) {
  return host::TargetPart{part}.from_absolute() * WCS_ask_frame();
}

}  // namespace

DirectionTool::DirectionTool(PortAlignment ports, Tag part)
    : ConstructionTool{part,
                       [ports] {
                         std::vector<Method> named;
                         for (const MethodRow& row : kMethods) {
                           named.push_back({static_cast<int>(row.method), row.name});
                         }
                         if (ports == PortAlignment::kNotOffered) named.pop_back();
                         return named;
                       }(),
                       static_cast<int>(kConstructor)} {}

void DirectionTool::prepare(GraphicsSelection& selection) const {
  if (method() == kAtAngle) selection.gestures = selection.gestures | Gestures::kPosition;
  selection.mask.triples = {MaskTriple{}};
}

bool DirectionTool::accepts(Tag object) const {
  const auto* row = std::ranges::find(kMethods, method(), &MethodRow::method);
  // The constructor has no row, so no object is accepted while it is the method.
  return row != std::end(kMethods) && row->takes(object);
}

Tag DirectionTool::make(const SelectionEvent& event) {
  if (method() == kAtAngle) {
    // The vector runs from the work origin to the pick, flattened onto the XC-YC plane: a pick at
    // (3, 4, 7) in work coordinates gives (3, 4, 0).
    return make_free(
        project_on_plane(WCS_ask_frame().inverse().point(event.pick.position), kZAxis));
  }
  // The first of the two points makes nothing yet; null leaves the tool waiting for the second.
  if (method() == kTwoPoints && selection_.list.size() < 2) return kNullTag;

  parent_ = event.object;
  const DirectionMethod chosen = method() == kInferred ? infer(event.object) : method();
  return host::TargetPart{part()}.build_on(
      selection_.list.tags(),
      [&](const Tags& parents) { return make_smart_direction(part(), chosen, parents, event); },
      [&](Tag absolute, Tag xform) { return DIRR_create_extract(part(), absolute, xform); });
}

Tag DirectionTool::make_at_once() {
  if (!is_work_axis(method())) return kNullTag;
  // Needs the six axis methods to be consecutive, positive ones first. For -YC the index is 4,
  // which gives row 4 % 3 = 1, negated because 4 is not below 3.
  const int index = method_ - static_cast<int>(kXC);
  const Vec3 axis = Matrix3{}[index % kAxes];
  return make_free(index < kAxes ? axis : -axis);
}

Tag DirectionTool::make_free(const Vec3& in_work_coordinates) {
  const Transform frame = work_frame_in(part());
  parent_ = kNullTag;
  return DIRR_create_fixed(part(), frame.origin, frame.vector(in_work_coordinates));
}

Tag DirectionTool::construct_for_callback() { return UI_DIRR_construct(*this).object; }

Construction UI_DIRR_construct(DirectionTool& tool, const Vec3& initial) {
  const DirectionMethod menu_method = tool.method();
  // Puts the caller's method back on every way out, also when the dialog throws.
  const ScopeExit restore_method{[&] { tool.set_method(menu_method); }};
  tool.set_method(kInferred);

  // The dialog shows work coordinates, while `initial` is given in those of the part; make_free
  // converts back the other way.
  Vec3 typed = work_frame_in(tool.part()).inverse().vector(initial);
  return tool.run_constructor(
      "Vector Constructor",
      {item::real("I", typed.x), item::real("J", typed.y), item::real("K", typed.z)}, [&] {
        if (is_zero(typed)) throw host::Refusal{"the vector is zero"};
        return tool.make_free(typed);
      });
}
