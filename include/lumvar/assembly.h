// Whether the assembly is loaded well enough to work on.
#pragma once

#include "host/system/tag.h"
#include "lumvar/export.h"

/// Looks at the work part and all below it. A refusal has told the user.
LUMVAR_API bool UI_ROUTE_is_assembly_fully_loaded();

/// A visitor of the occurrence tree: sets `*found` at a part that is not fully loaded, and answers
/// whether the walk is to go on.
LUMVAR_API bool UI_ROUTE_is_part_unloaded(Tag part_occ, bool* found);
