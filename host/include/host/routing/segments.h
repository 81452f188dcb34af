// Segments: the curves of a routing path, each from one control point to another.
//
// A segment is itself a line, an arc or a spline, and has that entity type. It may follow a
// stretch of another curve. Queries accept an occurrence and answer objects of its prototype's
// part.
#pragma once

#include "host/geometry/evaluator.h"
#include "host/system/error_codes.h"
#include "host/system/tag.h"

struct SegmentEnds {
  Tag start = kNullTag;
  Tag end = kNullTag;

  bool has(Tag rcp) const { return start == rcp || end == rcp; }
  Tag opposite(Tag rcp) const { return rcp == start ? end : start; }
};

SegmentEnds ES_ROUTE_ask_segment_end_objs(Tag segment);
// The curve that gives the segment its shape: the one it follows, or else the segment itself.
Tag ES_ROUTE_ask_segment_guide_crv(Tag segment);
// The stretch of its follow curve that the segment covers, normalised, the smaller value first.
Interval ES_ROUTE_ask_segment_follow_parms(Tag segment);
// The layer of routing's guide curves, which are not the user's own. A site setting: the stand-in
// makes no guide curves of its own.
int ES_ROUTE_ask_seg_guide_layer();

// Oldest first.
Tags ES_ROUTE_ask_rcp_segments(Tag rcp);
Tags ES_ROUTE_ask_curve_segments(Tag curve);

// True for a segment that runs inside a fitting.
bool ES_ROUTE_is_segment_interior(Tag segment);
// The segments that run inside a component.
Tags ROUTE_ask_part_interior_segs(Tag component);

// Each of these is false for anything that is no segment.
bool ES_ROUTE_is_segment_built_in_path(Tag segment);
bool ES_ROUTE_is_segment_fixed_length(Tag segment);
bool ROUTE_is_fold_segment(Tag segment);
bool ROUTE_IsEccentricLineSegment(Tag segment);
bool ROUTE_isSegmentValidForSimplifyPath(Tag segment);

// The reason, if any, why the object cannot be subdivided.
ErrorCode ROUTE_validate_subseg_segment(Tag segment);

// The segment along `curve` between two control points that lie on it.
Tag ROUTE_create_segment_on_follow(Tag curve, Tag first_rcp, Tag second_rcp);
// Makes segments on those stretches of `curve` that none follows yet, and answers them.
Tags ROUTE_fill_in_follow_curve_gaps(Tag curve);

namespace KXS::Routing {

bool IsSegment(Tag object);
bool IsBCurveSegment(Tag object);

// Where the segment starts and ends, in its part's coordinates.
struct SegmentEndPoints {
  Vec3 start;
  Vec3 end;
};
SegmentEndPoints GetEndPoints(Tag segment);
bool IsTerminalSegment(Tag object);

// The null tag for a segment that follows no curve.
Tag GetFollowCurve(Tag segment);

// The segments that end at a control point, or that follow a curve. Oldest first.
Tags GetReferencingSegments(Tag object);
Tags GetReferencingLineSegments(Tag object);
Tags GetReferencingGapArcSegments(Tag object);
int CountReferencingSegments(Tag object);

namespace BuiltInPathUpdater {
inline bool IsBuiltInPathGeometry(Tag object) { return ES_ROUTE_is_segment_built_in_path(object); }
}  // namespace BuiltInPathUpdater

}  // namespace KXS::Routing
