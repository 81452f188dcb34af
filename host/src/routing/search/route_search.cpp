// Finding paths, branches and routings, and putting a path's objects in order.
#include <algorithm>

#include "host/geometry/curves.h"
#include "host/geometry/view.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/route_objects.h"
#include "host/routing/segments.h"
#include "routing/search/route_graph.h"
#include "routing/search/vertex_set.h"

namespace {

using host::RouteGraph;
using KXS::Routing::IsSegment;

constexpr std::size_t kMostPaths = 16;

// All that can be reached from `origins` through passable vertices, the nearest first.
template <class Passable>
Tags flood(RouteGraph& graph, const Tags& origins, const Passable& is_passable) {
  Tags reached = origins;
  host::VertexSet seen{origins.begin(), origins.end()};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const Tag next : graph.neighbours(reached[i])) {
      if (is_passable(next) && seen.insert(next)) reached.push_back(next);
    }
  }
  return reached;
}

// A segment brings its control points along, and the fitting that it runs through.
TagSet objects_of(RouteGraph& graph, const Tags& vertices, RouteKinds kinds) {
  Tags objects;
  const auto add = [&](Tag object) {
    if (object && has_any(kinds, graph.route_kind(object))) objects.push_back(object);
  };
  // Nothing but its control points joins a segment.
  const bool wants_points = has_any(kinds, RouteKinds::kControlPoints);
  for (const Tag vertex : vertices) {
    add(vertex);
    add(graph.fitting_of(vertex));
    if (wants_points && graph.is_segment(vertex)) {
      std::ranges::for_each(graph.neighbours(vertex), add);
    }
  }
  // A set is made at once from what is sorted.
  std::ranges::sort(objects);
  const auto repeated = std::ranges::unique(objects);
  objects.erase(repeated.begin(), repeated.end());
  return {objects.begin(), objects.end()};
}

std::vector<Tags> find_paths(RouteGraph& graph, const Tags& starts, const Tags& ends) {
  std::vector<Tags> paths = host::shortest_paths(graph, starts, ends, kMostPaths);
  for (Tags& path : paths) {
    path.insert(path.end(), starts.begin(), starts.end());
    path.insert(path.end(), ends.begin(), ends.end());
  }
  return paths;
}

Curve as_displayed(Tag segment) {
  return EVC_initialize(segment).transformed(CONTEXT_ask_work_transform());
}

double distance_in_view(Tag segment, const Vec3& view_position) {
  const Vec3 nearest = VIEW_ask_curve_pick(as_displayed(segment), view_position).point;
  const Vec3 offset = MAP_model_to_view(nearest) - view_position;
  return std::hypot(offset.x, offset.y);
}

std::vector<Tags> find_branches(RouteGraph& graph, Tags picked, const RouteSearch& search) {
  std::erase_if(picked, std::not_fn(IsSegment));
  if (picked.empty()) return {};
  const Tag root = std::ranges::min(
      picked, {}, [&](Tag segment) { return distance_in_view(segment, search.view_position); });

  const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(root);
  const bool at_start =
      VIEW_ask_nearer_curve_end(as_displayed(root), search.view_position).index == 0;
  Tags sides{at_start ? ends.start : ends.end};
  if (search.confirm_branch) sides.push_back(ends.opposite(sides.front()));

  std::vector<Tags> branches;
  for (const Tag side : sides) {
    branches.push_back(flood(graph, {side}, [root](Tag vertex) { return vertex != root; }));
    branches.back().push_back(root);
  }
  return branches;
}

std::vector<Tags> find_vertices(RouteGraph& graph, const RouteSearch& search) {
  const Tags starts = graph.vertices_of(search.start);
  switch (search.method) {
    case RouteMethod::kPath:
      return find_paths(graph, starts, graph.vertices_of(search.end));
    case RouteMethod::kBranch:
      return find_branches(graph, starts, search);
    case RouteMethod::kRouting:
      return {flood(graph, starts, [](Tag) { return true; })};
    case RouteMethod::kStandard:
      break;
  }
  return {starts};
}

// What a way from `first` through passable vertices reaches, the nearest first; none when it
// meets none of `ends`, which need not be passable themselves.
template <class Passable>
Tags reached_on_way_to(RouteGraph& graph, Tag first, const Tags& ends,
                       const Passable& is_passable) {
  const host::VertexSet is_end{ends.begin(), ends.end()};
  bool meets_end = is_end.contains(first);
  Tags reached{first};
  host::VertexSet seen{first};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const Tag next : graph.neighbours(reached[i])) {
      meets_end = meets_end || is_end.contains(next);
      if (is_passable(next) && seen.insert(next)) reached.push_back(next);
    }
  }
  return meets_end ? reached : Tags{};
}

}  // namespace

std::vector<TagSet> ROUTE_find_route_objects(const RouteSearch& search) {
  RouteGraph graph;
  std::vector<TagSet> candidates;
  for (const Tags& vertices : find_vertices(graph, search)) {
    candidates.push_back(objects_of(graph, vertices, search.kinds));
  }
  return candidates;
}

void ROUTE_filter_path_lists(std::vector<TagSet>& candidates) {
  std::vector<TagSet> kept;
  for (TagSet& candidate : candidates) {
    if (!candidate.empty() && std::ranges::find(kept, candidate) == kept.end()) {
      kept.push_back(std::move(candidate));
    }
  }
  candidates = std::move(kept);
}

Tags ROUTE_order_path(std::span<const Tag> objects, Tag start, Tag end) {
  // The walk passes no other segment, and meets no other but the end's.
  RouteGraph graph{objects};
  const Tags ends = graph.vertices_of(end);
  graph.join_segments(ends);
  host::VertexSet waiting{objects.begin(), objects.end()};
  const auto is_passable = [&](Tag vertex) {
    return waiting.contains(vertex) || !graph.is_segment(vertex);
  };

  // A start of several segments begins with the one that lies farthest from the end. A start of
  // one is first when the way from it meets the end, which the walk below finds out.
  const Tags starts = graph.vertices_of(start);
  Tags reached;
  if (starts.size() == 1) {
    if (!is_passable(starts.front()) && std::ranges::find(ends, starts.front()) == ends.end()) {
      return {};
    }
    reached = reached_on_way_to(graph, starts.front(), ends, is_passable);
  } else {
    const TagSet is_start{starts.begin(), starts.end()};
    const Tags from_end = flood(graph, ends, is_passable);
    const auto first = std::find_if(from_end.rbegin(), from_end.rend(),
                                    [&](Tag vertex) { return is_start.contains(vertex); });
    if (first != from_end.rend()) reached = flood(graph, {*first}, is_passable);
  }

  Tags ordered;
  for (const Tag vertex : reached) {
    for (const Tag object : {graph.fitting_of(vertex), vertex}) {
      if (waiting.erase(object)) ordered.push_back(object);
    }
  }
  return ordered;
}
