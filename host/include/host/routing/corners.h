// Corners: how a path turns at a control point.
//
// A bend rounds the turn. Its control point stays at the apex, where no segment ends any more; the
// two legs end at control points of the bend's own, and an arc segment joins those.
// Queries accept an occurrence, and answer nothing for an object of another kind.
#pragma once

#include <optional>

#include "host/system/tag.h"

struct UF_ROUTE_corner_pref_s;

// Also a corner's entity subtype.
enum class CornerType { kBend = 0, kMiter = 1, kCope = 2, kDiscontinuity = 3, kSBend = 4 };

struct CornerInfo {
  CornerType type = CornerType::kBend;
  Tag corner = kNullTag;
  Tag rcp = kNullTag;   // the apex
  double radius = 0.0;  // of a bend
};

// For a corner, the control point at its apex, or the segment that forms it.
std::optional<CornerInfo> ROUTE_ask_tag_corner_info(Tag object);

// The corner whose apex is `rcp`, or the null tag.
Tag ES_ROUTE_ask_rcp_corner(Tag rcp);
Tags ES_ROUTE_ask_rcp_disc_corners(Tag rcp);
// A cope counts as a kind of miter.
Tags ES_ROUTE_ask_rcp_miter_corners(Tag rcp);
// The miters at both ends of the segment.
Tags ES_ROUTE_ask_segment_miters(Tag segment);

// The bend or S-bend that the segment forms, or the null tag.
Tag ROUTE_ask_segment_corner(Tag segment);
Tag ES_ROUTE_ask_segment_bend_crnr(Tag segment);
Tag ES_ROUTE_ask_segment_sbend_crnr(Tag segment);

// True for the apex of a bend.
bool ROUTE_is_rcp_bend_corner(Tag rcp);
// True for an end of a bend's arc, which only the bend may move.
bool ROUTE_is_rcp_bend_seg_rcp(Tag rcp);
inline bool ROUTE_is_rcp_locked_by_bend(Tag rcp) { return ROUTE_is_rcp_bend_seg_rcp(rcp); }
// True for the apex of a bend whose angle is held by a constraint.
bool ROUTE_is_rcp_constrained_bend_corner(Tag rcp);

// True when two straight segments, and nothing else, turn at `rcp` and leave room for the corner.
bool ROUTE_is_tag_valid_for_corner(Tag rcp, const UF_ROUTE_corner_pref_s& corner);
// Answers the new corner. Raises when the control point is not valid for it.
Tag JAUTL_ROUTING_CORNER_assign(Tag rcp, const UF_ROUTE_corner_pref_s& corner);
