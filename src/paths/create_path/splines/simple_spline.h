// The spline that the Simple page builds, in place of straight segments, while "Generate Splines"
// is on. It lives from its first point until it is finished, and its undo mark can take it back.
#pragma once

#include "paths/create_path/points.h"
#include "paths/create_path/session.h"

namespace create_path {

inline bool is_spline_in_progress(const Session& session) {
  return session.is_on(Page::kSimple) && !session.record.spline_data.points.empty();
}

// `given` is a point or a control point of the work part.
void CP_add_simple_spline_point(Session& session, GivenPoint given, bool may_offset);
// The spline's last point follows the cursor, a shown position.
void CP_stretch_simple_spline(Session& session, const Vec3& cursor);

// Makes a segment along the spline; one that has fewer than two points is taken back.
void CP_finish_simple_spline(Session& session);
void CP_take_back_simple_spline(Session& session);

}  // namespace create_path
