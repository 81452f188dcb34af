// The assembly-constraint solver, which positions routing objects when a part uses it, and its
// constraints. Objects may be given as the root part or as the work part knows them.
#pragma once

#include "host/system/tag.h"

/// Why the solver is not active for a part.
enum class SolverReason {
  kActive = 0,
  kPartiallyLoaded = 1,
  kStockComponent = 2,
  kNotConvertedFromVq5 = 3,
  kNotConverted = 4,
  kNotEnabled = 5,
};

SolverReason ROUTE_zrk3_ask_active_reason(Tag part);
inline bool ROUTE_is_zrk3_active(Tag part) {
  return ROUTE_zrk3_ask_active_reason(part) == SolverReason::kActive;
}

enum class ConstraintType {
  kTouch = 1,
  kFix = 3,
  kEngagement = 10,
  kRotationLock = 11,
  kSplineLength = 13,
  kSplineData = 14,
};

/// Those on `object`, and for a component those on its ports too. Oldest first.
Tags ROUTE_zrk3_get_all_constraints(Tag object);

ConstraintType VQPOS_constraint_ask_type(Tag constraint);
Tags VQPOS_constraint_ask_objects(Tag constraint);
bool VQPOS_constraint_is_suppressed(Tag constraint);
void VQPOS_constraint_set_suppressed(Tag constraint, bool suppressed);

bool ROUTE_zrk3_is_object_grounded(Tag object);
void ROUTE_zrk3_ground_object(Tag object);
void ROUTE_zrk3_unground_object(Tag object);

bool ROUTE_zrk3_is_port_engaged(Tag port, Tag other);
/// Also takes away a lock on their rotation.
void ROUTE_zrk3_unlock_port_engagement(Tag port, Tag other);

bool ROUTE_zrk3_is_spline_length_locked(Tag curve);

namespace KXS::Routing {
inline Tags GetReferencingConstraints(Tag object) { return ROUTE_zrk3_get_all_constraints(object); }
}  // namespace KXS::Routing

/// True for geometry that the solver may move, because a constraint holds it.
bool COMPOS_is_movable_geometry(Tag object);

/// A preference: a component that routing controls is not moved at its own level of the assembly.
bool COMPOS_exclude_routing_from_lowest_level_moves();
/// True for a component that is set in stock or connected.
bool COMPOS_is_routing_controlled(Tag part_occ);
