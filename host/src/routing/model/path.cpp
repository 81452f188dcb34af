// Ordering segments into chains, and the queries about path objects.
#include "routing/model/path.h"

#include <algorithm>
#include <cstdint>

#include "host/system/tag_table.h"
#include "routing/model/control_point.h"
#include "routing/model/corner.h"
#include "routing/model/segment.h"

using KXS::Routing::PathDef;

namespace host {

Tags create_polyline(Tag part, std::span<const Vec3> points, double bend_radius) {
  Tags segments;
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Looking the control point up by position makes consecutive lines share it, and that sharing
    // is what connects them.
    const Tag start = find_or_create_rcp(part, points[i - 1]);
    const Tag line = create_line_segment(part, start, find_or_create_rcp(part, points[i]));
    // The first line has nothing before it to turn from, and points in a straight line give a
    // plain joint without a bend.
    const bool turns =
        i > 1 && !are_parallel(points[i - 1] - points[i - 2], points[i] - points[i - 1]);
    if (turns && bend_radius > 0.0) {
      // The bend is made after the line that leaves it, as create_bend needs both legs, but its
      // arc is listed before that line. Three points with a turn thus give line, arc, line, in the
      // order of travel.
      segments.push_back(om::read<Corner>(create_bend(start, bend_radius)).segment);
    }
    segments.push_back(line);
  }
  return segments;
}

namespace {

// The segments that end at a control point: a chain goes on through it only where there are two.
struct Meeting {
  Tag first = kNullTag;
  // The later segments overwrite each other here, so the pair can be trusted only when `count` is
  // exactly 2.
  Tag second = kNullTag;
  std::uint32_t count = 0;
};

}  // namespace

// Each distinct segment ends up in exactly one chain. A chain stops at a free end, at a control
// point where three or more segments meet, and where `may_join` refuses; without `may_join` any
// two may join.
std::vector<PathDef> split_into_chains(std::span<const Tag> segments,
                                       const std::function<bool(Tag, Tag)>& may_join) {
  if (segments.size() == 1) {  // as a stock of one segment is, and so asked after often
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segments.front());
    return {PathDef{{segments.front()}, {ends.start, ends.end}}};
  }
  // Flat tables by tag, so that ordering a long stock makes no heap node for each segment: the
  // place of each segment in `ends` and `unused`, and of each control point in `meetings`.
  TagTable place_of_segment;
  std::vector<SegmentEnds> ends;
  std::vector<bool> unused;
  TagTable place_of_rcp;
  std::vector<Meeting> meetings;
  place_of_segment.reserve(segments.size());
  ends.reserve(segments.size());
  place_of_rcp.reserve(segments.size() + 1);
  meetings.reserve(segments.size() + 1);
  for (const Tag segment : segments) {
    // A segment listed twice is skipped here. Counting its ends again would make them look like
    // meetings of more segments than there are.
    if (!place_of_segment.insert(segment, static_cast<std::uint32_t>(ends.size()))) continue;
    const SegmentEnds segment_ends = ES_ROUTE_ask_segment_end_objs(segment);
    ends.push_back(segment_ends);
    unused.push_back(true);
    for (const Tag rcp : {segment_ends.start, segment_ends.end}) {
      std::uint32_t at = place_of_rcp.find(rcp);
      if (at == TagTable::kAbsent) {
        at = static_cast<std::uint32_t>(meetings.size());
        place_of_rcp.insert(rcp, at);
        meetings.emplace_back();
      }
      Meeting& meeting = meetings[at];
      (meeting.count == 0 ? meeting.first : meeting.second) = segment;
      ++meeting.count;
    }
  }
  const auto take_unused = [&](Tag segment) {
    const std::uint32_t at = place_of_segment.find(segment);
    if (at == TagTable::kAbsent || !unused[at]) return false;
    unused[at] = false;
    return true;
  };

  // Grows the chain at its back only. At a meeting of two, the next segment is the one that is not
  // the last; in a closed loop that is at length one already used, which ends the walk.
  const auto extend = [&](PathDef& chain) {
    for (;;) {
      const Tag last = chain.segments.back();
      const std::uint32_t at = place_of_rcp.find(chain.rcps.back());
      if (at == TagTable::kAbsent || meetings[at].count != 2) return;
      const Meeting& meeting = meetings[at];
      const Tag next = meeting.first == last ? meeting.second : meeting.first;
      // `may_join` is asked before the segment is taken, so a refused segment stays unused and can
      // start a chain of its own.
      if ((may_join && !may_join(last, next)) || !take_unused(next)) return;
      chain.segments.push_back(next);
      chain.rcps.push_back(ends[place_of_segment.find(next)].opposite(chain.rcps.back()));
    }
  };

  std::vector<PathDef> chains;
  for (const Tag seed : segments) {
    if (!take_unused(seed)) continue;
    const SegmentEnds& seed_ends = ends[place_of_segment.find(seed)];
    PathDef& chain = chains.emplace_back(PathDef{{seed}, {seed_ends.start, seed_ends.end}});
    extend(chain);
    // Reversing lets the same function grow the front, and the second reversal restores the seed's
    // direction. Take A from r1 to r2, B from r2 to r3 and Z from r0 to r1, with A as seed: first
    // comes A, B; reversed, B, A gains Z; reversed again, the chain is Z, A, B from r0 to r3.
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

// `rcps[index]` is where the chain enters the segment, so the segment is reversed when its own
// start is the other end. An index out of range throws, through at().
bool PathDef::IsSegmentReversed(std::size_t index) const {
  return ES_ROUTE_ask_segment_end_objs(segments.at(index)).start != rcps.at(index);
}

std::optional<PathDef> PathFinder::BuildSinglePath(std::span<const Tag> segments) {
  if (!std::ranges::all_of(segments, IsSegment)) return std::nullopt;
  std::vector<PathDef> chains = host::split_into_chains(segments);
  // Segments that branch or fall apart give several chains, and an empty list gives none; neither
  // is a single path.
  if (chains.size() != 1) return std::nullopt;
  return std::move(chains.front());
}

}  // namespace KXS::Routing

using host::Path;

Tags ES_ROUTE_ask_segment_paths(Tag segment) { return host::users_of<Path>(segment); }

Tags ES_ROUTE_ask_path_segments(Tag path) {
  Tags ordered;
  // The order in which the path stores its segments is not relied on. If they do not form one
  // chain, the chains follow one another in the list.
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
// Children are found from their own side, as the paths that use this one, so clearing a child's
// master is what detaches it.
Tags ES_ROUTE_ask_master_slave_paths(Tag master) { return host::users_of<Path>(master); }
Tag ES_ROUTE_ask_slave_master_path(Tag slave) { return host::read_prototype<Path>(slave).master; }
