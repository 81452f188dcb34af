// Setting a component in the stock of the paths that run through it, and lifting it out again.
#include <algorithm>

#include "host/geometry/update.h"
#include "host/part/assembly.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/connections.h"
#include "host/routing/placement.h"
#include "host/routing/runs.h"
#include "host/routing/tolerance.h"
#include "host/system/errors.h"
#include "routing/model/control_point.h"
#include "routing/model/corner.h"
#include "routing/model/port.h"
#include "routing/model/run.h"
#include "routing/model/segment.h"
#include "routing/model/stock.h"
#include "routing/placement/stock_seating.h"
#include "system/call_text.h"
#include "system/settings.h"

using host::position_of;
using host::Segment;
using KXS::Routing::GetAlignVectorInContext;
using KXS::Routing::GetPositionInContext;

namespace {

// How far the tangent of a path may stray from a port's axis for cut_path_at still to cut the path
// there.
constexpr double kAlignTolerance = 1e-4;

/// Where a path enters the component.
struct Entrance {
  // A control point of the work part on the path.
  Tag rcp = kNullTag;
  // Opposite to the port's align vector, which points out of the component. segments_inside uses
  // it to tell the inner side of the cut from the outer.
  Vec3 inwards;
};

// Ports of other kinds neither cut a path nor add to the reach of the component.
Tags fitting_ports_of(Tag part_occ) {
  Tags ports = ROUTE_find_port_occs(part_occ);
  std::erase_if(ports, [](Tag port) {
    return host::read_prototype<host::Port>(port).kind != host::PortKind::kFitting;
  });
  return ports;
}

/// The control point at `position`, cut into a path that runs there along `axis` if need be.
Tag cut_path_at(Tag part, const Vec3& position, const Vec3& axis) {
  // An existing control point is taken without a look at the direction of its paths. This also
  // means that seating a component again in the same place makes no second cut.
  if (const Tag rcp = host::find_rcp(part, position)) return rcp;
  const double tolerance = ROUTE_ask_length_tolerance(part);
  // The search around the position gives candidates; the closest point on the exact shape then
  // decides. The position is converted first, as the search works in stored coordinates.
  for (const Tag segment :
       om::objects_crossing<Segment>(part, host::to_position(position), tolerance)) {
    const CurvePoint foot = om::read<Segment>(segment).shape.closest_to(position);
    // The path must run through the port, run along its axis in either sense of travel that
    // are_parallel accepts, and pass the validation for subdividing. The first candidate that
    // meets all three is cut.
    if (coincide(foot.point, position, tolerance) &&
        are_parallel(foot.tangent, axis, kAlignTolerance) &&
        ROUTE_validate_subseg_segment(segment) == ErrorCode::kOk) {
      // The new control point is read as the start of the segment that subdivide answers.
      return ES_ROUTE_ask_segment_end_objs(host::subdivide(segment, foot.parameter)).start;
    }
  }
  // No path runs here. The port then gives no entrance, and the component can still be seated by
  // its others.
  return kNullTag;
}

/// What runs inside a component stays within twice the greatest distance between its ports.
double reach_of(const Tags& ports) {
  double greatest = 0.0;
  for (const Tag a : ports) {
    for (const Tag b : ports) {
      greatest = std::max(greatest, distance(GetPositionInContext(a), GetPositionInContext(b)));
    }
  }
  // Ports that lie 30, 40 and 50 apart give 100. With a single port the greatest distance is 0,
  // and so is the reach, so a segment that leads on to another point is too far.
  return 2.0 * greatest;
}

/// The segments that lead inwards from the entrances, up to another entrance.
Tags segments_inside(const std::vector<Entrance>& entrances, double reach) {
  TagSet inside;
  for (const Entrance& entrance : entrances) {
    // Walks from one entrance at a time with a stack of points still to visit, starting anew for
    // each entrance because both the direction and the reach are measured from it.
    for (Tags pending{entrance.rcp}; !pending.empty();) {
      const Tag rcp = pending.back();
      pending.pop_back();
      for (const Tag tag : ES_ROUTE_ask_rcp_segments(rcp)) {
        const Segment& segment = om::read<Segment>(tag);
        const Tag next = segment.ends.opposite(rcp);
        // The direction is tested just at the entrance itself. Further in, a path may turn as it
        // likes, for instance through an elbow. A segment square to the inward direction has a dot
        // product of 0 and counts as leading out.
        const bool leads_out =
            rcp == entrance.rcp && dot(segment.direction_from(rcp), entrance.inwards) <= 0.0;
        // Measured in a straight line from the entrance to the far end of the segment, not along
        // the path.
        const bool too_far = distance(position_of(next), position_of(entrance.rcp)) > reach;
        // The insertion comes last, so a segment that was turned down is not recorded. It fails
        // for a segment already taken, which ends the walk on closed paths. Segments that are the
        // interior of a component are passed over.
        if (leads_out || too_far || segment.interior_to || !inside.insert(tag).second) continue;
        // The segment up to another entrance belongs to the inside, but the walk does not go
        // beyond that point.
        if (std::ranges::count(entrances, next, &Entrance::rcp) == 0) pending.push_back(next);
      }
    }
  }
  return {inside.begin(), inside.end()};
}

// Marks the segments as belonging to no component; the segments themselves remain.
void release_interior(Tag part_occ) {
  host::set_interior(ROUTE_ask_part_interior_segs(part_occ), kNullTag);
}

// Straight, not bound to a curve, and accepted by the validation for subdividing: such segments
// can be joined without a loss of shape.
bool is_plain_line(const Segment& segment) {
  return segment.shape.line() && !segment.follow_curve &&
         ROUTE_validate_subseg_segment(segment.tag()) == ErrorCode::kOk;
}

/// Joins the two segments at `rcp` when it serves nothing but to divide one straight run of stock.
void heal_at(Tag rcp) {
  const Tags segments = om::referrers<Segment>(rcp);
  // Exactly two segments may use the point, and nothing else may refer to it. A corner or another
  // user therefore keeps the point alive, as does its being a smart object.
  if (segments.size() != 2 || om::referrers(rcp).size() != 2 || SO_is_so(rcp)) return;
  const Segment& kept = om::read<Segment>(segments[0]);
  const Segment& absorbed = om::read<Segment>(segments[1]);
  // Both sides must carry the same stocks and leave the point in opposite directions: (1, 0, 0)
  // and (-1, 0, 0) add up to zero, while a slight kink leaves a remainder.
  if (!is_plain_line(kept) || !is_plain_line(absorbed) || kept.stocks != absorbed.stocks ||
      !is_zero(kept.direction_from(rcp) + absorbed.direction_from(rcp), kZeroAngle)) {
    return;
  }

  // Read before anything changes; this is the end that the kept segment takes over.
  const Tag far_end = absorbed.ends.opposite(rcp);
  host::replace_end(kept.tag(), rcp, far_end);
  for (const Tag stock : kept.stocks) {
    // Each pair names a segment and whether its start is meant. What the stock had at the far end
    // of the absorbed segment passes to the same place on the kept one, whose ends are compared
    // after replace_end has put far_end there.
    host::pass_stock_end(stock, {absorbed.tag(), absorbed.ends.start == far_end},
                         {kept.tag(), kept.ends.start == far_end});
  }
  om::destroy(rcp);
  // Bends at both ends may have had the removed point as a neighbour, so their neighbours are
  // looked up again.
  for (const Tag end : {kept.ends.start, kept.ends.end}) host::find_neighbours_of_bend_at(end);
}

// A stock that was fitted anew has new ports; those at its far ends meet what they met before.
void reconnect_stocks_at(const std::vector<Entrance>& entrances) {
  for (const Entrance& entrance : entrances) {
    for (const Tag segment : om::referrers<Segment>(entrance.rcp)) {
      for (const Tag stock : om::read<Segment>(segment).stocks) {
        for (const Tag port : om::read<host::Stock>(stock).ports) {
          // A port that still has a connection is left alone, so just the ones without are matched
          // anew.
          if (KXS::Routing::GetPortConnection(port) != kNullTag) continue;
          // From the other side, as seating that component would have connected it.
          const Tag other = KXS::Routing::FindConnectablePort(port);
          if (other != kNullTag) KXS::Routing::ConnectPort(other);
        }
      }
    }
  }
}

// Neighbouring segments share an end, and the set keeps it once: three segments in a row give four
// points.
TagSet interior_rcps(Tag part_occ) {
  TagSet rcps;
  for (const Tag segment : ROUTE_ask_part_interior_segs(part_occ)) {
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
    rcps.insert({ends.start, ends.end});
  }
  return rcps;
}

/// As the work part knows it. Raises for a component that lies elsewhere.
Tag in_work_part(Tag component) {
  // An instance is accepted in place of its part occurrence.
  if (OCC_is_instance(component)) component = OCC_ask_part_occ_of_instance(component);
  const Tag part_occ = ASSY_get_occ_in_work_part(component);
  if (!OCC_is_part_occurrence(part_occ)) ERROR_raise(ErrorCode::kNotInAssembly);
  return part_occ;
}

}  // namespace

// Moves the component and connects its ports at the new place. It does not cut paths or mark an
// interior, which is the work of ROUTE_set_part_in_stock.
void ROUTE_reposition_part_occ(Tag part_occ, const Transform& transform) {
  ASSY_reposition_in_work_part(part_occ, transform);
  ROUTE_connect_part(part_occ);
}

// Cuts the paths at the component's fitting ports, marks what runs between the cuts as its
// interior, and then connects the ports. ROUTE_disconnect_part is the way back: it lifts the
// component out and joins the cut paths again.
void ROUTE_set_part_in_stock(Tag part_occ) {
  host::fault_point("ROUTE_set_part_in_stock");
  part_occ = in_work_part(part_occ);
  // Brings pending changes into the model before the port positions are read, since the cuts are
  // placed by them.
  UPDATE_do_update();

  const Tags ports = fitting_ports_of(part_occ);
  std::vector<Entrance> entrances;
  for (const Tag port : ports) {
    const Vec3 align = GetAlignVectorInContext(port);
    const Tag rcp = cut_path_at(CONTEXT_ask_work_part(), GetPositionInContext(port), align);
    // The align vector points outwards, so its negative leads into the component.
    if (rcp != kNullTag) entrances.push_back({rcp, -align});
  }
  // Must come before segments_inside, which passes over segments that have an owner. After an
  // earlier seating these would include the component's own, and the new interior would lack them.
  release_interior(part_occ);
  host::set_interior(segments_inside(entrances, reach_of(ports)), part_occ);
  // Lets the stocks follow the new interior first; the ports are connected after that, as a refit
  // can replace the ports of a stock.
  UPDATE_do_update();
  ROUTE_connect_part(part_occ);
  reconnect_stocks_at(entrances);
}

// Resolves the component itself, so callers may pass an instance. The interior marks stay, which
// is what sets this apart from ROUTE_lift_part_from_stock.
Tags host::unplug_from_stock(Tag part_occ) {
  part_occ = in_work_part(part_occ);
  for (const Tag port : ROUTE_find_port_occs(part_occ)) {
    om::destroy(KXS::Routing::GetPortConnection(port));
  }
  return ROUTE_ask_part_interior_segs(part_occ);
}

void ROUTE_lift_part_from_stock(Tag part_occ) {
  host::unplug_from_stock(part_occ);
  // The tag is resolved once more, because unplug_from_stock changed just its own copy.
  release_interior(in_work_part(part_occ));
  UPDATE_do_update();
}

void ROUTE_disconnect_part(Tag part_occ) {
  // Collected before the lifting, which clears the interior marks that these points are found by.
  const TagSet cuts = interior_rcps(in_work_part(part_occ));
  ROUTE_lift_part_from_stock(part_occ);
  // Comes after the lifting, because heal_at asks for a point with no users but its two segments
  // and for equal stocks on both sides. Points that do not qualify simply stay.
  std::ranges::for_each(cuts, heal_at);
  UPDATE_do_update();
}

void ROUTE_remove_parts(std::span<const Tag> parts) {
  host::record(host::call_text("ROUTE_remove_parts", Tags{parts.begin(), parts.end()}));
  Tags freed_stubs;
  for (Tag part : parts) {
    if (OCC_is_instance(part)) part = OCC_ask_part_occ_of_instance(part);
    // A component may already be gone, for example when the list names it twice.
    if (!om::is_alive(part)) continue;
    // Gathered while the component still exists, since afterwards there is nothing left to ask for
    // its referrers.
    std::ranges::copy(om::referrers<host::StubItem>(part), std::back_inserter(freed_stubs));
    ROUTE_disconnect_part(part);
    ASSY_remove_component(part);
  }
  // A stub whose part went stands for nothing now.
  for (const Tag stub : freed_stubs) {
    // Removing a component can take the stub along, so it is tested before the update is fired.
    if (om::is_alive(stub)) ROUTE_run_nav_update_node_reason().fire(stub);
  }
}

// Gives the component, its ports, the segments inside it and the ends of those segments, each
// once. The end points belong to it because the segments would otherwise be stretched instead of
// moved.
Tags ROUTE_get_drag_objects_for_part(Tag part_occ) {
  part_occ = in_work_part(part_occ);
  TagSet dragged = interior_rcps(part_occ);
  dragged.insert(part_occ);
  for (const Tags& more :
       {ROUTE_find_port_occs(part_occ), ROUTE_ask_part_interior_segs(part_occ)}) {
    dragged.insert(more.begin(), more.end());
  }
  return {dragged.begin(), dragged.end()};
}

void ROUTE_move_objects(const Tags& rcps, const Transform& motion) {
  // Each point is moved from its own current position, so a tag listed twice would be moved twice.
  for (const Tag rcp : rcps) host::move_rcp(rcp, motion.point(position_of(rcp)));
}

RemappedOccurrence ROUTE_remap_root_occ_to_work_occ(Tag occurrence) {
  const Tag remapped = ASSY_get_occ_in_work_part(occurrence);
  // An occurrence that the work part does not know, or that is the root itself, is answered
  // unchanged with false, so callers can tell whether a mapping took place.
  if (remapped == kNullTag || OCC_is_root_part_occ(remapped)) return {occurrence, false};
  return {remapped, true};
}
