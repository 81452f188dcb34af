// Picks of points, control points, ports and empty space, and the way to the other handlers.
#include "paths/create_path/picks.h"

#include "host/geometry/points.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/control_points.h"
#include "host/routing/corners.h"
#include "host/routing/ports.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "paths/create_path/axis_parallel.h"
#include "paths/create_path/points.h"
#include "paths/create_path/segments.h"
#include "paths/create_path/simple_page.h"

namespace create_path {
namespace {

// Both settings are needed, as use_interpart_extracts can stay set while its item is insensitive.
bool links_to_other_parts(const Settings& settings) {
  return settings.create_smart_rcps && settings.use_interpart_extracts;
}

Tags CP_pick_point(Session& session, Tag point) {
  if (CP_is_axis_parallel(session)) return CP_place_axis_parallel_rcps(session, point, {});
  // The longer way below is only for a smart point seen through an occurrence, with links allowed.
  // Any other point goes straight to CP_create_rcp_on_point.
  if (!OCC_is_occurrence(point) || !links_to_other_parts(session.settings) || !SO_is_so(point)) {
    return CP_continue_path_to_pick(session, CP_create_rcp_on_point(session, {point}));
  }
  Tag followed = OCC_ask_prototype_of_occ(point);
  // Inside the work part the prototype can be followed directly. A point of another part needs a
  // linked copy first, and its part occurrence becomes the start object for stock.
  if (!is_in_work_occurrence(point)) {
    followed = link_point(followed, OCC_ask_part_occurrence(point));
    CP_note_stock_start(session, OCC_ask_part_occurrence(point));
  }
  return CP_continue_path_to_pick(session, rcp_on_point(followed));
}

Tags CP_pick_rcp(Session& session, Tag rcp) {
  if (CP_is_axis_parallel(session)) return CP_place_axis_parallel_rcps(session, rcp, {});
  const bool links = OCC_is_occurrence(rcp) && !is_in_work_occurrence(rcp) &&
                     links_to_other_parts(session.settings);
  const PlacedRcp placed = links ? rcp_linked_to(rcp) : rcp_in_work_part(rcp);
  // Only a control point that was there before the pick is noted for stock; one just made for the
  // pick is not.
  if (placed.found) CP_note_stock_start(session, placed.rcp);
  return CP_continue_path_to_pick(session, placed);
}

PlacedRcp rcp_for_port(Session& session, Tag port) {
  Tag rcp = ES_ROUTE_ask_rcp_on_port(port);
  // With no control point on the port, the port itself is noted for stock, since CP_pick_port
  // notes only control points that it finds.
  if (!rcp) {
    CP_note_stock_start(session, port);
    return rcp_on_object(port, 0.0);
  }
  if (is_in_work_occurrence(rcp)) return rcp_in_work_part(rcp);
  // The control point may be the one in the port's own part file. It is then replaced by its
  // occurrence under the same part occurrence as the port, so that the link leads to the right
  // instance.
  if (const Tag part_occ = OCC_ask_part_occurrence(port);
      part_occ && PART_ask_part_of_object(rcp) == OCC_ask_prototype_of_occ(part_occ)) {
    rcp = OCC_establish_occurrence(part_occ, rcp);
  }
  return rcp_linked_to(rcp);
}

// A path leaves a port along its axis.
void go_on_along(Session& session, Tag port) {
  session.simple.mode = SimpleMode::kAxisParallel;
  session.simple.axis = Axis::kPort;
  session.simple.port = port;
  CP_simple_page_layout(session);
}

Tags CP_pick_port(Session& session, Tag port) {
  if (CP_is_axis_parallel(session)) return CP_place_axis_parallel_rcps(session, port, {});
  const PlacedRcp placed = rcp_for_port(session, port);
  if (placed.found) CP_note_stock_start(session, placed.rcp);
  Tags made = CP_continue_path_to_pick(session, placed);
  // The mode changes only after the path has reached the port, so it governs the next pick and not
  // this one. CP_handle_simple_pick clears the port before each pick, and this sets it again.
  go_on_along(session, port);
  return made;
}

// Each handler returns the control points whose associations may have to be released. An empty
// list, as after following a curve, leaves them untouched.
Tags dispatch(Session& session, const Pick& pick) {
  switch (pick.type) {
    case EntityType::kPoint:
      return CP_pick_point(session, pick.object);
    case EntityType::kLine:
    case EntityType::kArc:
    case EntityType::kSpline:
    case EntityType::kSegment:
      return CP_pick_curve(session, pick);
    case EntityType::kSolid:
      return CP_pick_solid(session, pick);
    case EntityType::kControlPoint:
      return CP_pick_rcp(session, pick.object);
    case EntityType::kPort:
      return CP_pick_port(session, pick.object);
    default:
      ERROR_raise(ErrorCode::kRouteInternal,
                  formatted("Can not handle object %u of type %d", pick.object, pick.type));
  }
}

// Once one control point of a pick is released, so are those after it.
void CP_release_rcp_associations(const Settings& settings, const Tags& rcps) {
  // With smart control points on, interpart extracts off and three control points of which the
  // second follows an extracted point, the first keeps its association and the other two lose
  // theirs. Those locked by a bend are passed over.
  bool releasing = !settings.create_smart_rcps;
  for (const Tag rcp : rcps) {
    if (!SO_is_so(rcp) || ROUTE_is_rcp_locked_by_bend(rcp)) continue;
    const bool follows_extract = POINT_is_extracted_point(ES_ROUTE_ask_rte_derive(rcp).object);
    if (follows_extract && !settings.use_interpart_extracts) releasing = true;
    if (releasing) SO_delete_parms(rcp);
  }
}

}  // namespace

void CP_handle_simple_pick(Session& session, const Pick& pick) {
  session.simple.port = kNullTag;
  mtChangeSensWithinItem(session.dialog, kAxis, static_cast<int>(Axis::kPort),
                         pick.type == EntityType::kPort);
  // Releasing has to wait until the path is built, because the handlers place control points by
  // means of those associations.
  CP_release_rcp_associations(session.settings, dispatch(session, pick));
}

void CP_create_rcp_at_screen_position(Session& session, const Vec3& position) {
  if (CP_is_axis_parallel(session)) {
    CP_place_axis_parallel_rcps(session, kNullTag, position);
  } else {
    CP_continue_path(session, rcp_at(position));
  }
}

Tags CP_continue_path_to_pick(Session& session, const PlacedRcp& placed) {
  CP_continue_path(session, placed);
  // A control point that existed before the pick is left out, so its associations survive the
  // release.
  return placed.rcp && !placed.found ? Tags{placed.rcp} : Tags{};
}

}  // namespace create_path
