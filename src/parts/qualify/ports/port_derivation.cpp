// Building a port's axis on each kind of geometry.
#include "parts/qualify/ports/port_derivation.h"

#include <algorithm>

#include "host/geometry/curves.h"
#include "host/geometry/frames.h"
#include "host/geometry/points.h"
#include "host/geometry/solids.h"
#include "host/geometry/update.h"
#include "host/journal/displayable_object.h"
#include "host/journal/geometry.h"
#include "host/part/entity_types.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"

using Record = route_port_definition_s;

namespace {

// How deep follows_port asks for the parents of an object.
constexpr int kDependencyLevels = 24;
constexpr FaceExpressionNames kPortParameterNames{"PORT_U_PARM", "PORT_V_PARM"};

auto points() { return journaled<VQOpen::PointCollection>(); }
auto directions() { return journaled<VQOpen::DirectionCollection>(); }

// Builds a point and a direction on one object, in the coordinates of that object's own part.
// Each answers nothing when the object does not run along the align vector, either way.
class AxisBuilder {
 public:
  using Result = std::optional<AxisDefinition>;

  // Origin and align vector are brought from the work part into the object's part once, so the
  // methods can compare them directly with the object's own geometry. The record is held by
  // reference and has to outlive the builder.
  AxisBuilder(const Record& record, Tag object, const Transform& from_work)
      : record_{record},
        object_{object},
        origin_{from_work.point(record.origin)},
        align_{unit(from_work.vector(record.align))} {}

  Result on_arc() const {
    // The probe exists only to learn which way the curve's direction points. It is logged for
    // deletion before the result is tested, so it goes whether or not the sense matches.
    const Tag probe = directions().CreateDirectionOfCurve(part_, object_, Sense::kForward);
    const std::optional<Sense> sense = sense_of(DIRR_ask_direction(probe));
    UPDATE_log_entity_to_delete(probe);
    if (!sense) return std::nullopt;

    // An inferred pick on an arc counts as its centre. Any other point method puts the point on
    // the curve, nearest to the origin.
    const bool is_at_centre = record_.point_method == PointMethod::kInferred ||
                              record_.point_method == PointMethod::kCentre;
    return {{is_at_centre ? points().CreateCentrePoint(part_, object_) : point_on_curve(),
             directions().CreateDirectionOfCurve(part_, object_, *sense)}};
  }

  Result on_curve() const {
    const std::optional<Sense> sense =
        sense_of(EVC_initialize(object_).closest_to(origin_).tangent);
    if (!sense) return std::nullopt;
    const Tag point = point_on_curve();
    // A straight curve has one direction throughout, so the curve alone defines it. On a bent one
    // the tangent depends on the place, so the direction is tied to the point as well.
    return {{point, is_straight(object_)
                        ? directions().CreateDirectionOfCurve(part_, object_, *sense)
                        : directions().CreateTangentDirection(part_, object_, point, *sense)}};
  }

  // Unlike the other builders this one always has a result. The first axis parallel to the align
  // vector wins: for align (0, -1, 0) and axes matching the work part's, axis 0 fails, axis 1
  // matches in reverse, and its direction is turned round. If no axis is parallel, the direction
  // is made from the point and the align vector.
  Result on_csys() const {
    const Tag point = PointCreateAtCsysOrigin(part_, object_);
    const Matrix3 axes = CSYSTEM_ask_frame(object_).axes;
    for (const int axis : {0, 1, 2}) {
      const std::optional<Sense> sense = sense_of(axes[axis]);
      if (!sense) continue;
      const Tag direction = DIRR_create_from_csys(part_, object_, axis);
      return {{point, sense == Sense::kForward ? direction : DIRR_reverse_dirr(part_, direction)}};
    }
    return {{point, DIRR_create_direction_based_on_point(part_, point, align_)}};
  }

  Result on_port() const {
    const std::optional<Sense> sense = sense_of(DIRR_ask_direction(object_));
    if (!sense) return std::nullopt;
    return {{points().CreatePointAtObject(part_, object_),
             directions().CreateDirectionOfPort(part_, object_, *sense)}};
  }

  Result on_face() const {
    const FaceParameters place = record_.face_parameters;
    const std::optional<Sense> sense = sense_of(PX_face_evaluate(object_, place).normal);
    if (!sense) return std::nullopt;
    // The point is made first because the normal direction is defined at it, and it sits at the
    // same face parameters at which the normal was just tested.
    const Tag point = create_point_on_face(object_, place, kPortParameterNames);
    return {{point, directions().CreateNormalDirection(part_, object_, point, *sense)}};
  }

 private:
  // Only the natural vector needs scaling to unit length, as the constructor has done it for the
  // align vector. With align (0, 0, 1), a natural vector of (0, 0, -5) becomes (0, 0, -1) and
  // gives kReversed, while (1, 0, 0) gives nothing.
  std::optional<Sense> sense_of(const Vec3& natural) const {
    const double tolerance = ROUTE_ask_length_tolerance();
    if (coincide(unit(natural), align_, tolerance)) return Sense::kForward;
    if (coincide(unit(natural), -align_, tolerance)) return Sense::kReversed;
    return std::nullopt;
  }

  Tag point_on_curve() const {
    const Curve curve = EVC_initialize(object_);
    return create_point_on_curve(object_, curve.normalize(curve.closest_to(origin_).parameter));
  }

  const Record& record_;
  Tag part_ = CONTEXT_ask_work_part();
  Tag object_;
  Vec3 origin_;
  Vec3 align_;
};

using Build = AxisBuilder::Result (AxisBuilder::*)() const;

// Null for a kind of object that no axis can be built on.
Build builder_for(Tag object) {
  const EntityType type = RM_ask_entity_type(object);
  if (type == EntityType::kCoordinateSystem) return &AxisBuilder::on_csys;
  if (type == EntityType::kPort) return &AxisBuilder::on_port;
  if (PX_is_face(object)) return &AxisBuilder::on_face;
  // Anything that is not a curve must be turned away here, before the next line evaluates the
  // object as one.
  if (!EVC_is_curve(object)) return nullptr;
  const bool is_round = type == EntityType::kConic || EVC_initialize(object).arc();
  return is_round ? &AxisBuilder::on_arc : &AxisBuilder::on_curve;
}

void report_unknown_type() { ERROR_report_internal("Unknown type of picked object."); }

// A port that is still to be created has no followers, so the check only bites when editing.
bool follows_port(const Record& record, Tag object) {
  return record.port != kNullTag &&
         std::ranges::count(SO_ask_parents(object, kDependencyLevels), record.port) > 0;
}

// A port cannot follow what follows the port.
void refuse_loop(Record& record) {
  // With the derivation cleared, the commit finds no parent and gives the port only its position
  // and vectors.
  record.derivation = {};
  report_unknown_type();
}

void derive_from_two_lines(Record& record) {
  // Copied before leave() changes the record's lines, as both tags are needed further down.
  const TwoLines lines = record.lines;
  record.lines.leave();
  if (follows_port(record, lines.first) || follows_port(record, lines.second)) {
    return refuse_loop(record);
  }
  // A direction counts as given only if the user picked the align vector; otherwise the lines are
  // left to supply it.
  const AxisDefinition given{record.point_object,
                             record.align_given ? record.direction_object : kNullTag};
  const auto built = route_port_axis_from_two_lines(lines.first, lines.second, given, record.align);
  if (!built) {
    record.derivation = {};
    return;
  }
  record.point_object = built->point;
  record.direction_object = built->direction;
  // The new axis also takes over as the origin object, in place of what was picked.
  record.origin_object = built->axis;
  record.derivation = {DerivationKind::kAxis, built->axis};
}

void derive_from_object(Record& record, const ResolvedObject& origin) {
  if (follows_port(record, origin.object)) return refuse_loop(record);
  // With no object, or just a point, there is no axis to build. An axis already made from the
  // point and direction objects stays in the derivation, and only an empty one takes the origin
  // object.
  if (origin.object == kNullTag || RM_ask_entity_type(origin.object) == EntityType::kPoint) {
    if (record.derivation.object == kNullTag) record.derivation.object = record.origin_object;
    return;
  }
  const Build build = builder_for(origin.object);
  if (!build) return report_unknown_type();

  const Tag xform = create_xform_into_work_part(origin);
  // The xform leads from the object's part into the work part, so its inverse is what carries the
  // record's origin and align vector to the object.
  const AxisBuilder builder{record, origin.object, XFORM_ask_transform(xform).inverse()};
  const AxisBuilder::Result built = (builder.*build)();
  if (!built) {
    record.derivation = {};
    return;
  }
  const Tag part = CONTEXT_ask_work_part();
  const auto axes = journaled<VQOpen::AxisCollection>();
  const Tag axis = axes.CreateAxis(part, built->point, built->direction);
  record.point_object = built->point;
  record.direction_object = built->direction;
  // The axis was built in the object's coordinates. Where there is an xform, a transformed axis
  // carries it into the work part, and that one is what the port follows.
  record.derivation = {DerivationKind::kAxis,
                       xform == kNullTag ? axis : axes.CreateTransformedAxis(part, axis, xform)};
}

// Cycle Direction, or a later pick, may have changed the align vector since the direction was made.
void turn_direction_to_align(Record& record) {
  const Tag part = CONTEXT_ask_work_part();
  const double tolerance = ROUTE_ask_length_tolerance();
  Tag& direction = record.direction_object;
  // A missing direction counts as the zero vector, which matches no unit align vector, so it ends
  // up being created below.
  const Vec3 present = direction == kNullTag ? Vec3{} : DIRR_ask_direction(direction);
  if (coincide(present, record.align, tolerance)) return;

  // Only a smart direction exactly opposite to the align vector is worth turning. For align (0, 0,
  // 1), a present (0, 0, -1) is flipped in place, or reversed into a new object if the flip fails,
  // while (1, 0, 0) is replaced by a direction made from the origin and the align vector.
  if (!SO_is_so(direction) || !coincide(present, -record.align, tolerance)) {
    direction = directions().CreateDirection(part, record.origin, record.align);
  } else if (!DIRR_flip_direction(direction)) {
    direction = directions().CreateReversedDirection(part, direction);
  }
}

}  // namespace

void route_port_axis_from_point_and_direction(Record& record) {
  const Tag part = CONTEXT_ask_work_part();
  turn_direction_to_align(record);
  if (record.point_object == kNullTag) {
    if (record.lines.active) return;  // the centre of the lines is yet to be built
    record.point_object = points().CreatePoint(part, record.origin);
    journaled<VQOpen::DisplayableObject>().RedisplayObject(record.point_object);
  }

  // When a port is edited and its axis still has a definition, that axis is given the new point
  // and direction, so the port goes on following the same object. In every other case a new axis
  // is made.
  const Tag axis = record.derivation.object;
  if (record.port != kNullTag && record.derivation.kind == DerivationKind::kAxis &&
      AXIS_ask_definition(axis)) {
    journaled<VQOpen::Axis>().SetPoint(axis, record.point_object);
    journaled<VQOpen::Axis>().SetDirection(axis, record.direction_object);
    return;
  }
  SO_set_update_option(record.point_object, UpdateOption::kWithModel);
  SO_set_update_option(record.direction_object, UpdateOption::kWithModel);
  record.derivation = {DerivationKind::kAxis,
                       journaled<VQOpen::AxisCollection>().CreateAxis(part, record.point_object,
                                                                      record.direction_object)};
}

void route_port_derive_geometry(Record& record, const ResolvedObject& origin) {
  if (record.lines.active) {
    derive_from_two_lines(record);
  } else {
    derive_from_object(record, origin);
  }

  const auto [kind, object] = record.derivation;
  if (object == kNullTag || kind == DerivationKind::kNone) return;
  // Catches a derivation that was in the record already and that the steps above left alone. It
  // comes before the read-back, so a refused one does not alter the origin or the align vector.
  if (follows_port(record, object)) return refuse_loop(record);
  // The record takes its position from the object the port will follow, so the two agree when the
  // port is written. A point has no direction, so the align vector is replaced only for an axis.
  record.origin = ES_ask_coordinates_of_point(object);
  if (kind == DerivationKind::kAxis) record.align = DIRR_ask_direction(object);
}
