// Bringing what the user picked into the work part: points and their transformations, smart points
// on curves and faces, and positions and curves in the work part's coordinates.
#include "parts/qualify/picked_geometry.h"

#include "host/geometry/curves.h"
#include "host/geometry/points.h"
#include "host/geometry/solids.h"
#include "host/journal/expressions.h"
#include "host/journal/geometry.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/route_objects.h"
#include "host/routing/tolerance.h"
#include "host/system/text.h"

namespace {

// Brings objects picked in the displayed assembly into the work part, as points and as
// coordinates. rt_qualify_resolve_object finds the prototype behind a pick and the component it
// comes from. Points are built on that prototype and, when it belongs to another component,
// carried over by a transformation, which rt_qualify_rebuild_point does for a point that the point
// tool has just made. The functions ending in _in_work create nothing and only apply the transform
// of the occurrence.
constexpr FaceExpressionNames kPickedPointNames{"RT_POINT_U_PARM", "RT_POINT_V_PARM"};

Tag as_reference(Tag point) {
  journaled<VQOpen::Point>().SetIsReference(point, true);
  return point;
}

// The value goes through an expression with a generated name, so that it can be edited later. As
// %f writes six decimals, 0.12345678 is stored as 0.123457.
Tag create_face_scalar(std::string_view base_name, double value) {
  const Tag part = CONTEXT_ask_work_part();
  const std::string text = formatted("%s=%f", EXP_create_system_name(part, base_name), value);
  const Tag expression = journaled<VQOpen::ExpressionCollection>().Create(part, text);
  return journaled<VQOpen::ScalarCollection>().CreateScalarExpression(part, expression);
}

// On the prototype, and so in the coordinates of its own part.
Tag rebuild_on_curve(const PointSource& source, Tag prototype, std::optional<double> fraction) {
  // A missing fraction means that the point does not lie on the curve, as with the centre of an
  // arc, so the centre point is built instead.
  if (source.method != PointMethod::kCentre && fraction) {
    return create_point_on_curve(prototype, *fraction);
  }
  return journaled<VQOpen::PointCollection>().CreateCentrePoint(CONTEXT_ask_work_part(), prototype);
}

}  // namespace

ResolvedObject rt_qualify_resolve_object(Tag picked) {
  const Tag work_occ = CONTEXT_ask_work_occ();
  // An object that is no occurrence needs no translation: source and target are both the work
  // occurrence, and it does not count as extracted.
  if (!OCC_is_occurrence(picked)) return {picked, work_occ, work_occ};

  const ExtractCheck check = ROUTE_check_ip_extract(picked);
  // The source lies in another component, so both occurrences are kept for the transformation
  // between them.
  if (check.source_occ != work_occ) {
    return {check.source, check.source_occ, work_occ, check.needs_extract};
  }
  // The pick belongs to the work part itself, so its counterpart there is checked instead. The
  // null work occurrence makes OwnGeometryScope switch the root part.
  const ExtractCheck own = ROUTE_check_ip_extract(ROUTE_ask_object_in_work(picked));
  return {own.source, own.source_occ, kNullTag, own.needs_extract};
}

Tag create_xform_into_work_part(const ResolvedObject& resolved) {
  // The null tag stands for "no transformation", and transform_point then hands back the point
  // itself.
  if (!resolved.extracted) return kNullTag;
  return journaled<VQOpen::XformCollection>().CreateXform(CONTEXT_ask_work_part(),
                                                          resolved.work_occ, resolved.source_occ);
}

Tag transform_point(Tag point, Tag xform) {
  if (xform == kNullTag) return point;
  return as_reference(journaled<VQOpen::PointCollection>().CreateTransformedPoint(
      CONTEXT_ask_work_part(), point, xform));
}

Tag point_in_work_part(Tag picked) {
  const ResolvedObject resolved = rt_qualify_resolve_object(picked);
  Tag point = resolved.object;
  // Anything but a point first gets a point at its position. This is done on the prototype, so the
  // transformation that follows applies to both cases alike.
  if (RM_ask_entity_type(point) != EntityType::kPoint) {
    point =
        journaled<VQOpen::PointCollection>().CreatePointAtObject(CONTEXT_ask_work_part(), point);
  }
  return transform_point(point, create_xform_into_work_part(resolved));
}

// The fraction is the normalised parameter, as rt_point_on_curve answers it.
Tag create_point_on_curve(Tag curve, double fraction) {
  const Tag part = CONTEXT_ask_work_part();
  const Tag scalar = journaled<VQOpen::ScalarCollection>().CreateScalar(part, fraction);
  return as_reference(journaled<VQOpen::PointCollection>().CreatePointOnCurve(part, curve, scalar));
}

Tag create_point_on_face(Tag face, FaceParameters parameters, FaceExpressionNames names) {
  const Tag u = create_face_scalar(names.u, parameters.u);
  const Tag v = create_face_scalar(names.v, parameters.v);
  return as_reference(
      journaled<VQOpen::PointCollection>().CreatePointOnFace(CONTEXT_ask_work_part(), face, u, v));
}

Tag rt_qualify_rebuild_point(const PointSource& source, Tag point) {
  // Only a smart point whose parent is an occurrence has to be rebuilt.
  if (!SO_is_so(point) || !OCC_is_occurrence(source.parent)) return point;

  const EntityType type = RM_ask_entity_type(source.parent);
  // These parents mark a position themselves, so the new point is derived from the parent and the
  // tool's point is dropped.
  if (type == EntityType::kPoint || type == EntityType::kPort || type == EntityType::kAnchor) {
    return point_in_work_part(source.parent);
  }
  const bool is_on_curve = EVC_is_curve(source.parent);
  if (!is_on_curve && !PX_is_face(source.parent)) return point;
  // Curve and point are compared in the work part's coordinates. The result is normalised, so it
  // can be used on the prototype below, whose coordinates differ.
  const std::optional<double> fraction =
      is_on_curve ? rt_point_on_curve(curve_in_work(source.parent), position_in_work(point))
                  : std::nullopt;

  const ResolvedObject parent = rt_qualify_resolve_object(source.parent);
  // Lives until the return, so the transformation and the new points are all made under it.
  const OwnGeometryScope scope{parent};
  const Tag xform = create_xform_into_work_part(parent);
  return transform_point(
      is_on_curve ? rebuild_on_curve(source, parent.object, fraction)
                  : create_point_on_face(parent.object, source.face_parameters, kPickedPointNames),
      xform);
}

std::optional<double> rt_point_on_curve(const Curve& curve, const Vec3& point) {
  const CurvePoint closest = curve.closest_to(point);
  if (!coincide(closest.point, point, ROUTE_ask_length_tolerance())) return std::nullopt;
  return curve.normalize(closest.parameter);
}

Vec3 position_in_work(Tag object) {
  // The coordinates are read from the prototype, in its own part, and then moved to where the
  // occurrence lies.
  return OCC_ask_transform_in_work(object).point(
      ES_ask_coordinates_of_point(OCC_ask_prototype_of_occ(object)));
}

Curve curve_in_work(Tag curve) {
  return EVC_initialize(OCC_ask_prototype_of_occ(curve))
      .transformed(OCC_ask_transform_in_work(curve));
}

SurfacePoint face_middle_in_work(Tag face) {
  const Transform into_work = OCC_ask_transform_in_work(face);
  const SurfacePoint middle = PX_face_evaluate(OCC_ask_prototype_of_occ(face));
  // The parameters belong to the face and stay as they are. The normal is transformed as a vector,
  // so that the offset of the component does not shift it.
  return {middle.parameters, into_work.point(middle.point), into_work.vector(middle.normal)};
}

bool is_straight(Tag object) {
  // An edge is judged by the class of its geometry, any other object by its entity type.
  if (PX_is_edge(object)) return PX_edge_ask_type(object) == KernelClass::kLine;
  return RM_ask_entity_type(object) == EntityType::kLine;
}
