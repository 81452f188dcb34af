// What happens to the routing around a part that Move Part moves.
#pragma once

#include "host/geometry/math.h"
#include "host/system/tag.h"
#include "host/ui/response.h"

enum class ComponentKind { kNone = 0, kPlain = 1, kWithBuiltInPath = 2, kWithStockOffsetPorts = 3 };

ComponentKind component_kind_of(Tag part_occ);
// True for a part that is no immediate component of the work part.
bool is_nested(Tag part_occ);

// Frees the part from its mates, its constraints and its connections. A part of a flexible
// sub-assembly keeps its constraints, and is only ungrounded and disengaged.
void detach_part(Tag instance, Tag part_occ, ComponentKind kind, bool in_flexible_assembly);

// Takes the paths inside the part along with it, unless the constraint solver does that.
void move_interior_segments(Tag part_occ, const Transform& before, const Transform& after);

// Move Along Curve, for a curve that may itself hang on the part's ports.
Response move_along_curve(Tag part_occ, Tag port, Tag curve);

void remove_wire_stock(Tag part_occ);
