// Cableways layout views: flat drawings of a part's cableways, in which a segment of the model may
// have a counterpart. The drawing is the layout tool's; the stand-in knows which counterpart
// mirrors which segment, and records what is asked of a counterpart's highlighting.
#pragma once

#include "host/system/tag.h"

namespace KXS::Routing::Electrical {

/// The segment's counterpart in a layout view, or the null tag when it has none.
Tag GetLayoutViewOfThisSegment(Tag segment);

class CablewaysLayoutView {
 public:
  /// A new counterpart of the segment, in the segment's part.
  static Tag Create(Tag segment);
  /// The counterpart's segment is no longer selected.
  static void OnSegmentDeselected(Tag view);
};

}  // namespace KXS::Routing::Electrical
