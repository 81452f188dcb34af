/*
 * Creates segments between control points or on a curve, adds and removes terminal segments, and
 * cuts a segment into pieces. Each method notes its call in the journal before it passes the work
 * on or checks its input. Line creation and subdivision compare lengths with the length tolerance,
 * so that neither leaves a piece too short to keep.
 */
#include "host/journal/segments.h"

#include "host/routing/electrical/terminals.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "journal/call_text.h"
#include "routing/model/control_point.h"
#include "routing/model/segment.h"

namespace VQOpen::Routing {

Tag SegmentManager::CreateLineSegment(Tag part, Tag start_rcp, Tag end_rcp) const {
  note(host::journal_call("CreateLineSegment", start_rcp, end_rcp));
  const double length = distance(host::position_of(start_rcp), host::position_of(end_rcp));
  // Points that coincide or lie no further apart than the tolerance give a null tag and no error,
  // so the caller has to test the result.
  if (length <= ROUTE_ask_length_tolerance(part)) return kNullTag;
  return host::create_line_segment(part, start_rcp, end_rcp);
}

ErrorCode SegmentManager::CreateTerminals(Tag part, Tag multi_port, double cut_back_length,
                                          const std::string& extension_length,
                                          bool override_characteristic,
                                          const Tags& terminal_ports) const {
  note(host::journal_call("CreateTerminals", part, multi_port, cut_back_length,
                          std::string_view{extension_length}, override_characteristic,
                          terminal_ports));
  return ROUTE_create_terminal_segments(part, multi_port, cut_back_length, terminal_ports);
}

void SegmentManager::RemoveTerminals(Tag part, Tag multi_port, const Tags& terminal_ports) const {
  note(host::journal_call("RemoveTerminals", part, multi_port, terminal_ports));
  ROUTE_remove_terminal_segments(terminal_ports);
}

Tag SegmentManager::CreateSegmentOnCurve(Tag part, Tag curve, Tag first_rcp, Tag second_rcp) const {
  note(host::journal_call("CreateSegmentOnCurve", curve, first_rcp, second_rcp));
  return host::create_segment_on_curve(part, curve, first_rcp, second_rcp);
}

// The percentages are of the segment's length, and both ends of the stretch are cut as well. With
// a length of 200, from 25 to 75 percent in 2 pieces, the cuts fall at 50, 100 and 150 and four
// tags come back, the original segment first.
Tags SegmentManager::SubdivideSegment(Tag segment, const SubdivisionRequest& request) const {
  note(host::journal_call("SubdivideSegment", segment, request.start_percent, request.end_percent));
  if (const ErrorCode refusal = ROUTE_validate_subseg_segment(segment); refusal != ErrorCode::kOk) {
    ERROR_raise(refusal);
  }
  const host::Segment& stored = host::read_prototype<host::Segment>(segment);
  const double whole = stored.shape.length();
  const double tolerance = ROUTE_ask_length_tolerance(stored.tag());
  const Interval stretch{whole * request.start_percent / 100.0,
                         whole * request.end_percent / 100.0};

  Tags pieces{stored.tag()};
  double cut_off = 0.0;
  for (int i = 0; i <= request.pieces; ++i) {
    const double at = stretch.at(static_cast<double>(i) / request.pieces);
    // A cut too near the last one or the far end is passed over. From 0 to 100 percent in 2
    // pieces, only the middle cut is made.
    if (at - cut_off <= tolerance || whole - at <= tolerance) continue;
    const Curve& rest = om::read<host::Segment>(pieces.back()).shape;
    // The last piece measures its length from its own start, so the length already cut off is
    // subtracted.
    pieces.push_back(host::subdivide(pieces.back(), rest.parameter_at_length(at - cut_off)));
    cut_off = at;
  }
  return pieces;
}

}  // namespace VQOpen::Routing
