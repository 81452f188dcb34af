// Spools: the members of a run grouped by what joins them, parted at the delimiting ports.
#include "routing/model/spools.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/control_points.h"
#include "host/routing/ports.h"
#include "host/routing/runs.h"
#include "host/routing/segments.h"
#include "host/routing/tolerance.h"
#include "host/system/tag_table.h"
#include "routing/model/control_point.h"

namespace host {
namespace {

// Who goes with whom, as a forest whose roots lead their groups, kept in flat tables so that a
// run of many thousands of members makes no heap node for each. Most of the objects that the
// members join lie among the members' own tags, since a model makes them together: each of those
// has its place at its tag's distance from the lowest member, read in the order of tags, and the
// few others have places after them, found through a table.
class Groups {
 public:
  explicit Groups(std::span<const Tag> members) {
    if (!members.empty()) {
      const auto [lowest, highest] = std::ranges::minmax(members);
      const std::size_t spread = std::size_t{highest} - lowest + 1;
      if (spread <= kObjectsPerMember * members.size()) {
        first_near_ = lowest;
        near_count_ = spread;
      }
    }
    towards_leader_.reserve(near_count_ + members.size());
    towards_leader_.assign(near_count_, kUnmet);
  }

  // The place of the object's leader, the same for all of a group.
  std::uint32_t group_of(Tag object) { return leader_at(place_of(object)); }
  // How many places there are: each group is below that.
  std::size_t size() const { return towards_leader_.size(); }
  void join(Tag first, Tag second) {
    const std::uint32_t leader = leader_at(place_of(first));
    towards_leader_[leader_at(place_of(second))] = leader;
  }

 private:
  static constexpr std::uint32_t kUnmet = TagTable::kAbsent;
  // A member's control points, ports and mates, about.
  static constexpr std::size_t kObjectsPerMember = 3;

  std::uint32_t leader_at(std::uint32_t at) {
    while (towards_leader_[at] != at) {
      const std::uint32_t two_up = towards_leader_[towards_leader_[at]];
      towards_leader_[at] = two_up;
      at = two_up;
    }
    return at;
  }
  // An object met for the first time leads a group of its own.
  std::uint32_t place_of(Tag object) {
    if (object >= first_near_ && object - first_near_ < near_count_) {
      const auto at = static_cast<std::uint32_t>(object - first_near_);
      if (towards_leader_[at] == kUnmet) towards_leader_[at] = at;
      return at;
    }
    const auto next = static_cast<std::uint32_t>(towards_leader_.size());
    if (!far_.insert(object, next)) return far_.find(object);
    towards_leader_.push_back(next);
    return next;
  }

  Tag first_near_ = kNullTag;
  std::size_t near_count_ = 0;
  TagTable far_;  // the place of each object outside the members' tags
  // The next place on the way to the group's leader; kUnmet for a tag not met yet.
  std::vector<std::uint32_t> towards_leader_;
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
  Groups groups{members};
  TagTable inside_fittings;  // these belong to their fitting, whatever lies at their ends
  Tags segments;
  for (const Tag member : members) {
    if (OCC_is_part_occurrence(member)) {
      join_through_ports(member, groups);
      for (const Tag segment : ROUTE_ask_part_interior_segs(member)) {
        groups.join(member, segment);
        inside_fittings.insert(segment, 0);
      }
    }
    if (KXS::Routing::IsSegment(member)) segments.push_back(member);
  }
  for (const Tag segment : segments) {
    if (inside_fittings.contains(segment)) continue;
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
    groups.join(segment, ends.start);
    groups.join(segment, ends.end);
  }

  std::vector<Tags> spools;
  constexpr auto kNoSpool = TagTable::kAbsent;
  std::vector<std::uint32_t> spool_of_group;
  for (const Tag member : members) {
    const std::uint32_t group = groups.group_of(member);
    if (group >= spool_of_group.size()) spool_of_group.resize(groups.size(), kNoSpool);
    std::uint32_t& spool = spool_of_group[group];
    if (spool == kNoSpool) {
      spool = static_cast<std::uint32_t>(spools.size());
      spools.emplace_back();
    }
    spools[spool].push_back(member);
  }
  return spools;
}

}  // namespace host
