// The few shortest ways through the routing graph, by Yen's method: each further way is the best
// that leaves an earlier one somewhere. Its cost is polynomial where listing all ways is not.
#include <algorithm>
#include <limits>
#include <queue>
#include <unordered_set>

#include "routing/search/route_graph.h"

namespace host {
namespace {

// Two vertices more, one before all starts and one after all ends, make it a search between two.
constexpr Tag kSink = std::numeric_limits<Tag>::max();
constexpr Tag kSource = kSink - 1;

using Vertices = std::unordered_set<Tag>;

struct Way {
  double length = 0.0;
  Tags vertices;
  std::size_t fork = 0;  // where it leaves the way that it was derived from

  auto operator<=>(const Way&) const = default;
};

class WaySearch {
 public:
  WaySearch(RouteGraph& graph, const Tags& starts, const Tags& ends)
      : graph_{graph},
        starts_{starts},
        is_start_{starts.begin(), starts.end()},
        is_end_{ends.begin(), ends.end()} {}

  std::vector<Way> find(std::size_t most) {
    if (auto first = shortest_from(kSource, {}, {})) candidates_.insert(std::move(*first));
    while (!candidates_.empty() && found_.size() < most) {
      found_.push_back(std::move(candidates_.extract(candidates_.begin()).value()));
      if (found_.size() < most) add_detours(found_.back(), most - found_.size());
    }
    return std::move(found_);
  }

 private:
  // A way stops at the first end that it meets, and never comes back to a start.
  Tags steps_from(Tag vertex) {
    if (vertex == kSource) return starts_;
    if (is_end_.contains(vertex)) return {kSink};
    Tags steps = graph_.neighbours(vertex);
    std::erase_if(steps, [&](Tag step) { return is_start_.contains(step); });
    return steps;
  }

  double length_of(Tag vertex) { return vertex >= kSource ? 0.0 : graph_.length(vertex); }

  // Its length leaves out that of `origin`.
  std::optional<Way> shortest_from(Tag origin, const Vertices& barred,
                                   const Vertices& taken_steps) {
    using Reached = std::pair<double, Tag>;
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> queue;
    std::unordered_map<Tag, Tag> predecessor{{origin, kNullTag}};
    queue.emplace(0.0, origin);
    // Lengths belong to vertices, so the first arrival at one is also the best.
    while (!queue.empty() && queue.top().second != kSink) {
      const auto [length, vertex] = queue.top();
      queue.pop();
      for (const Tag step : steps_from(vertex)) {
        if (barred.contains(step) || (vertex == origin && taken_steps.contains(step))) continue;
        if (predecessor.emplace(step, vertex).second) queue.emplace(length + length_of(step), step);
      }
    }
    if (queue.empty()) return std::nullopt;

    Way way{queue.top().first};
    for (Tag vertex = kSink; vertex; vertex = predecessor[vertex]) way.vertices.push_back(vertex);
    std::ranges::reverse(way.vertices);
    return way;
  }

  void add_detours(const Way& way, std::size_t still_wanted) {
    std::vector<const Way*> alike;  // those that run with `way` so far
    for (const Way& other : found_) alike.push_back(&other);
    Vertices passed;
    double length = 0.0;
    for (std::size_t i = 0; way.vertices[i] != kSink; ++i) {
      const Tag vertex = way.vertices[i];
      std::erase_if(alike, [&](const Way* other) { return other->vertices[i] != vertex; });
      passed.insert(vertex);
      length += length_of(vertex);
      if (i < way.fork) continue;

      Vertices taken_steps;
      for (const Way* other : alike) taken_steps.insert(other->vertices[i + 1]);
      std::optional<Way> detour = shortest_from(vertex, passed, taken_steps);
      if (!detour) continue;
      detour->vertices.insert(detour->vertices.begin(), way.vertices.data(), &way.vertices[i]);
      candidates_.insert({length + detour->length, std::move(detour->vertices), i});
      if (candidates_.size() > still_wanted) candidates_.erase(std::prev(candidates_.end()));
    }
  }

  RouteGraph& graph_;
  const Tags& starts_;
  const Vertices is_start_;
  const Vertices is_end_;
  std::vector<Way> found_;
  std::set<Way> candidates_;
};

}  // namespace

std::vector<Tags> shortest_paths(RouteGraph& graph, const Tags& starts, const Tags& ends,
                                 std::size_t most) {
  std::vector<Tags> paths;
  for (const Way& way : WaySearch{graph, starts, ends}.find(most)) {
    paths.emplace_back(way.vertices.begin() + 1, way.vertices.end() - 1);
  }
  return paths;
}

}  // namespace host
