// How Create Path makes control points: in the work part, through the journal, and merged with one
// that is there already when the application view asks for that.
//
// The user works in the displayed part, so positions are *shown* ones: in that part's coordinates.
#pragma once

#include "host/geometry/math.h"
#include "host/journal/control_points.h"

namespace create_path {

using VQOpen::Routing::PlacedRcp;

// Of a point, a control point or a port; and of a direction or a port.
Vec3 shown_position(Tag object);
Vec3 shown_direction(Tag object);
Vec3 in_work_part(const Vec3& shown);

// True for an object of the work part itself, whether or not it is shown through an occurrence.
bool is_in_work_occurrence(Tag object);

PlacedRcp rcp_at(const Vec3& shown);
PlacedRcp rcp_at_wcs_offset(Tag base_rcp, const Vec3& offset);
// These follow their object.
PlacedRcp rcp_on_object(Tag curve_or_port, double fraction);
PlacedRcp rcp_at_port(Tag port);
PlacedRcp rcp_on_point(Tag point);
PlacedRcp rcp_at_centre(Tag arc);
PlacedRcp rcp_linked_to(Tag rcp_of_other_part);

// A control point of the work part as it is; for one of another part, one at the same place.
PlacedRcp rcp_in_work_part(Tag rcp);
// The null tag when the work part has none there.
Tag find_rcp_at(const Vec3& shown);

// A copy in the work part that follows `point`, which belongs to the part of `part_occ`.
Tag link_point(Tag point, Tag part_occ);

void delete_without_update(Tag object);
// Unless a segment or a corner uses it.
void CP_delete_lone_rcp(Tag rcp);

}  // namespace create_path
