// Putting components on a routing: where they fit, and how the stock makes room for them.
// Positions and transforms are in the coordinates of the work part.
#pragma once

#include <span>

#include <optional>
#include <vector>

#include "host/geometry/math.h"
#include "host/system/tag.h"

/// One way in which a part fits a placement object.
struct ROUTE_place_solution_s {
  Transform transform;
  Vec3 position;                      ///< about which the part may then be moved
  std::optional<Vec3> first_vector;   ///< along which it may slide
  std::optional<Vec3> second_vector;  ///< about which it may turn
  Tag port = kNullTag;                ///< the component's port that it mates, if any
};

namespace KXS::Routing {

namespace PlacementHelper {

/// On a port or the end of a path, each port of the component faces it. On a curve, each port lies
/// at the place nearest to `location`, in either sense. At a corner, two ports lie along the legs
/// when their axes make the same angle. Other objects offer no solution.
std::vector<ROUTE_place_solution_s> ComputePlacementSolutions(Tag placement_object, Tag part_occ,
                                                              const Vec3& location);

}  // namespace PlacementHelper

namespace PartManager {

/// The object that the Place Part block command remembers for a component; else the null tag.
Tag GetPlacedPartDataOnPartOccurrence(Tag manager, Tag part_occ);

}  // namespace PartManager
}  // namespace KXS::Routing

/// Moves the component there, and connects its ports to whatever they now meet.
void ROUTE_reposition_part_occ(Tag part_occ, const Transform& transform);

/// Cuts the paths that run into the component at its ports, has the stock stop there and connects
/// it. Updates the model.
void ROUTE_set_part_in_stock(Tag part_occ);
/// Disconnects the component and lets the stock run through again. Updates the model.
void ROUTE_lift_part_from_stock(Tag part_occ);
/// The same, and a straight path that was cut for the component becomes one segment again.
void ROUTE_disconnect_part(Tag part_occ);
// Disconnects each part and takes it out of its assembly; an instance stands for its part
// occurrence, and what is dead by then is passed over.
void ROUTE_remove_parts(std::span<const Tag> parts);

/// What moves along with a component: itself, its ports, and the paths inside it.
Tags ROUTE_get_drag_objects_for_part(Tag part_occ);

/// Control points, which then follow nothing any more. They are logged for update.
void ROUTE_move_objects(const Tags& rcps, const Transform& motion);

/// The turn about the line through `origin` that takes one point towards the other, in degrees.
inline double ROUTE_determine_angle(const Vec3& axis, const Vec3& origin, const Vec3& from,
                                    const Vec3& to) {
  return to_degrees(signed_angle(from - origin, to - origin, axis));
}

/// The component, and whether it lies below the work part at all.
struct RemappedOccurrence {
  Tag occurrence = kNullTag;  ///< as the work part knows it; as given, when it lies elsewhere
  bool in_work_part = false;
};
RemappedOccurrence ROUTE_remap_root_occ_to_work_occ(Tag occurrence);
