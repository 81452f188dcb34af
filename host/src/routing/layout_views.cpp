// The counterparts of segments in cableways layout views. A counterpart is stored in its segment's
// part and needs its segment, so that it goes with the segment and comes back with an undo.
#include "host/routing/layout_views.h"

#include <string>

#include "host/system/objects.h"
#include "system/observation.h"

namespace host {
namespace {

struct LayoutViewSegment : om::Stored<LayoutViewSegment> {
  Tag segment = kNullTag;
  void links(om::Links& links) override { links.needs(segment); }
  std::string describe() const override { return "layout view of " + om::label(segment); }
};

void record_for(Tag view, std::string_view what) {
  host::record("layout view of " + om::label(om::read<LayoutViewSegment>(view).segment) + ": " +
               std::string{what});
}

}  // namespace
}  // namespace host

namespace KXS::Routing::Electrical {

Tag GetLayoutViewOfThisSegment(Tag segment) {
  if (segment == kNullTag || !om::is_alive(segment)) return kNullTag;
  const Tags views = om::referrers<host::LayoutViewSegment>(segment);
  return views.empty() ? kNullTag : views.front();
}

Tag CablewaysLayoutView::Create(Tag segment) {
  host::LayoutViewSegment view;
  view.segment = segment;
  return om::create(om::read(segment).part(), view);
}

void CablewaysLayoutView::OnSegmentDeselected(Tag view) {
  host::record_for(view, "segment deselected");
}

}  // namespace KXS::Routing::Electrical
