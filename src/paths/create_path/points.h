// Point objects as Create Path takes them: from a pick, the point toolbar or the point constructor.
#pragma once

#include "paths/create_path/control_points.h"
#include "paths/create_path/session.h"

namespace create_path {

struct GivenPoint {
  Tag tag = kNullTag;
  // It was made for this pick, by a tool or by the command, and may be deleted once it has served.
  // The user's own points never are.
  bool is_temporary = false;
};

// The point, or control point, that `tool` has just handed over.
GivenPoint point_from(const PointTool& tool, Tag made);
// A point of another part is replaced by a copy, which follows it when it is a smart point.
GivenPoint CP_bring_into_work_part(const GivenPoint& point);
// A temporary point that follows nothing; deletes `point` at the next update if that was one too.
GivenPoint CP_replace_by_plain_point(const GivenPoint& point, const Vec3& position);

// The port that a point is defined on, also through a copy from another part; or the null tag.
Tag CP_ask_port_of_point(Tag point);

// On a segment of the work part this cuts the segment and continues the path there. The answer is
// null when the segment may not be cut.
PlacedRcp CP_create_rcp_on_point(Session& session, const GivenPoint& point);

}  // namespace create_path
