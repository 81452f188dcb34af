// Ordering segments into chains, and the queries about path objects.
#include "routing/model/path.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "routing/model/control_point.h"
#include "routing/model/corner.h"
#include "routing/model/segment.h"

using KXS::Routing::PathDef;

namespace host {

Tags create_polyline(Tag part, std::span<const Vec3> points, double bend_radius) {
  Tags segments;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Tag start = find_or_create_rcp(part, points[i - 1]);
    const Tag line = create_line_segment(part, start, find_or_create_rcp(part, points[i]));
    const bool turns =
        i > 1 && !are_parallel(points[i - 1] - points[i - 2], points[i] - points[i - 1]);
    if (turns && bend_radius > 0.0) {
      segments.push_back(om::read<Corner>(create_bend(start, bend_radius)).segment);
    }
    segments.push_back(line);
  }
  return segments;
}

std::vector<PathDef> split_into_chains(std::span<const Tag> segments,
                                       const std::function<bool(Tag, Tag)>& may_join) {
  if (segments.size() == 1) {  // as a stock of one segment is, and so asked after often
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segments.front());
    return {PathDef{{segments.front()}, {ends.start, ends.end}}};
  }
  std::unordered_set<Tag> unused;
  std::unordered_map<Tag, Tags> meeting_at;
  for (const Tag segment : segments) {
    if (!unused.insert(segment).second) continue;
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
    for (const Tag rcp : {ends.start, ends.end}) meeting_at[rcp].push_back(segment);
  }

  const auto extend = [&](PathDef& chain) {
    for (;;) {
      const Tag last = chain.segments.back();
      const Tags& meeting = meeting_at[chain.rcps.back()];
      if (meeting.size() != 2) return;
      const Tag next = meeting[0] == last ? meeting[1] : meeting[0];
      if ((may_join && !may_join(last, next)) || unused.erase(next) == 0) return;
      chain.segments.push_back(next);
      chain.rcps.push_back(ES_ROUTE_ask_segment_end_objs(next).opposite(chain.rcps.back()));
    }
  };

  std::vector<PathDef> chains;
  for (const Tag seed : segments) {
    if (unused.erase(seed) == 0) continue;
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(seed);
    PathDef& chain = chains.emplace_back(PathDef{{seed}, {ends.start, ends.end}});
    extend(chain);
    chain.Reverse();
    extend(chain);
    chain.Reverse();
  }
  return chains;
}

}  // namespace host

namespace KXS::Routing {

void PathDef::Reverse() {
  std::ranges::reverse(segments);
  std::ranges::reverse(rcps);
}

bool PathDef::IsSegmentReversed(std::size_t index) const {
  return ES_ROUTE_ask_segment_end_objs(segments.at(index)).start != rcps.at(index);
}

std::optional<PathDef> PathFinder::BuildSinglePath(std::span<const Tag> segments) {
  if (!std::ranges::all_of(segments, IsSegment)) return std::nullopt;
  std::vector<PathDef> chains = host::split_into_chains(segments);
  if (chains.size() != 1) return std::nullopt;
  return std::move(chains.front());
}

}  // namespace KXS::Routing

using host::Path;

Tags ES_ROUTE_ask_segment_paths(Tag segment) { return host::users_of<Path>(segment); }

Tags ES_ROUTE_ask_path_segments(Tag path) {
  Tags ordered;
  for (const PathDef& chain : host::split_into_chains(host::read_prototype<Path>(path).segments)) {
    ordered.insert(ordered.end(), chain.segments.begin(), chain.segments.end());
  }
  return ordered;
}

bool ES_ROUTE_ask_path_is_master(Tag path) {
  return !ES_ROUTE_ask_master_slave_paths(path).empty();
}
bool ES_ROUTE_ask_path_is_slave(Tag path) {
  return ES_ROUTE_ask_slave_master_path(path) != kNullTag;
}
Tags ES_ROUTE_ask_master_slave_paths(Tag master) { return host::users_of<Path>(master); }
Tag ES_ROUTE_ask_slave_master_path(Tag slave) { return host::read_prototype<Path>(slave).master; }
