// Which members of a run meet the rest of the run at their ends, for the diagnostics of
// assembled runs.
#include <algorithm>

#include "host/part/occurrences.h"
#include "host/routing/control_points.h"
#include "host/routing/ports.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"

namespace {

// Gathers from all three lists, as a component can be an end of the run as well as a member.
// Segments, ports and stubs are left out.
Tags components_of(Tag run) {
  Tags components;
  for (const Tags& items : {ROUTE_run_ask_from_items(run), ROUTE_run_ask_member_items(run),
                            ROUTE_run_ask_to_items(run)}) {
    std::ranges::copy_if(items, std::back_inserter(components), OCC_is_part_occurrence);
  }
  return components;
}

// The control points on the ports of the run's components and on its port items.
TagSet port_rcps_of(Tag run) {
  TagSet rcps;
  const auto add = [&rcps](Tag port) {
    // A port without a control point adds nothing, so the set never holds a null tag that a
    // missing end could match.
    if (const Tag rcp = ROUTE_ask_rcp_at_term_port(port)) rcps.insert(rcp);
  };
  for (const Tag component : components_of(run)) {
    for (const Tag port : ROUTE_find_port_occs(component)) add(port);
  }
  for (const Tags& items : {ROUTE_run_ask_from_items(run), ROUTE_run_ask_to_items(run)}) {
    for (const Tag item : items) {
      if (KXS::Routing::IsPort(item)) add(item);
    }
  }
  return rcps;
}

// Segments outside the run do not count, even when they share the control point. Pass a null
// segment to accept any segment of the run.
bool has_other_segment_at(Tag rcp, Tag segment, const TagSet& run_segments) {
  return std::ranges::any_of(ES_ROUTE_ask_rcp_segments(rcp), [&](Tag other) {
    return other != segment && run_segments.contains(other);
  });
}

bool is_segment_connected(Tag segment, const TagSet& run_segments, const TagSet& port_rcps) {
  const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
  // Both ends have to meet something: a port of the run, or another of its segments. A segment
  // with one loose end is not connected.
  return std::ranges::all_of(Tags{ends.start, ends.end}, [&](Tag rcp) {
    return port_rcps.contains(rcp) || has_other_segment_at(rcp, segment, run_segments);
  });
}

bool is_component_connected(Tag component, const TagSet& run_segments) {
  // Every port needs a control point with a segment of the run on it, so two components that meet
  // without a segment do not count. A component without ports passes, since all_of holds for an
  // empty list.
  return std::ranges::all_of(ROUTE_find_port_occs(component), [&](Tag port) {
    const Tag rcp = ROUTE_ask_rcp_at_term_port(port);
    return rcp && has_other_segment_at(rcp, kNullTag, run_segments);
  });
}

}  // namespace

bool KXS::Routing::HasConnectedMemberAttribute(Tag run, Tag member) {
  const Tags segments = ROUTE_ask_run_segments(run);
  const TagSet run_segments{segments.begin(), segments.end()};
  // The ports' control points are gathered only for a segment, as the component test does not use
  // them. A member that is neither segment nor component answers false.
  if (KXS::Routing::IsSegment(member)) {
    return is_segment_connected(member, run_segments, port_rcps_of(run));
  }
  return OCC_is_part_occurrence(member) && is_component_connected(member, run_segments);
}
