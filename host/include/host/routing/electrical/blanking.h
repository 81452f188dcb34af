// Hiding and showing what carries the work part's connections: the components at their ends
// (fittings), the fixture ports that their routes pass, the segments they run along and the stock
// on those segments. A mask chooses which of the four.
#pragma once

#include "host/system/tag.h"

namespace KXS::Routing::Electrical {

// Bits of a blanking mask.
enum class BlankedKind { kFittings = 1, kFixtures = 2, kSegments = 4, kStock = 8 };
inline constexpr int kAllBlankedKinds = 15;

}  // namespace KXS::Routing::Electrical

/// Hides (`blank`) or shows the objects of the mask that carry the given electrical stock
/// devices; other devices are passed over.
void ELEC_blank_unblank_selected_objects(const Tags& devices, int mask, bool blank);
/// The same for the routing objects of the part that no routed connection uses.
void ELEC_blank_unblank_unrouted_objects(Tag part, int mask, bool blank);
/// The same for those that the part's routed connections use.
void ELEC_blank_unblank_routed_objects(Tag part, int mask, bool blank);
