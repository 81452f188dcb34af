// Splice points, and the objects that they mark.
#include "host/routing/electrical/splices.h"

#include "host/routing/segments.h"
#include "host/system/errors.h"
#include "routing/electrical/model.h"

using host::electrical::SplicePoint;

namespace KXS::Routing::Electrical {
namespace {

// Splice points are looked up, created and flagged as orphans here, each tied to the object it
// marks. The lookup accepts a tag that is itself a splice point; otherwise it goes to the tag's
// prototype and takes the first splice point that refers to it, so an occurrence shares its
// prototype's splice. The queries by object and the check before creation all rest on this lookup.
const SplicePoint* splice_point_of(Tag object) {
  if (const auto* point = om::find<SplicePoint>(object)) return point;
  return om::find<SplicePoint>(om::first_referrer<SplicePoint>(OCC_ask_prototype_of_occ(object)));
}

}  // namespace

bool IsSpliceRelatedObject(Tag object) { return splice_point_of(object) != nullptr; }

Tag GetSplicePointFromObject(Tag object) {
  const SplicePoint* point = splice_point_of(object);
  return point ? point->tag() : kNullTag;
}

std::string GetSpliceName(Tag splice_point) { return om::read<SplicePoint>(splice_point).name; }
Tag GetSpliceObject(Tag splice_point) { return om::read<SplicePoint>(splice_point).object; }

bool IsSpliceOrphan(Tag object) {
  const SplicePoint* point = splice_point_of(object);
  return point && point->orphan;
}

Tag CreateSplicePoint(const std::string& name, Tag object) {
  // An object gets one splice point at most; an occurrence of a marked object is refused too.
  if (!object || GetSplicePointFromObject(object)) ERROR_raise(ErrorCode::kRouteInvalidObject);
  SplicePoint point;
  point.name = name;
  point.object = object;
  const Tag tag = om::create(om::read(object).part(), point);
  ELEC_vq_created_splice_reason().fire(tag);
  return tag;
}

void MarkSpliceOrphan(Tag splice_point) {
  om::edit<SplicePoint>(splice_point)->orphan = true;
  // This event carries the marked object, not the splice point as on creation.
  ELEC_vq_mark_splice_orphan().fire(GetSpliceObject(splice_point));
}

Tags FindSpliceFrecsOnSegment(Tag segment) {
  Tags objects;
  const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
  for (const Tag end : {ends.start, ends.end}) {
    if (end && !host::users_of<SplicePoint>(end).empty()) objects.push_back(end);
  }
  return objects;
}

}  // namespace KXS::Routing::Electrical
