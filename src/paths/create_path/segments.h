// How Create Path joins control points: the segments between them, with their stock and corners.
#pragma once

#include <optional>

#include "host/routing/preferences.h"
#include "host/routing/segments.h"
#include "paths/create_path/control_points.h"
#include "paths/create_path/session.h"

namespace create_path {

// Joins the control point to the last one, unless it is the apex of a bend or a miter.
void CP_add_rcp_to_path(Session& session, const PlacedRcp& placed);
// The same, and it becomes the last one. Does nothing for the null tag.
void CP_continue_path(Session& session, const PlacedRcp& placed);
// Ends the path. A last control point that nothing uses is deleted.
void CP_abandon_last_rcp(Session& session);

// The straight segment from the last control point to `rcp`, and the corner at the former.
void CP_join_to_last_rcp(Session& session, Tag rcp);

// Makes and shows the control points at the two ends of a curve. Nothing when a bend or a miter
// lies at one of them; both are the same for a closed curve whose ends were merged.
std::optional<SegmentEnds> CP_create_end_rcps(Tag curve);
// Tells the user, and deletes the one control point at the curve's ends unless it is in use.
void CP_refuse_closed_curve(Tag rcp);

// Cuts the segment at a curve parameter, and continues the path to the control point there.
void CP_subdivide_segment(Session& session, Tag segment, double parameter);

void CP_show_new_rcp(const PlacedRcp& placed);
void CP_finish_new_segment(Session& session, Tag segment);
void CP_assign_default_elbow_or_corner(const Session& session, Tag rcp);
void CP_redisplay_object(Tag object);

inline bool CP_prefs_have_default_stock() { return ROUTE_ask_prefs_stock(); }

// The first such object of a path is the one whose stock "Start Object" copies.
inline void CP_note_stock_start(Session& session, Tag object) {
  if (!session.simple.stock_start_object) session.simple.stock_start_object = object;
}

}  // namespace create_path
