// The extension of a definition point: the direction in which the spline passes it, and how far it
// runs straight there.
#pragma once

#include "paths/create_path/session.h"

namespace create_path {

// When the point lies on a port, fills its slots from that. A direction that it has stays. `spline`
// may be null.
void CP_take_port_extension(Tag spline, DefinitionPoint& defined);

// The other way round: the direction itself where it can be flipped, else a copy.
Tag CP_reversed(Tag direction);
// What the spline is to follow must not follow the spline.
void CP_break_dependency(Tag spline, Tag object);

struct ExtensionSides {
  bool forward = false;
  bool back = false;
};
// Those of the selected point whose length the user may give.
ExtensionSides CP_editable_sides(Session& session);

// All of these work on the selected point of the adopted spline, and do nothing without one.

// The direction waits in the record for Apply.
void CP_choose_extension_direction(Session& session, Tag direction);
void CP_set_extension_direction(Session& session, Tag direction);
void CP_reverse_extension(Session& session);
// These two follow an undo mark that the caller has set.
void CP_apply_extension(Session& session);
void CP_delete_extension(Session& session);

}  // namespace create_path
