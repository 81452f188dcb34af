// Flags, tolerances, and positions that follow other objects.
#include "routing/model/route_object.h"

#include "host/geometry/curves.h"
#include "host/geometry/directions.h"
#include "host/geometry/points.h"
#include "host/part/context.h"
#include "host/routing/tolerance.h"
#include "routing/model/corner.h"

namespace host {

// Spells the route flags, and works out positions and directions that are derived from other
// objects. A Derivation holds its source, a fraction along it and the context it is seen in;
// position() and direction() read the source and bring the result into the part.
// RoutePosition::update() stores that position, which the position queries at the end then read.
// The length tolerance comes from the units of the object's part.
Spellings<Flag> flag_spellings() {
  static constexpr Spelling<Flag> kSpellings[] = {
      {Flag::kBuiltIn, "built-in"},
      {Flag::kEccentric, "eccentric"},
      {Flag::kFold, "fold"},
      {Flag::kGapArc, "gap-arc"},
      {Flag::kLegacySpline, "legacy-spline"},
      {Flag::kTerminal, "terminal"},
      {Flag::kConstrained, "constrained"},
      {Flag::kDivision, "division"},
      {Flag::kDuctReinforcement, "duct-reinforcement"},
      {Flag::kFlexed, "flexed"},
      {Flag::kInterval, "interval"},
      {Flag::kTransition, "transition"},
      {Flag::kBundle, "bundle"},
      {Flag::kInternal, "internal"},
      {Flag::kNotRound, "not-round"},
      {Flag::kActive, "active"},
      {Flag::kAssembleRun, "assemble-run"},
      {Flag::kFormboardData, "formboard-data"},
      {Flag::kLogical, "logical"},
      {Flag::kPermanent, "permanent"},
      {Flag::kPortConversionPending, "port-conversion-pending"},
      {Flag::kStockConversionPending, "stock-conversion-pending"},
  };
  return kSpellings;
}

Derivation Derivation::from_pick(DerivationKind kind, Tag object, double fraction) {
  // An occurrence in the work part is used without a context. Otherwise the work occurrence is
  // kept as the context, and into_part() inverts its transform to bring results into the part's
  // own coordinates.
  if (const Tag in_work_part = ASSY_get_occ_in_work_part(object)) {
    return {kind, in_work_part, fraction};
  }
  return {kind, object, fraction, CONTEXT_ask_work_occ()};
}

Transform Derivation::into_part() const { return OCC_ask_transform_of_occ(context).inverse(); }

Vec3 Derivation::position() const {
  switch (kind) {
    case DerivationKind::kBend:
      // The corner's arc is used as it is, without into_part().
      return Curve{om::read<Corner>(object).arc}.at_fraction(fraction).point;
    case DerivationKind::kCurve:
      return into_part().point(EVC_initialize(object).at_fraction(fraction).point);
    case DerivationKind::kCentre:
      return into_part().point(ES_ask_centre_of_arc(object));
    default:
      return into_part().point(ES_ask_coordinates_of_point(object));
  }
}

std::optional<Vec3> Derivation::direction() const {
  switch (kind) {
    case DerivationKind::kAxis:
    case DerivationKind::kPort:
      return into_part().vector(DIRR_ask_direction(object));
    case DerivationKind::kCurve: {  // out of the curve, at its nearer end
      const Vec3 tangent = EVC_initialize(object).at_fraction(fraction).tangent;
      // The tangent points towards the curve's end, so it is turned round in the first half: a
      // fraction of 0.2 gives -tangent, 0.5 and 0.8 give the tangent.
      return into_part().vector(fraction < 0.5 ? -tangent : tangent);
    }
    default:
      return std::nullopt;
  }
}

std::optional<SO_parms> RoutePosition::parms() const {
  if (derivation.object == kNullTag) return std::nullopt;
  return SO_parms{SmartKind::kRoutePosition, {derivation.object}};
}

void RoutePosition::update() {
  // A position without a source stays as it was set.
  if (derivation.object != kNullTag) position = derivation.position();
}

}  // namespace host

PartUnits ROUTE_ask_part_units(Tag object) {
  // The null tag asks for the work part; without any part the units are millimetres.
  const Tag part = object ? PART_ask_part_of_object(object) : CONTEXT_ask_work_part();
  return part ? PART_ask_units(part) : PartUnits::kMillimetres;
}

double ROUTE_ask_length_tolerance(Tag object) {
  constexpr double kMillimetres = 0.001;
  const bool in_inches = ROUTE_ask_part_units(object) == PartUnits::kInches;
  // Both answers are the same length: 0.001 mm is 0.001 / 25.4, about 0.0000394 inches.
  return in_inches ? kMillimetres / kMillimetresPerInch : kMillimetres;
}

ES_ROUTE_derive_data_s ES_ROUTE_ask_rte_derive(Tag object) {
  const host::Derivation& derivation = host::read_prototype<host::RoutePosition>(object).derivation;
  return {derivation.kind, derivation.object};
}

namespace KXS::Routing {

Vec3 Position::GetPosition(Tag object) {
  return host::read_prototype<host::RoutePosition>(object).position;
}

Vec3 GetPositionInContext(Tag object) {
  return OCC_ask_transform_in_work(object).point(Position::GetPosition(object));
}

}  // namespace KXS::Routing
