// What may keep Replace Part from replacing a part: terminals that are modeled, and a part that is
// not loaded.
#pragma once

#include <span>

#include "host/system/tag.h"

// Whether a terminal port of one of the objects, part occurrences or instances, has a control
// point at which a segment starts or ends.
bool route_replace_part_has_modeled_terminals(std::span<const Tag> objects);

enum class UnloadedPart { kLoaded = 0, kReplace = 1, kSkip = 2 };

// Loads a part that is loaded in part. For one that is not loaded at all, or the null tag, asks
// the user whether to replace it all the same.
UnloadedPart route_replace_part_unloaded_warning(Tag part);
