// Detaching a part for a move, and having the routing follow it.
#include "parts/move/detach.h"

#include <algorithm>

#include "host/geometry/smart_objects.h"
#include "host/journal/displayable_object.h"
#include "host/journal/route_manager.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/attached_routing.h"
#include "host/routing/connections.h"
#include "host/routing/mates.h"
#include "host/routing/placement.h"
#include "host/routing/ports.h"
#include "host/routing/segments.h"
#include "host/routing/solver.h"
#include "host/routing/wires.h"
#include "lumvar/move_along_curve.h"

namespace {

using namespace KXS::Routing;

// Cuts a part loose from what holds it, so that it can be moved, and carries its routing along
// afterwards. detach_part removes mates, connections and constraints in turn, and then frees the
// ports one by one; whether the part sits in a flexible assembly decides if constraints are
// deleted or only groundings and engagements are lifted. move_interior_segments applies the part's
// own displacement to the segments inside it, while move_along_curve first frees a fixed-length
// spline from the part's ports.
void delete_mates(Tag instance) {
  for (const Tag dependent : OCC_ask_mc_instances_backward(instance)) {
    if (const Tag mate = OCC_ask_mc_of_instance(dependent)) ROUTE_port_mate_delete_mc(mate);
  }
}

// A part that brings routing of its own keeps the constraints that only hold that routing to it.
Tags constraints_to_delete(Tag part_occ, ComponentKind kind) {
  Tags constraints = GetReferencingConstraints(part_occ);
  if (kind != ComponentKind::kWithBuiltInPath && kind != ComponentKind::kWithStockOffsetPorts) {
    return constraints;
  }
  const Tags drag_objects = ROUTE_get_drag_objects_for_part(part_occ);
  const TagSet dragged{drag_objects.begin(), drag_objects.end()};
  // A constraint stays only if all its objects are dragged along with the part. One between two
  // dragged objects stays, while one between a dragged object and something outside goes.
  std::erase_if(constraints, [&](Tag constraint) {
    return std::ranges::all_of(VQPOS_constraint_ask_objects(constraint),
                               [&](Tag object) { return dragged.contains(object); });
  });
  return constraints;
}

void release_port(Tag port, bool in_flexible_assembly) {
  const auto update = journaled<VQOpen::Update>();
  // In a flexible assembly the constraints of a fixture port are left in place.
  if (!in_flexible_assembly && IsFixturePort(port)) {
    update.AddToDeleteList(GetReferencingConstraints(port));
  }

  const Tag connection = GetPortConnection(port);
  // A connection that belongs to another part is not deleted from here, and the engagement of its
  // port is not touched either.
  if (connection == kNullTag || PART_ask_part_of_object(connection) != CONTEXT_ask_work_part()) {
    return;
  }
  // The engagement is unlocked while the connection still exists, because the port at the other
  // end is found through it.
  if (const Tag other = FindConnectedPort(port);
      in_flexible_assembly && ROUTE_zrk3_is_port_engaged(port, other)) {
    ROUTE_zrk3_unlock_port_engagement(port, other);
  }
  update.AddToDeleteList(connection);
}

// Otherwise the spline would follow the part that is to slide along it.
void free_spline_from_ports(Tag segment, Tag part_occ) {
  const Tags defining =
      SO_ask_parents_of_kind(GetFollowCurve(segment), SmartKind::kFixedLengthSpline);
  // Only those defining splines lose their parameters that depend, at whatever depth, on one of
  // the part's ports. SO_is_so is asked anew for each port, since an earlier one may already have
  // changed the spline.
  for (const Tag port : ROUTE_ask_object_ports(part_occ)) {
    const Tags children = SO_ask_children(port, kAllLevels);
    const TagSet on_port{children.begin(), children.end()};
    for (const Tag object : defining) {
      if (on_port.contains(object) && SO_is_so(object)) SO_delete_parms(object);
    }
  }
}

}  // namespace

// A built-in path takes precedence: a part that has both kinds is reported as kWithBuiltInPath.
ComponentKind component_kind_of(Tag part_occ) {
  if (!BuiltInPathUpdater::GetUpdatersOfComponent(part_occ).empty()) {
    return ComponentKind::kWithBuiltInPath;
  }
  return StockOffsetPortManager::FindComponentSopPortManagers(part_occ).empty()
             ? ComponentKind::kPlain
             : ComponentKind::kWithStockOffsetPorts;
}

// A path of more than one instance means that the part lies inside another component.
bool is_nested(Tag part_occ) { return OCC_build_ipath_of_part_occ(part_occ).size() > 1; }

void detach_part(Tag instance, Tag part_occ, ComponentKind kind, bool in_flexible_assembly) {
  delete_mates(instance);
  journaled<VQOpen::Routing::RouteManager>().DisconnectPart(CONTEXT_ask_work_part(), part_occ);

  if (!in_flexible_assembly) {
    // Needs the kind, because parts with routing of their own keep some of their constraints. In a
    // flexible assembly the part is only ungrounded.
    journaled<VQOpen::Update>().AddToDeleteList(constraints_to_delete(part_occ, kind));
  } else if (ROUTE_zrk3_is_object_grounded(part_occ)) {
    ROUTE_zrk3_unground_object(part_occ);
  }
  for (const Tag port : ROUTE_find_port_occs(part_occ)) release_port(port, in_flexible_assembly);
  journaled<VQOpen::DisplayableObject>().RedisplayObject(part_occ);
}

void move_interior_segments(Tag part_occ, const Transform& before, const Transform& after) {
  // With the solver active for the work part, nothing is moved here.
  if (ROUTE_is_zrk3_active(CONTEXT_ask_work_part())) return;
  // Neighbouring segments share an end, and the set keeps each end once so that it is not moved
  // twice. Three segments in a row give four ends, not six.
  TagSet ends;
  for (const Tag segment : ROUTE_ask_part_interior_segs(part_occ)) {
    const auto [start, end] = ES_ROUTE_ask_segment_end_objs(segment);
    ends.insert({start, end});
  }
  // Ends that are smart objects, or that lie in a part whose solver is active, are left out of the
  // move.
  std::erase_if(ends, [](Tag end) {
    return SO_is_so(end) || ROUTE_is_zrk3_active(PART_ask_part_of_object(end));
  });
  // The product is the displacement from the old place to the new one: a part shifted from x = 2
  // to x = 5 moves the ends by 3.
  ROUTE_move_objects({ends.begin(), ends.end()}, after * before.inverse());
}

// Freeing the spline changes the model before the user has agreed to the move, so a hidden mark is
// set first. Any response but OK goes back to it; OK deletes the mark and keeps the freed spline.
// Other curves are not changed beforehand and need no mark.
Response move_along_curve(Tag part_occ, Tag port, Tag curve) {
  MarkId mark = kNoMark;
  if (IsSegment(curve) && ES_ROUTE_is_segment_fixed_length(curve)) {
    mark = UNDO_KX_set_mark(MarkVisibility::kHidden, "Move Part Along Curve");
    free_spline_from_ports(curve, part_occ);
  }

  const Response response{UI_ROUTE_move_part_along_curve(part_occ, port, curve)};
  if (mark == kNoMark) return response;
  if (response == Response::kOk) {
    UNDO_KX_delete_mark(mark);
  } else {
    UNDO_KX_undo_to_mark_no_status(mark);
  }
  return response;
}

void remove_wire_stock(Tag part_occ) {
  // The list starts as the part's wires and is overwritten in place with the stock device of each,
  // which is what gets removed.
  Tags devices = ELEC_ask_component_wires(part_occ);
  std::ranges::transform(devices, devices.begin(), ELEC_get_wire_stock_device);
  Electrical::ELEC_remove_stock(devices);
}
