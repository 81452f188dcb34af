// Placement solutions: the user steps through the ways in which a part fits a placement object,
// takes one, and may refine it with Transform, Locking or Clocking.
#pragma once

#include <span>

#include "host/routing/placement.h"
#include "host/ui/response.h"

using PlaceSolutions = std::span<const ROUTE_place_solution_s>;

enum class PlaceResponse {
  kPrevious = 0,
  kNext = 1,
  kBack = 2,
  kCancel = 3,
  kFirst = 4,
  kAccept = 5,
};

// What the user wants to do with the solution that was accepted.
enum class PlaceAction { kNone = 0, kTransform = 1, kLocking = 2, kClocking = 3 };

// Shows the part in one solution after another, starting at `index`. Answers kAccept, with the
// chosen solution in `index`, or kBack or kCancel, with -1 there. The part stays in the last
// solution shown, with that solution's port disconnected unless it was locked.
PlaceResponse UI_ROUTE_show_places(Tag part_occ, PlaceSolutions solutions, int& index,
                                   PlaceAction& action);

// Opens the dialog that suits the solution: Move Along Curve, Translate/Rotate or the host's own.
Response route_transform_placed_part(const ROUTE_place_solution_s& solution, Tag part_occ,
                                     Tag placement_object);

// Shows the solutions, connects the part and runs the chosen action, until that is not Back.
Response route_commit_placed_part(Tag part_occ, PlaceSolutions solutions, Tag placement_object);

inline constexpr Response kNoPlacementSolution = response_of(5);

// Asks for a placement object and places the part on it.
Response route_reposition_by_placement_object(Tag part_occ);
