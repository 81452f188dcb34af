// Splices: the places where wires are joined without a connector. A splice point names a splice
// and marks the object that realises it in the model (a control point on the wires' segments, or
// its feature); a connector device of component type 4 stands for it in the harness.
#pragma once

#include <string>

#include "host/system/tag.h"

namespace KXS::Routing::Electrical {

/// True for a splice point, and for the object that a splice point marks.
bool IsSpliceRelatedObject(Tag object);
/// The splice point itself, or the one that marks the object; null when there is none.
Tag GetSplicePointFromObject(Tag object);

std::string GetSpliceName(Tag splice_point);
/// The object that the splice point marks; null once that object is gone.
Tag GetSpliceObject(Tag splice_point);
/// For a splice point, or the object it marks: true once its wires have left it.
bool IsSpliceOrphan(Tag object);

/// Makes a splice point in the object's part and announces it (ELEC_vq_created_splice_reason).
Tag CreateSplicePoint(const std::string& name, Tag object);
/// Flags the splice as orphaned and announces its object (ELEC_vq_mark_splice_orphan).
void MarkSpliceOrphan(Tag splice_point);

/// The splice objects at the ends of the segment.
Tags FindSpliceFrecsOnSegment(Tag segment);

}  // namespace KXS::Routing::Electrical
