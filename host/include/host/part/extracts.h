// Bringing the geometry of a component into the work part.
#pragma once

#include "host/geometry/frames.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"

/// A transformation of the work part that takes the prototype of `occurrence` to where it is shown.
inline Tag XFORM_create_extract_xform(Tag occurrence) {
  return XFORM_assy_context_parms_create(CONTEXT_ask_work_part(), CONTEXT_ask_work_occ(),
                                         OCC_ask_part_occurrence(occurrence),
                                         UpdateOption::kAfterParents);
}
