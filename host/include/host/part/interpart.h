// Links from one part to the components of another.
#pragma once

#include "host/system/tag.h"

/// The transformations, in any part, that follow an occurrence of `instance`.
Tags XFORM_ask_xforms_using_instance(Tag instance);

/// The occurrences of `part` as a component, in all trees.
Tags OCC_ask_part_occs_of_part(Tag part);

namespace KXS::Assy::Core::ModelLink {
/// The model links that depend on the design element `part_occ` and are not suppressed.
Tags GetAllActiveModelLinksReferencingTarget(Tag part_occ);
}  // namespace KXS::Assy::Core::ModelLink
