// Reading a port back into its definition, down to the geometry that it was picked on.
#include <algorithm>

#include "host/geometry/curves.h"
#include "host/geometry/expressions.h"
#include "host/geometry/frames.h"
#include "host/geometry/points.h"
#include "host/geometry/scalars.h"
#include "host/geometry/solids.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "parts/qualify/picked_geometry.h"
#include "parts/qualify/ports/port_definition.h"

using Record = route_port_definition_s;

namespace {

// From an axis that was brought in from another component to its point and direction.
constexpr int kAxisLevels = 2;
// From a point to the lines that it is the centre of.
constexpr int kPointLevels = 8;

// Takes the first match in the order SO_ask_parents returned, so the result is only as near as
// that order makes it. An empty list or one without the type gives the null tag.
Tag nearest_of_type(const Tags& ancestors, EntityType type) {
  const auto found = std::ranges::find(ancestors, type, RM_ask_entity_type);
  return found == ancestors.end() ? kNullTag : *found;
}

// The origin and the vectors that load_port has already read stay in the record. Only the links to
// other objects go, so the port keeps its place but follows nothing from then on.
void lose_associativity(Record& record) {
  SO_delete_parms(record.port);
  record.point_object = record.direction_object = record.origin_object = kNullTag;
  record.derivation = {};
  mtErrorDialog(
      "Qualify Port",
      {"The port you are editing is defined in terms of a solid edge that is no longer valid.",
       "The port has lost its associativity."});
}

// `object` as the user would pick it. The null tag while its component is not fully loaded.
Tag as_picked(Tag object, Tag xform) {
  // Without a transform the object was not brought in from another component, so its occurrence in
  // the work occurrence is enough.
  if (xform == kNullTag) return ASSY_get_occ_in_work_occ(object);
  const std::optional<AssemblyContext> context = XFORM_ask_assy_context(xform);
  // A context recorded for another work occurrence does not describe the present one, so an object
  // found through it could be the wrong occurrence.
  if (!context || context->source_occ == kNullTag || context->work_occ != CONTEXT_ask_work_occ()) {
    return kNullTag;
  }
  const Tag part = OCC_ask_part_of_part_occ_tol(context->source_occ);
  if (PART_ask_load_state(part) != LoadState::kFull) return kNullTag;
  return OCC_establish_occurrence(context->source_occ, object);
}

// The lines that were picked are shown; those of the construction between them are not.
bool recover_two_lines(Record& record, Tag point, Tags ancestors) {
  // `ancestors` is a copy, so thinning it out here leaves the caller's list whole for the
  // existence test and for later use.
  std::erase_if(ancestors,
                [](Tag tag) { return !is_straight(tag) || RM_ask_condemned_state(tag); });
  // construct in two_lines.cpp places its centre with CreateIntersectionPoint. A point with no
  // such parent was not made from two lines, however many straight ancestors it has.
  if (SO_ask_parents_of_kind(point, SmartKind::kPointAtIntersection).empty()) return false;
  if (ancestors.size() < 2) return false;
  record.lines = {.first = ancestors[0], .second = ancestors[1], .active = true};
  record.align_given = true;
  return true;
}

// Works on the first direct parent of the point. With no parent, or one of a type not handled
// below, origin_object stays as it was and the port keeps just its coordinates.
void recover_origin_object(Record& record, Tag point, Tag xform) {
  const Tags parents = SO_ask_parents(point);
  if (parents.empty()) return;
  const Tag parent = parents.front();
  const EntityType type = RM_ask_entity_type(parent);
  if (const auto on_face = POINT_ask_on_surface_parms(point)) {
    record.face_parameters = on_face->parameters;
  } else if (EVC_is_curve(parent)) {
    // Both a point on a curve and the centre of an arc have the curve as parent, so the distance
    // tells them apart. The centre of a circle with radius 5 lies 5 away from it, finds no place
    // on the curve and becomes kCentre.
    const bool is_on_curve =
        rt_point_on_curve(EVC_initialize(parent), ES_ask_coordinates_of_point(point)).has_value();
    record.point_method = is_on_curve ? PointMethod::kOnCurve : PointMethod::kCentre;
  } else if (type != EntityType::kCoordinateSystem && type != EntityType::kPort) {
    return;
  }
  record.origin_object = as_picked(parent, xform);
}

// Finds out from the port's axis what its origin was picked on.
void check_associativity(Record& record) {
  // Starts at derivation.object, which load_port must have set to the axis. Two levels up is far
  // enough to pass through the axis an extract was made from and reach its point.
  const Tags of_axis = SO_ask_parents(record.derivation.object, kAxisLevels);
  const Tag point = nearest_of_type(of_axis, EntityType::kPoint);
  if (point == kNullTag) {
    // No point among the parents means there is nothing to follow, so the derivation is cleared
    // without a message to the user.
    record.derivation = {};
    return;
  }
  const Tags ancestors = SO_ask_parents(point, kPointLevels);
  // Has to come before the recovery steps, since they query the ancestors' types and shapes. One
  // ancestor that is gone is enough to give up the whole link.
  if (!std::ranges::all_of(ancestors, PX_entity_exists)) return lose_associativity(record);
  // Tried first because the direct parents of a two-line centre are construction lines.
  // recover_origin_object would take one of those for the curve that was picked.
  if (recover_two_lines(record, point, ancestors)) return;

  // An axis that is an extract carries the transform from its source component, and as_picked
  // needs it to find the occurrence. Any other axis passes the null tag.
  const std::optional<ExtractData> copy = IP_ask_data_of_extract_so(record.derivation.object);
  recover_origin_object(record, point, copy ? copy->xform : kNullTag);
}

// A number driven by an expression keeps its formula as text. Otherwise the value is written out
// with six decimals, so 2.5 reads "2.500000".
PortNumber load_number(const PortProperties::Number& stored) {
  const Tag expression = SCALAR_ask_exp(stored.scalar);
  return {stored.value, stored.scalar, expression,
          expression != kNullTag ? EXP_ask_formula(expression) : formatted("%f", stored.value)};
}

// Fills the record from the port, then follows its derivation. A point derivation names its origin
// object directly, while an axis has to be traced back through its parents. The coordinates are
// read first, so they are in place even when that trace finds nothing.
void load_port(Record& record) {
  const Tag port = record.port;
  const PortProperties properties = ROUTE_ask_port_properties(port);
  record.origin = KXS::Routing::GetPositionInContext(port);
  record.align = KXS::Routing::GetAlignVectorInContext(port);
  record.rotation = KXS::Routing::GetRotateVectorInContext(port);
  record.origin_defined = record.align_defined = true;
  record.rotation_defined = KXS::Routing::GetRotateVectorFlag(port);
  record.rotation_object = properties.rotation_object;
  record.allow_multiple_connections = properties.allows_multiple_connections;
  // Writes through begin() without a bound, so record.numbers must have room for every entry of
  // properties.numbers.
  std::ranges::transform(properties.numbers, record.numbers.begin(), load_number);

  record.derivation = ES_ROUTE_ask_rte_derive(port);
  if (record.derivation.kind == DerivationKind::kPoint) {
    record.origin_object = record.derivation.object;
  } else if (record.derivation.kind == DerivationKind::kAxis) {
    check_associativity(record);
  }
}

}  // namespace

// Three cases: an existing port is read back, a record without a port but with a point is kept as
// it stands, and a record with neither is reset to its kind, multi_port and terminal_name. The
// lines after that run in all three, so no number counts as accepted and no marker or given
// rotation carries over from earlier use.
void route_port_load(Record& record) {
  if (record.port != kNullTag) {
    load_port(record);
  } else if (record.point_object == kNullTag) {
    record = {.kind = record.kind,
              .multi_port = record.multi_port,
              .terminal_name = record.terminal_name};
  }
  for (PortNumber& number : record.numbers) number.accepted = false;
  record.rotation_given = false;
  record.origin_marker = kNullTag;
}

// Fetches only the smart objects behind the port's origin and direction, not its coordinates. A
// point that is not smart is passed over, and a derivation that is neither point nor axis leaves
// the record alone.
void route_port_load_derivation(Record& record, Tag port) {
  const auto [kind, object] = ES_ROUTE_ask_rte_derive(port);
  if (kind == DerivationKind::kPoint && SO_is_so(object)) record.point_object = object;
  if (kind != DerivationKind::kAxis) return;

  const std::optional<ExtractData> copy = IP_ask_data_of_extract_so(object);
  // An extracted axis is defined by its source, so the definition is asked of that and not of the
  // copy.
  const std::optional<AxisDefinition> axis = AXIS_ask_definition(copy ? copy->source : object);
  if (!axis) return;
  record.point_object = axis->point;
  record.direction_object = axis->direction;
  if (copy) {
    // Those of the source lie in another part's coordinates.
    const Tag part = CONTEXT_ask_work_part();
    record.point_object = POINT_create_extract(part, axis->point, copy->xform);
    record.direction_object = DIRR_create_extract(part, axis->direction, copy->xform);
  }
}
