// Placing a part on a placement object: computing the solutions, and acting on the chosen one.
#include "parts/placement/placement_solutions.h"

#include "host/geometry/update.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/control_points.h"
#include "host/routing/ports.h"
#include "host/routing/solver.h"
#include "host/system/guard.h"
#include "host/ui/assembly_ui.h"
#include "host/ui/block_commands.h"
#include "lumvar/move_along_curve.h"
#include "parts/mate/clock_part.h"
#include "parts/mate/lock_part.h"
#include "parts/move/translate_rotate.h"

namespace {

namespace Attributes = KXS::Routing::AttributesManager;

// Carried by a part for as long as it is being placed.
constexpr const char* kNotCommitted = "PLACED_PART_NOT_COMMITTED";

// Decides between Move Along Curve and Translate/Rotate in route_transform_placed_part. A solid
// counts here as well as the curve types.
bool is_curve_to_slide_on(Tag object) {
  if (!RM_ask_alive_state(object)) return false;
  using enum EntityType;
  const EntityType type = RM_ask_entity_type(object);
  return type == kLine || type == kArc || type == kConic || type == kSpline || type == kSolid;
}

Response lock_placed_part(Tag port) {
  if (!ROUTE_is_zrk3_active(CONTEXT_ask_root_part())) return route_component_lock(port);
  return UIFW_edit_command(kLockPartCommand, port);
}

// The response steers the loop in route_commit_placed_part: kBack shows the solutions again,
// anything else ends the placement. No action therefore has to answer kOk.
Response run_action(PlaceAction action, const ROUTE_place_solution_s& solution, Tag part_occ,
                    Tag placement_object) {
  switch (action) {
    case PlaceAction::kNone:
      return Response::kOk;
    case PlaceAction::kTransform:
      return route_transform_placed_part(solution, part_occ, placement_object);
    case PlaceAction::kLocking:
      return lock_placed_part(solution.port);
    case PlaceAction::kClocking:
      return route_component_clock(solution.port);
  }
  return Response::kBack;
}

std::vector<ROUTE_place_solution_s> route_compute_placement_solutions(
    Tag part_occ, const PickedObject& placement) {
  // The part goes back to the default transform first, so the solutions are computed from there
  // and not from wherever it stood.
  journaled<VQOpen::Routing::RouteManager>().RepositionPart(CONTEXT_ask_work_part(), part_occ, {});
  return KXS::Routing::PlacementHelper::ComputePlacementSolutions(placement.object, part_occ,
                                                                  placement.position);
}

Response place_on(Tag part_occ, const PickedObject& placement) {
  // The marker is set before the solutions are computed, so the part carries it through the whole
  // placement. remove_marker takes it off again.
  Attributes::SetAttribute(Attributes::GetStorageTarget(part_occ), kNotCommitted, 0,
                           Attributes::SourceCategory::kRouting);
  const auto solutions = route_compute_placement_solutions(part_occ, placement);
  if (solutions.empty()) return kNoPlacementSolution;
  return route_commit_placed_part(part_occ, solutions, placement.object);
}

void remove_marker(Tag part_occ) {
  // Looks first, since the clean-up may meet a part that does not carry the marker.
  if (ROUTE_FindCharxByTitle(part_occ, kNotCommitted)) {
    Attributes::RemoveAttribute(Attributes::GetStorageTarget(part_occ), kNotCommitted);
  }
}

}  // namespace

Response route_transform_placed_part(const ROUTE_place_solution_s& solution, Tag part_occ,
                                     Tag placement_object) {
  // Without a port the solution's own position and vectors are used, and either vector may be
  // missing.
  MotionFrame frame{solution.position, solution.first_vector, solution.second_vector};
  if (solution.port != kNullTag) {
    const Vec3 alignment = KXS::Routing::GetAlignVectorInContext(solution.port);
    // The port's position replaces the solution's, but its alignment only fills gaps: with a first
    // vector and no second, the part slides along the first vector and turns about the alignment.
    // The right-hand side is built completely before the assignment, so it still reads the old
    // frame.
    frame = {KXS::Routing::GetPositionInContext(solution.port), frame.direction.value_or(alignment),
             frame.axis.value_or(alignment)};
  }

  // Reached only without a port, because a port has supplied both vectors by now.
  if (!frame.direction && !frame.axis) return UI_ASSY_reposition_create_dialog(part_occ);
  if (is_curve_to_slide_on(placement_object)) {
    return Response{UI_ROUTE_move_part_along_curve(part_occ, solution.port, placement_object)};
  }
  return route_translate_rotate_part(part_occ, solution.port, frame);
}

Response route_commit_placed_part(Tag part_occ, PlaceSolutions solutions, Tag placement_object) {
  Response response = Response::kBack;
  // Each round starts again at the first solution with no action. Back from an action returns to
  // the solutions, whereas Back from the solutions themselves leaves the function.
  while (response == Response::kBack) {
    int index = 0;
    PlaceAction action = PlaceAction::kNone;
    const PlaceResponse answer = UI_ROUTE_show_places(part_occ, solutions, index, action);
    // This test must come before the index is used: for any answer but kAccept the index is -1,
    // which would be cast to a huge subscript below.
    if (answer != PlaceResponse::kAccept) {
      UPDATE_log_entity_to_update(placement_object);
      return answer == PlaceResponse::kBack ? Response::kBack : Response::kCancel;
    }
    // UI_ROUTE_show_places disconnects the solution's port while it examines the joint, so the
    // part is connected here before an action works on it.
    ROUTE_connect_part(part_occ);
    response =
        run_action(action, solutions[static_cast<std::size_t>(index)], part_occ, placement_object);
  }
  return response;
}

Response route_reposition_by_placement_object(Tag part_occ) {
  PickedObject placement;
  if (UIFW_create_command("KXS::RoutingUI::PlacementObjectSelection", part_occ, &placement) !=
      Response::kOk) {
    // Nothing has been marked or moved yet, so there is nothing to tidy.
    return Response::kBack;
  }

  // The marker has to go whether the placement succeeds, finds no solution or is cancelled.
  return tidy_afterwards([&] { return place_on(part_occ, placement); },
                         [part_occ] { remove_marker(part_occ); });
}
