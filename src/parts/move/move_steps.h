// The selection steps of Move Part, in which the user says what is to move and how.
#pragma once

#include <optional>

#include "host/geometry/math.h"
#include "parts/move/detach.h"

enum class MoveMethod {
  kPort = 0,
  kPointAndVector = 1,
  kMoveComponent = 2,
  kPlacementObject = 3,
  kAlongCurve = 4,
};

// The objects are those that the user picked, and the vectors in the work part's coordinates.
struct MoveRequest {
  Tag component = kNullTag;
  ComponentKind kind = ComponentKind::kNone;
  Tag port = kNullTag;
  Tag curve = kNullTag;
  Vec3 point;
  Vec3 direction;
  MoveMethod method = MoveMethod::kPort;
  bool disconnect = false;
};

// Nothing after Back or Cancel. `preselected` is a component to start with, or the null tag.
std::optional<MoveRequest> ask_what_to_move(Tag preselected);

// True for a component that the Place Part block command has placed, and can edit.
bool has_placed_part_data(Tag component);
