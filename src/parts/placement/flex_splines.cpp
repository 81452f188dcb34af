// Finding a part's flexible splines, and keeping their constraints out of the way of a move.
#include "parts/placement/flex_splines.h"

#include <algorithm>

#include "host/geometry/update.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/attached_routing.h"
#include "host/routing/solver.h"

namespace {

// The null tag for an object that defines no spline.
Tag spline_defined_by(Tag object) {
  // Goes from the point to its constraint and from there to the curve, testing at each step that
  // there is something to follow.
  if (RM_ask_entity_type(object) != EntityType::kPoint) return kNullTag;
  const Tag constraint = KXS::Routing::GetSplineDataConstraint(object);
  if (!RM_ask_alive_state(constraint)) return kNullTag;
  return KXS::Routing::GetSplineDataDefiningBCurve(constraint);
}

}  // namespace

// Starts from the parent occurrence, because the flexible features belong to the sub-assembly and
// not to the part. A part without a parent gives an empty set, and a curve that several points
// define appears once.
TagSet UI_ROUTE_ask_flex_spline_curves(Tag part_occ) {
  TagSet curves;
  const Tag parent = OCC_ask_parent_part_occ(part_occ);
  if (parent == kNullTag) return curves;
  for (const Tag feature : FLEX_ask_flex_frec_of_part_occ(parent)) {
    for (const Tag object : FLEX_ask_points_of_frec(feature)) {
      const Tag curve = spline_defined_by(object);
      if (RM_ask_alive_state(curve)) curves.insert(curve);
    }
  }
  return curves;
}

bool route_part_has_locked_flex_spline(Tag part_occ) {
  return std::ranges::any_of(UI_ROUTE_ask_flex_spline_curves(part_occ),
                             ROUTE_zrk3_is_spline_length_locked);
}

TagSet suppress_flex_spline_constraints(Tag part_occ) {
  TagSet suppressed;
  for (const Tag curve : UI_ROUTE_ask_flex_spline_curves(part_occ)) {
    for (const Tag constraint : ROUTE_zrk3_get_all_constraints(curve)) {
      // Constraints that are suppressed already are left out of the answer, so restoring does not
      // switch on what was off before. Of three spline data constraints with one suppressed, two
      // are answered.
      if (VQPOS_constraint_ask_type(constraint) != ConstraintType::kSplineData ||
          VQPOS_constraint_is_suppressed(constraint)) {
        continue;
      }
      VQPOS_constraint_set_suppressed(constraint, true);
      suppressed.insert(constraint);
    }
  }
  return suppressed;
}

void restore_flex_spline_constraints(const TagSet& constraints) {
  for (const Tag constraint : constraints) {
    // A constraint may have been deleted since it was suppressed.
    if (RM_ask_alive_state(constraint)) VQPOS_constraint_set_suppressed(constraint, false);
  }
  // One update after the loop serves all the constraints together.
  if (!constraints.empty()) UPDATE_do_update();
}
