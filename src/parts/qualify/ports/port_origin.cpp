// The origin and the align vector that a pick gives a port definition, by the origin method.
#include "parts/qualify/ports/port_origin.h"

#include <algorithm>
#include <array>

#include "host/geometry/curves.h"
#include "host/geometry/frames.h"
#include "host/geometry/solids.h"
#include "host/journal/geometry.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/tolerance.h"
#include "parts/qualify/picked_geometry.h"

using Record = route_port_definition_s;

namespace {

// Turns a pick into an origin, an align vector and the kind of derivation behind them.
// route_port_set_origin_from_object sends two-line picks to pick_one_of_two_lines; for the others
// it first settles origin_object and then lets set_on_object choose by the type of that object.
// The branches end in define_origin or define_axis, which write the result into the record. This
// flag is shared by all records, and toggle_two_lines_flip changes it for the picks that follow.
bool two_lines_flipped = false;

void define_origin(Record& record, DerivationKind kind, const Vec3& origin) {
  record.derivation.kind = kind;
  record.origin = origin;
  record.origin_defined = true;
}

// Sets the kind to kAxis and stores `align` at unit length, so callers may pass a vector of any
// length but zero.
void define_axis(Record& record, const Vec3& origin, const Vec3& align) {
  define_origin(record, DerivationKind::kAxis, origin);
  record.align = unit(align);
  record.align_defined = true;
}

// The outward normal, in the work part, at the midpoint of a face that meets in `edge`.
Vec3 normal_beside(Tag edge, Tag face) {
  return OCC_ask_transform_in_work(edge).vector(PX_face_evaluate(face).normal);
}

std::optional<Vec3> normal_of_shared_face(const TwoLines& lines) {
  if (!PX_is_edge(lines.first) || !PX_is_edge(lines.second)) return std::nullopt;
  const Tags faces = PX_edge_ask_faces(lines.first);
  // The iterator points into `faces`, so that list has to be a named local. The list for the
  // second edge is only searched and can be a temporary.
  const auto shared = std::ranges::find_first_of(faces, PX_edge_ask_faces(lines.second));
  if (shared == faces.end()) return std::nullopt;
  return normal_beside(lines.first, *shared);
}

// Collects one line per call. An empty or complete pair starts over with this line; otherwise the
// line closes the pair and the centre is worked out.
void pick_one_of_two_lines(Record& record, Tag line) {
  TwoLines& lines = record.lines;
  record.origin_object = kNullTag;
  if (lines.first == kNullTag || lines.is_complete()) {
    // Has to run before the pair is overwritten, because it needs the old tags to switch their
    // highlighting off.
    lines.leave();
    lines = {.first = line, .active = true};
    record.origin_defined = false;
    return lines.highlight();
  }
  lines.second = line;
  lines.active = true;
  lines.highlight();

  // The dereferences need both picks to be straight, which is what route_port_is_coplanar_line
  // tests for.
  const std::optional<Ray> centre = route_port_two_lines_center(*curve_in_work(lines.first).line(),
                                                                *curve_in_work(lines.second).line(),
                                                                ROUTE_ask_length_tolerance());
  // No centre means no figure, for example when the same line is picked twice. The pair is dropped
  // and origin_defined stays false from the first pick.
  if (!centre) return lines.leave();
  // Without a shared face the zero vector makes this 0. Neither strict comparison below then
  // holds, so the computed direction stands and the flip has no effect.
  const double agreement = dot(normal_of_shared_face(lines).value_or(Vec3{}), centre->direction);
  const bool is_reversed = two_lines_flipped ? agreement > 0.0 : agreement < 0.0;
  define_axis(record, centre->origin, is_reversed ? -centre->direction : centre->direction);
}

// The null tag for a free position.
Tag origin_object_of(const Record& record, Tag picked, Tag parent) {
  if (parent == kNullTag) {
    const bool is_free_point =
        RM_ask_entity_type(picked) == EntityType::kPoint && !SO_is_so(picked);
    // A new port holds on to even a free point. An edited one only takes its coordinates.
    return is_free_point && record.editing ? kNullTag : picked;
  }
  // A point picked on the port under edit has that port as its parent. Taking the point instead
  // keeps the port from becoming its own origin object.
  return OCC_ask_prototype_of_occ(parent) == record.port ? picked : parent;
}

// Brings a direction that was made on the prototype of `picked` into the work part.
void adopt_direction(Record& record, Tag picked, Tag direction) {
  const Tag xform = create_xform_into_work_part(rt_qualify_resolve_object(picked));
  record.direction_object =
      xform == kNullTag ? direction
                        : journaled<VQOpen::DirectionCollection>().CreateTransformedDirection(
                              CONTEXT_ask_work_part(), direction, xform);
}

// Two cases: a pick of the face itself uses its middle and the normal there, while a point on the
// face uses the given parameters and builds a smart normal direction.
void set_on_face(Record& record, Tag face, Tag picked, FaceParameters parameters) {
  if (picked == face) {
    const SurfacePoint middle = face_middle_in_work(face);
    record.face_parameters = middle.parameters;
    return define_axis(record, middle.point, middle.normal);
  }
  record.face_parameters = parameters;
  const Tag part = CONTEXT_ask_work_part();
  const Tag prototype = OCC_ask_prototype_of_occ(face);
  // The normal is built on the prototype, so its foot must lie in the prototype's coordinates. For
  // an occurrence that takes a new point at the same face parameters; a face that is no occurrence
  // can use the picked point directly.
  const Tag foot = !OCC_is_occurrence(face)
                       ? picked
                       : journaled<VQOpen::PointCollection>().CreatePoint(
                             part, PX_face_evaluate(prototype, parameters).point);
  adopt_direction(record, face,
                  journaled<VQOpen::DirectionCollection>().CreateNormalDirection(
                      part, prototype, foot, Sense::kForward));
  // Reads the direction back after adopt_direction, when it is already in the work part, so that
  // it matches the origin from position_in_work.
  define_axis(record, position_in_work(picked), DIRR_ask_direction(record.direction_object));
}

// A port on the rim of a planar face points out of that face, whichever way the rim runs.
void set_on_arc(Record& record, Tag arc, const Vec3& origin) {
  adopt_direction(record, arc,
                  journaled<VQOpen::DirectionCollection>().CreateDirectionOfCurve(
                      CONTEXT_ask_work_part(), OCC_ask_prototype_of_occ(arc), Sense::kForward));
  Vec3 align = DIRR_ask_direction(record.direction_object);
  // On the rim of a cylinder the flat cap has a normal parallel to the arc's axis and decides the
  // sense. The normal of the round side is perpendicular to that axis and is passed over. A curve
  // that is no edge has no faces to ask.
  for (const Tag face : PX_is_edge(arc) ? PX_edge_ask_faces(arc) : Tags{}) {
    const Vec3 normal = normal_beside(arc, face);
    if (are_parallel(normal, align, ROUTE_ask_length_tolerance())) align = normal;
  }
  define_axis(record, origin, align);
}

// A pick of the curve itself puts the origin at its start, a point on it at that point. Arcs and
// conics take the direction that set_on_arc makes; other curves take their tangent nearest to the
// origin.
void set_on_curve(Record& record, Tag curve, Tag picked) {
  const Curve shape = curve_in_work(curve);
  const Vec3 origin = picked == curve ? shape.start() : position_in_work(picked);
  if (shape.arc() || RM_ask_entity_type(curve) == EntityType::kConic) {
    return set_on_arc(record, curve, origin);
  }
  define_axis(record, origin, shape.closest_to(origin).tangent);
}

// Depends on record.origin_object being set already. Faces and curves are tested first, since they
// are recognised by these calls and not by one entity type each. Types that no case names leave
// origin and derivation unchanged.
void set_on_object(Record& record, Tag picked, const PointSource& source) {
  const Tag object = record.origin_object;
  if (PX_is_face(object)) return set_on_face(record, object, picked, source.face_parameters);
  if (EVC_is_curve(object)) return set_on_curve(record, object, picked);

  switch (RM_ask_entity_type(object)) {
    case EntityType::kPoint:
      record.point_object = point_in_work_part(picked);
      return define_origin(record, DerivationKind::kPoint, position_in_work(picked));
    case EntityType::kCoordinateSystem:
      record.align = origin_csys_axes(record)->x;
      return define_origin(record, DerivationKind::kAxis, position_in_work(object));
    case EntityType::kControlPoint:
      return define_origin(record, DerivationKind::kPoint, position_in_work(object));
    case EntityType::kPort:
      return define_axis(record, position_in_work(object),
                         KXS::Routing::GetAlignVectorInContext(object));
    default:
      return;
  }
}

}  // namespace

SelectionMask origin_mask(OriginMethod method) {
  switch (method) {
    case OriginMethod::kCsys:
      return {{{EntityType::kCoordinateSystem}}};
    case OriginMethod::kFace:
      return {{{EntityType::kSolid, kFaceSubtype}}};
    case OriginMethod::kTwoLines:
      return two_lines_mask();
    case OriginMethod::kPoint:
      break;
  }
  return {};
}

void route_port_set_origin_from_object(Tag picked, Record& record, OriginMethod method,
                                       const PointSource& source) {
  const bool is_smart_point = RM_ask_entity_type(picked) == EntityType::kPoint && SO_is_so(picked);
  // Written on every pick, so a smart point from an earlier one cannot linger behind a new origin.
  record.point_object = is_smart_point ? picked : kNullTag;
  if (method == OriginMethod::kTwoLines) return pick_one_of_two_lines(record, picked);
  record.lines.leave();

  // Other methods get an empty source, so a parent left over from the point tool cannot replace
  // the object that was picked.
  const PointSource pick = method == OriginMethod::kPoint ? source : PointSource{};
  record.origin_object = origin_object_of(record, picked, pick.parent);
  record.point_method = pick.method;
  // A free point picked while editing ends here: its coordinates are taken, but the port is tied
  // to nothing.
  if (record.origin_object == kNullTag) {
    return define_origin(record, DerivationKind::kNone, position_in_work(picked));
  }
  set_on_object(record, picked, pick);
}

void toggle_two_lines_flip() { two_lines_flipped = !two_lines_flipped; }

std::optional<Vec3> route_port_cycle_csys_axis(const Matrix3& axes, const Vec3& vector) {
  const std::array cycle{axes.z, -axes.z, axes.y, -axes.y, axes.x, -axes.x};
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    if (coincide(cycle[i], vector, ROUTE_ask_length_tolerance())) {
      // The remainder closes the circle: +X at index 4 moves to -X at 5, and -X moves to index 6 %
      // 6 = 0, which is +Z.
      return cycle[(i + 1) % cycle.size()];
    }
  }
  return std::nullopt;
}

std::optional<Matrix3> origin_csys_axes(const Record& record) {
  const Tag csys = record.origin_object;
  if (csys == kNullTag || RM_ask_entity_type(csys) != EntityType::kCoordinateSystem) {
    return std::nullopt;
  }
  // The prototype gives the frame in its own part's coordinates, and the occurrence's transform on
  // the left carries it into the work part.
  return OCC_ask_transform_in_work(csys).axes *
         CSYSTEM_ask_frame(OCC_ask_prototype_of_occ(csys)).axes;
}
