/*
 * Creates points, directions, offsets, axes, transforms and lines for journaled calls, and edits
 * some of them. Most methods note their arguments without the part, hand the work to one modelling
 * function and return its result. The axis setters do more: they resolve the axis to its defining
 * entity and redefine it from a point and a direction, one new and one kept. Reference state and
 * visibility are both stored as the condemned state of an object, so the later of two such calls
 * decides.
 */
#include "host/journal/geometry.h"

#include "host/geometry/curves.h"
#include "host/geometry/directions.h"
#include "host/geometry/frames.h"
#include "host/geometry/points.h"
#include "host/system/errors.h"
#include "journal/call_text.h"

namespace VQOpen {
namespace {

// Resolves the axis to its defining entity and reads the point and direction from there. An axis
// without such a pair raises kInvalidArgument, which is why the callers below use the result
// without checking it.
AxisDefinition definition_of(Tag axis) {
  const std::optional<AxisDefinition> definition =
      AXIS_ask_definition(IP_ask_defining_entity_of_so(axis));
  if (!definition) ERROR_raise(ErrorCode::kInvalidArgument, "The axis has no point and direction");
  return *definition;
}

}  // namespace

Tag PointCollection::CreatePoint(Tag part, const Vec3& position) const {
  note(host::journal_call("CreatePoint", position));
  return ES_create_point_in_part_condemn(part, position);
}

// The parameters u and v are tags, not numbers, as is the fraction of CreatePointOnCurve. The
// objects that hold these values must exist before the point is created.
Tag PointCollection::CreatePointOnFace(Tag part, Tag face, Tag u, Tag v) const {
  note(host::journal_call("CreatePointOnFace", face, u, v));
  return POINT_create_on_face(part, face, u, v);
}

Tag PointCollection::CreatePointOnCurve(Tag part, Tag curve, Tag fraction) const {
  note(host::journal_call("CreatePointOnCurve", curve, fraction));
  return POINT_create_on_curve(part, curve, fraction);
}

Tag PointCollection::CreateCentrePoint(Tag part, Tag curve) const {
  note(host::journal_call("CreateCentrePoint", curve));
  return POINT_create_at_centre(part, curve);
}

Tag PointCollection::CreateIntersectionPoint(Tag part, Tag first, Tag second) const {
  note(host::journal_call("CreateIntersectionPoint", first, second));
  return POINT_create_at_intersection(part, first, second);
}

Tag PointCollection::CreatePointAtObject(Tag part, Tag object) const {
  note(host::journal_call("CreatePointAtObject", object));
  return POINT_create_at_object(part, object);
}

Tag PointCollection::CreateOffsetPoint(Tag part, Tag base_point, Tag offset) const {
  note(host::journal_call("CreateOffsetPoint", base_point, offset));
  return POINT_create_offset(part, base_point, offset);
}

// The update option reaches the modelling function but not the journal line, so two calls that
// differ only in option read the same there. CreateReversedDirection and CreateXform treat their
// option likewise.
Tag PointCollection::CreateTransformedPoint(Tag part, Tag point, Tag xform,
                                            UpdateOption option) const {
  note(host::journal_call("CreateTransformedPoint", point, xform));
  return POINT_create_extract(part, point, xform, option);
}

void Point::SetIsReference(Tag point, bool is_reference) const {
  note(host::journal_call("SetIsReference", point, is_reference));
  RM_set_condemned_state(point, is_reference);
}

// Visible means not condemned, hence the negation: SetVisibility(object, true) passes false. On a
// point this also undoes an earlier SetIsReference(point, true), because both write the same
// state.
void SmartObject::SetVisibility(Tag object, bool is_visible) const {
  note(host::journal_call("SetVisibility", object, is_visible));
  RM_set_condemned_state(object, !is_visible);
}

Tag DirectionCollection::CreateDirection(Tag part, const Vec3& origin, const Vec3& vector) const {
  note(host::journal_call("CreateDirection", origin, vector));
  return DIRR_create_fixed(part, origin, vector);
}

Tag DirectionCollection::CreateDirectionOfCurve(Tag part, Tag curve, Sense sense) const {
  note(host::journal_call("CreateDirectionOfCurve", curve, sense));
  return DIRR_create_from_curve(part, curve, sense);
}

Tag DirectionCollection::CreateTangentDirection(Tag part, Tag curve, Tag point, Sense sense) const {
  note(host::journal_call("CreateTangentDirection", curve, point, sense));
  return DIRR_create_tangent(part, curve, point, sense);
}

Tag DirectionCollection::CreateNormalDirection(Tag part, Tag face, Tag point, Sense sense) const {
  note(host::journal_call("CreateNormalDirection", face, point, sense));
  return DIRR_create_face_normal(part, face, point, sense);
}

Tag DirectionCollection::CreateDirectionOfPort(Tag part, Tag port, Sense sense) const {
  note(host::journal_call("CreateDirectionOfPort", port, sense));
  return DIRR_create_from_port_align(part, port, sense);
}

// Returns the tag of a direction and takes the part to work in, whereas
// Direction::ReverseDirection below flips the direction it is given and returns a bool.
Tag DirectionCollection::CreateReversedDirection(Tag part, Tag direction,
                                                 UpdateOption option) const {
  note(host::journal_call("CreateReversedDirection", direction));
  return DIRR_reverse_dirr(part, direction, option);
}

Tag DirectionCollection::CreateTransformedDirection(Tag part, Tag direction, Tag xform) const {
  note(host::journal_call("CreateTransformedDirection", direction, xform));
  return DIRR_create_extract(part, direction, xform);
}

Tag DirectionCollection::CreateCrossProduct(Tag part, Tag first, Tag second) const {
  note(host::journal_call("CreateCrossProduct", first, second));
  return DIRR_create_cross_product(part, first, second);
}

bool Direction::ReverseDirection(Tag direction) const {
  note(host::journal_call("ReverseDirection", direction));
  return DIRR_flip_direction(direction);
}

Tag OffsetCollection::CreateOffset(Tag part, Tag direction, Tag distance) const {
  note(host::journal_call("CreateOffset", direction, distance));
  return OFFSET_create_along_direction(part, direction, distance);
}

Tag AxisCollection::CreateAxis(Tag part, Tag point, Tag direction) const {
  note(host::journal_call("CreateAxis", point, direction));
  return AXIS_create(part, point, direction);
}

Tag AxisCollection::CreateTransformedAxis(Tag part, Tag axis, Tag xform) const {
  note(host::journal_call("CreateTransformedAxis", axis, xform));
  return AXIS_create_extract(part, axis, xform);
}

// AXIS_redefine takes both a point and a direction, so the current direction is read and passed
// back with the new point. Reading it happens before the redefinition, so an axis without a
// definition raises while still unchanged.
void Axis::SetPoint(Tag axis, Tag point) const {
  note(host::journal_call("SetPoint", axis, point));
  AXIS_redefine(IP_ask_defining_entity_of_so(axis), point, definition_of(axis).direction);
}

// The counterpart of SetPoint, keeping the point. Replacing both takes two calls, and between them
// the axis combines one new value with one old one.
void Axis::SetDirection(Tag axis, Tag direction) const {
  note(host::journal_call("SetDirection", axis, direction));
  AXIS_redefine(IP_ask_defining_entity_of_so(axis), definition_of(axis).point, direction);
}

// Reads without a note, unlike the setters, so this query leaves no journal line. It still raises
// for an axis that has no point and direction.
Tag Axis::GetDirection(Tag axis) const { return definition_of(axis).direction; }

Tag XformCollection::CreateXform(Tag part, Tag work_occ, Tag source_occ,
                                 UpdateOption option) const {
  note(host::journal_call("CreateXform", work_occ, source_occ));
  return XFORM_assy_context_parms_create(part, work_occ, source_occ, option);
}

Tag CurveCollection::CreateLine(Tag part, Tag start, Tag end) const {
  note(host::journal_call("CreateLine", start, end));
  return LINE_create_between_points(part, start, end);
}

}  // namespace VQOpen
