// Putting the application view's default elbow on a corner of a path.
#pragma once

#include "host/system/tag.h"

namespace host {

// Answers the new component. The null tag, with nothing placed, unless just two straight segments
// of the work part meet at `rcp`, at the elbow's angle and with room for it.
Tag place_default_elbow(Tag rcp);

}  // namespace host
