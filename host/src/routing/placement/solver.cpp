// Constraints as records. Nothing is solved: the commands only ask what holds what.
#include "host/routing/solver.h"

#include <algorithm>

#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/connections.h"
#include "host/routing/part_manager.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/system/text.h"
#include "routing/placement/constraint.h"
#include "system/observation.h"
#include "system/settings.h"

using host::Constraint;

namespace {

// Keeps constraints as stored records and answers from them what is grounded, engaged, locked or
// movable. Lookups by type go through constraints_on, which starts from the records that refer to
// the first object and filters them; host::constrain uses the same lookup before it creates one,
// so repeated requests find the existing record. Objects are brought to their form in the work
// part through as_constrained both on writing and on searching, as the two would otherwise not
// meet. The settings here steer only what is reported, not the records.
host::Setting<bool> solver_enabled{"solver", false};
// A SolverReason by its value: kNotConvertedFromVq5 or kNotConverted for parts that still have
// the mating conditions of an older release.
host::Setting<int> unconverted_reason{"solver.unconverted", 0};
// Read by COMPOS_exclude_routing_from_lowest_level_moves; nothing else here depends on it.
host::Setting<bool> routing_excluded{"exclude-routing-from-moves", false};

/// An object of a component's part is constrained there, as itself.
Tag as_constrained(Tag object) {
  // An object that the work part does not know comes back as a null tag, and is then used as it
  // is.
  const Tag in_work_part = ASSY_get_occ_in_work_part(object);
  return in_work_part != kNullTag ? in_work_part : object;
}

/// Those of one type that constrain all of `objects`.
Tags constraints_on(ConstraintType type, const Tags& objects) {
  // `objects` must not be empty, since the first one is the key of the search. It is enough to
  // start there: a constraint on all of the objects refers to the first one too.
  Tags found = om::referrers<Constraint>(as_constrained(objects.front()));
  std::erase_if(found, [&](Tag tag) {
    const Constraint& constraint = om::read<Constraint>(tag);
    // The test asks for containment, not equality. A constraint on ports p, q and r is found for
    // {p, q} and for {q, p}, but one on p alone is not. Suppressed constraints are found as well.
    return constraint.type != type || std::ranges::any_of(objects, [&](Tag object) {
             return std::ranges::count(constraint.objects, as_constrained(object)) == 0;
           });
  });
  return found;
}

}  // namespace

namespace host {

// The one table for both directions, from a word to its type and back. It is built on the first
// call, and std::less<> lets callers look up a string view without making a std::string.
const std::map<std::string, ConstraintType, std::less<>>& constraint_spellings() {
  static const std::map<std::string, ConstraintType, std::less<>> kSpellings{
      {"touch", ConstraintType::kTouch},
      {"fix", ConstraintType::kFix},
      {"engagement", ConstraintType::kEngagement},
      {"rotation-lock", ConstraintType::kRotationLock},
      {"spline-length", ConstraintType::kSplineLength},
      {"spline-data", ConstraintType::kSplineData},
  };
  return kSpellings;
}

std::string Constraint::describe() const {
  // Searches by value, which is linear but short. The result is used without a test for end(), so
  // every ConstraintType that a record can hold needs an entry in the table above.
  const auto spelling = std::ranges::find(constraint_spellings(), type,
                                          [](const auto& entry) { return entry.second; });
  return formatted("%s %s%s", spelling->first, labels_of(objects), suppressed ? " suppressed" : "");
}

// Creates a constraint in the work part unless one of this type already covers these objects; then
// the first of those is answered and stays unchanged. Grounding an object twice thus leaves one
// record. `objects` must hold at least one tag.
Tag constrain(ConstraintType type, const Tags& objects) {
  if (const Tags existing = constraints_on(type, objects); !existing.empty()) return existing[0];
  Constraint constraint;
  constraint.type = type;
  // Stored as the work part knows them, which is the form constraints_on compares with.
  std::ranges::transform(objects, std::back_inserter(constraint.objects), as_constrained);
  return om::create(CONTEXT_ask_work_part(), constraint);
}

}  // namespace host

// The order decides which reason wins when several hold: a partially loaded stock component is
// reported as partially loaded, and kActive comes out only when none of the other cases applies.
SolverReason ROUTE_zrk3_ask_active_reason(Tag part) {
  if (PART_partially_loaded(part)) return SolverReason::kPartiallyLoaded;
  if (ROUTE_is_stock_component_part(part)) return SolverReason::kStockComponent;
  // Zero stands for no reason set. Another number is turned into the enumerator of that value
  // without a check of its range.
  if (unconverted_reason.value != 0) return SolverReason{unconverted_reason.value};
  return solver_enabled.value ? SolverReason::kActive : SolverReason::kNotEnabled;
}

Tags ROUTE_zrk3_get_all_constraints(Tag object) {
  object = as_constrained(object);
  // For a component the constraints mostly hang on its ports, so these are searched along with the
  // component itself. Other objects are searched alone.
  Tags constrained = OCC_is_part_occurrence(object) ? ROUTE_find_port_occs(object) : Tags{};
  constrained.push_back(object);
  TagSet found;
  for (const Tag each : constrained) {
    // The set keeps a constraint between two ports of the same component from being listed twice.
    for (const Tag constraint : om::referrers<Constraint>(each)) found.insert(constraint);
  }
  return {found.begin(), found.end()};
}

ConstraintType VQPOS_constraint_ask_type(Tag constraint) {
  return om::read<Constraint>(constraint).type;
}

Tags VQPOS_constraint_ask_objects(Tag constraint) {
  return om::read<Constraint>(constraint).objects;
}

bool VQPOS_constraint_is_suppressed(Tag constraint) {
  return om::read<Constraint>(constraint).suppressed;
}

void VQPOS_constraint_set_suppressed(Tag constraint, bool suppressed) {
  om::edit<Constraint>(constraint)->suppressed = suppressed;
}

// Tells whether a fix constraint exists for the object, without regard to its suppression.
bool ROUTE_zrk3_is_object_grounded(Tag object) {
  return !constraints_on(ConstraintType::kFix, {object}).empty();
}

void ROUTE_zrk3_ground_object(Tag object) { host::constrain(ConstraintType::kFix, {object}); }

// Destroys all fix constraints that hold the object, not just the first found.
void ROUTE_zrk3_unground_object(Tag object) {
  om::destroy(constraints_on(ConstraintType::kFix, {object}));
}

// The order of the two ports does not matter, because the lookup tests for containment.
bool ROUTE_zrk3_is_port_engaged(Tag port, Tag other) {
  return !constraints_on(ConstraintType::kEngagement, {port, other}).empty();
}

// The rotation lock goes with the engagement, as otherwise the pair would stay bound by a
// constraint that ROUTE_zrk3_is_port_engaged does not report.
void ROUTE_zrk3_unlock_port_engagement(Tag port, Tag other) {
  om::destroy(constraints_on(ConstraintType::kEngagement, {port, other}));
  om::destroy(constraints_on(ConstraintType::kRotationLock, {port, other}));
}

bool ROUTE_zrk3_is_spline_length_locked(Tag curve) {
  return !constraints_on(ConstraintType::kSplineLength, {curve}).empty();
}

bool COMPOS_exclude_routing_from_lowest_level_moves() { return routing_excluded.value; }

// A component counts as controlled when segments run inside it or when at least one of its ports
// has a connection. GetPortConnection serves as the predicate, with a null tag as false.
bool COMPOS_is_routing_controlled(Tag part_occ) {
  return !ROUTE_ask_part_interior_segs(part_occ).empty() ||
         std::ranges::any_of(ROUTE_find_port_occs(part_occ), KXS::Routing::GetPortConnection);
}

// Goes by the constraints of the object and, for a component, of its ports, so a component with
// one engaged port is movable geometry.
bool COMPOS_is_movable_geometry(Tag object) {
  return !ROUTE_zrk3_get_all_constraints(object).empty();
}
