// The few shortest ways through the routing graph, by Yen's method: each further way is the best
// that leaves an earlier one somewhere. Its cost is polynomial where listing all ways is not.
//
// A way has a detour at each of its vertices, and working one out is a search of its own. So each
// starts as a lower bound, from the distances to the ends that one backward search gives, and is
// worked out only when that bound could beat the best way known. Mostly the way onward that those
// distances give is the detour itself, and a search is not needed at all.
#include <algorithm>
#include <limits>
#include <optional>
#include <queue>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "routing/search/route_graph.h"
#include "routing/search/vertex_set.h"

namespace host {
namespace {

// Two vertices more, one before all starts and one after all ends, make it a search between two.
constexpr Tag kSink = std::numeric_limits<Tag>::max();
constexpr Tag kSource = kSink - 1;
constexpr double kNoWay = std::numeric_limits<double>::infinity();

using Vertices = VertexSet;

struct Way {
  double length = 0.0;
  Tags vertices;
  std::size_t fork = 0;  // where it leaves the way that it was derived from

  auto operator<=>(const Way&) const = default;
};

// A detour from vertex `fork` of the found way `way`, not yet worked out.
struct Detour {
  double bound = 0.0;   // no shorter than this
  double before = 0.0;  // the length of the way up to the fork
  std::size_t way = 0;
  std::size_t fork = 0;
  Tags taken_steps;  // the steps from the fork that earlier ways take, a handful

  bool operator>(const Detour& other) const {
    return std::tie(bound, way, fork) > std::tie(other.bound, other.way, other.fork);
  }
};

class WaySearch {
 public:
  WaySearch(RouteGraph& graph, const Tags& starts, const Tags& ends)
      : graph_{graph},
        starts_{starts},
        is_start_{starts.begin(), starts.end()},
        is_end_{ends.begin(), ends.end()},
        ends_{ends} {}

  std::vector<Way> find(std::size_t most) {
    if (auto first = shortest_way()) candidates_.insert(std::move(*first));
    while (found_.size() < most) {
      work_out_detours_that_may_be_shorter();
      if (candidates_.empty()) break;
      found_.push_back(std::move(candidates_.extract(candidates_.begin()).value()));
      if (found_.size() < most) add_detours(found_.size() - 1);
      while (candidates_.size() > most - found_.size()) {
        candidates_.erase(std::prev(candidates_.end()));
      }
    }
    return std::move(found_);
  }

 private:
  // A way stops at the first end that it meets, and never comes back to a start.
  template <class Visit>
  void for_each_step(Tag vertex, Visit visit) {
    if (vertex == kSource) {
      std::ranges::for_each(starts_, visit);
    } else if (is_end_.contains(vertex)) {
      visit(kSink);
    } else {
      for (const Tag step : graph_.neighbours(vertex)) {
        if (!is_start_.contains(step)) visit(step);
      }
    }
  }

  static bool is_taken(const Tags& taken_steps, Tag step) {
    return std::ranges::find(taken_steps, step) != taken_steps.end();
  }

  double length_of(Tag vertex) { return vertex >= kSource ? 0.0 : graph_.length(vertex); }

  // Measured when first asked for: a way with no other steps to take never needs it.
  double distance_to_ends(Tag vertex) {
    if (!std::exchange(has_measured_, true)) measure_distances_to_ends();
    return onward_[vertex].first;
  }

  // For every vertex that a way can pass, the length of the shortest way on from it and its next
  // step there. The search runs backwards from the ends over the steps that the ways can take:
  // into a start only from before all starts, and out of an end only to after all ends.
  void measure_distances_to_ends() {
    Tags reached{kSource};
    Vertices passable{kSource};
    for (std::size_t i = 0; i < reached.size(); ++i) {
      for_each_step(reached[i], [&](Tag step) {
        if (passable.insert(step)) reached.push_back(step);
      });
    }
    const auto for_each_step_into = [&](Tag vertex, auto visit) {
      if (vertex == kSink) {
        for (const Tag end : ends_) {
          if (passable.contains(end)) visit(end);
        }
      } else if (is_start_.contains(vertex)) {
        visit(kSource);
      } else {
        for (const Tag before : graph_.neighbours(vertex)) {
          if (passable.contains(before) && !is_end_.contains(before)) visit(before);
        }
      }
    };

    using Reached = std::pair<double, Tag>;
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> queue;
    onward_.at(kSink) = {0.0, kNullTag};
    queue.emplace(0.0, kSink);
    while (!queue.empty()) {
      const auto [length, vertex] = queue.top();
      queue.pop();
      if (length > onward_[vertex].first) continue;
      const double through = length + length_of(vertex);
      for_each_step_into(vertex, [&, vertex = vertex](Tag before) {
        Onward& known = onward_.at(before);
        if (through >= known.first) return;  // never for one not reached before, at no way
        known = {through, vertex};
        queue.emplace(through, before);
      });
    }
  }

  // The shortest of all ways, along the next steps that the distances to the ends give.
  std::optional<Way> shortest_way() {
    if (distance_to_ends(kSource) == kNoWay) return std::nullopt;
    Way way{onward_[kSource].first};
    for (Tag vertex = kSource; vertex; vertex = onward_[vertex].second) {
      way.vertices.push_back(vertex);
    }
    return way;
  }

  // Its length leaves out that of `origin`.
  std::optional<Way> shortest_from(Tag origin, const Vertices& barred, const Tags& taken_steps) {
    using Reached = std::pair<double, Tag>;
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> queue;
    std::unordered_map<Tag, Tag> predecessor{{origin, kNullTag}};
    queue.emplace(0.0, origin);
    // Lengths belong to vertices, so the first arrival at one is also the best.
    while (!queue.empty() && queue.top().second != kSink) {
      const auto [length, vertex] = queue.top();
      queue.pop();
      for_each_step(vertex, [&, length = length, vertex = vertex](Tag step) {
        if (barred.contains(step) || (vertex == origin && is_taken(taken_steps, step))) return;
        if (predecessor.emplace(step, vertex).second) queue.emplace(length + length_of(step), step);
      });
    }
    if (queue.empty()) return std::nullopt;

    Way way{queue.top().first};
    for (Tag vertex = kSink; vertex; vertex = predecessor[vertex]) way.vertices.push_back(vertex);
    std::ranges::reverse(way.vertices);
    return way;
  }

  // The step from `vertex` with the shortest way on, of those that the detour may take.
  std::pair<double, Tag> best_step(Tag vertex, const Vertices& barred, const Tags& taken) {
    std::pair<double, Tag> best{kNoWay, kNullTag};
    for_each_step(vertex, [&](Tag step) {
      if (barred.contains(step) || is_taken(taken, step)) return;
      best = std::min(best, {length_of(step) + distance_to_ends(step), step});
    });
    return best;
  }

  void add_detours(std::size_t index) {
    const Way& way = found_[index];
    std::vector<const Way*> alike;  // those that run with `way` so far
    for (const Way& other : found_) alike.push_back(&other);
    Vertices passed;
    double length = 0.0;
    Tags taken_steps;  // kept from vertex to vertex, since most have no detour
    for (std::size_t i = 0; way.vertices[i] != kSink; ++i) {
      const Tag vertex = way.vertices[i];
      std::erase_if(alike, [&](const Way* other) { return other->vertices[i] != vertex; });
      passed.insert(vertex);
      length += length_of(vertex);
      if (i < way.fork) continue;

      taken_steps.clear();
      for (const Way* other : alike) taken_steps.push_back(other->vertices[i + 1]);
      const double onward = best_step(vertex, passed, taken_steps).first;
      if (onward < kNoWay) detours_.push({length + onward, length, index, i, taken_steps});
    }
  }

  // Until the best way known is no longer than any detour could be.
  void work_out_detours_that_may_be_shorter() {
    while (!detours_.empty() &&
           (candidates_.empty() || detours_.top().bound < candidates_.begin()->length)) {
      const Detour detour = detours_.top();
      detours_.pop();
      if (std::optional<Way> way = work_out(detour)) candidates_.insert(std::move(*way));
    }
  }

  std::optional<Way> work_out(const Detour& detour) {
    const Way& way = found_[detour.way];
    const auto fork = way.vertices.begin() + static_cast<std::ptrdiff_t>(detour.fork);
    const Vertices passed{way.vertices.begin(), fork + 1};
    Way detoured{detour.bound, {way.vertices.begin(), fork}, detour.fork};

    Tags onward{*fork};
    for (Tag step = best_step(*fork, passed, detour.taken_steps).second; step != kNullTag;
         step = onward_[step].second) {
      if (passed.contains(step)) {
        std::optional<Way> searched = shortest_from(*fork, passed, detour.taken_steps);
        if (!searched) return std::nullopt;
        detoured.length = detour.before + searched->length;
        onward = std::move(searched->vertices);
        break;
      }
      onward.push_back(step);
    }
    detoured.vertices.insert(detoured.vertices.end(), onward.begin(), onward.end());
    return detoured;
  }

  RouteGraph& graph_;
  const Tags& starts_;
  const Vertices is_start_;
  const Vertices is_end_;
  const Tags& ends_;
  using Onward = std::pair<double, Tag>;  // the length on, and the next step
  VertexMap<Onward> onward_{{kNoWay, kNullTag}};
  bool has_measured_ = false;
  std::vector<Way> found_;
  std::set<Way> candidates_;
  std::priority_queue<Detour, std::vector<Detour>, std::greater<>> detours_;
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
