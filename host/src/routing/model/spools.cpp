// Spools: the members of a run grouped by what joins them, parted at the delimiting ports.
#include "routing/model/spools.h"

#include <unordered_map>

#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/control_points.h"
#include "host/routing/ports.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/tolerance.h"
#include "routing/model/control_point.h"

namespace host {
namespace {

class Groups {
 public:
  Tag leader_of(Tag object) {
    while (next(object) != object) {
      const Tag two_up = next(next(object));
      next(object) = two_up;
      object = two_up;
    }
    return object;
  }
  void join(Tag first, Tag second) {
    const Tag leader = leader_of(first);
    next(leader_of(second)) = leader;
  }

 private:
  Tag& next(Tag object) { return towards_leader_.try_emplace(object, object).first->second; }
  std::unordered_map<Tag, Tag> towards_leader_;
};

bool is_delimiter(Tag port) {
  const auto value = ROUTE_FindCharxByTitle(port, charx_title::kSpoolDelimiter);
  return value && value->GetInteger() == 1;
}

void join_through_ports(Tag component, Groups& groups) {
  for (const Tag port : ROUTE_find_port_occs(component)) {
    if (is_delimiter(port)) continue;
    groups.join(component, port);
    const Vec3 position = OCC_transform_point(port, read_prototype<RoutePosition>(port).position);
    for (const Tag rcp : om::objects_near<ControlPoint>(
             om::read(component).part(), to_position(position), ROUTE_ask_length_tolerance())) {
      groups.join(port, rcp);
    }
    if (const Tag mate = ROUTE_ask_port_connected_port(port)) groups.join(port, mate);
  }
}

}  // namespace

std::vector<Tags> find_spools(Tag run) {
  const Tags members = ROUTE_run_ask_member_items(run);
  Groups groups;
  TagSet inside_fittings;  // these belong to their fitting, whatever lies at their ends
  for (const Tag member : members) {
    if (!OCC_is_part_occurrence(member)) continue;
    join_through_ports(member, groups);
    for (const Tag segment : ROUTE_ask_part_interior_segs(member)) {
      groups.join(member, segment);
      inside_fittings.insert(segment);
    }
  }
  for (const Tag member : members) {
    if (!KXS::Routing::IsSegment(member) || inside_fittings.contains(member)) continue;
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(member);
    groups.join(member, ends.start);
    groups.join(member, ends.end);
  }

  std::vector<Tags> spools;
  std::unordered_map<Tag, std::size_t> spool_by_leader;
  for (const Tag member : members) {
    const auto [spool, is_new] =
        spool_by_leader.try_emplace(groups.leader_of(member), spools.size());
    if (is_new) spools.emplace_back();
    spools[spool->second].push_back(member);
  }
  return spools;
}

}  // namespace host
