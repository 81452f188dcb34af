// Routing objects as a whole: which objects are such, and the search for the paths, branches and
// routings that they form. The search sees the work part and answers its objects.
#pragma once

#include <span>
#include <vector>

#include "host/geometry/math.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/scope.h"
#include "host/system/tag.h"

// The object as the work part knows it; the null tag when it lies outside the work part.
inline Tag ROUTE_ask_object_in_work(Tag object) { return ASSY_get_occ_in_work_part(object); }
// The same, but also the null tag for an object beyond the scope. A component's ports and anchors
// are in scope with the component, and a stock's bodies with the stock.
Tag ROUTE_scope_object(Tag object, Scope scope);

struct ExtractCheck {
  Tag source = kNullTag;  // the prototype
  Tag source_occ =
      kNullTag;  // the component that shows it; null for an object that is no occurrence
  bool needs_extract = false;  // that component is not the work part
};
inline ExtractCheck ROUTE_check_ip_extract(Tag object) {
  const Tag component = OCC_ask_part_occurrence(object);
  return {OCC_ask_prototype_of_occ(object), component,
          component != kNullTag && component != CONTEXT_ask_work_occ()};
}

// True for control points, segments, ports, anchors, stock with its bodies and features, and for
// components that have ports or a part manager.
bool ROUTE_is_route_object(Tag object);
// The same, for a caller that has asked the object's stock (ROUTE_ask_object_stock) already; with
// no stock given it is asked here.
bool ROUTE_is_route_object(Tag object, Tag known_stock);

// A set of the kinds of routing object.
enum class RouteKinds : unsigned {
  kControlPoints = 1,
  kSegments = 2,
  kStock = 4,
  kComponents = 8,
  kPorts = 16,
  kAnchors = 32,
};

constexpr RouteKinds operator|(RouteKinds a, RouteKinds b) {
  return RouteKinds{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}
constexpr RouteKinds without(RouteKinds set, RouteKinds removed) {
  return RouteKinds{static_cast<unsigned>(set) & ~static_cast<unsigned>(removed)};
}
constexpr bool has_any(RouteKinds set, RouteKinds wanted) { return without(set, wanted) != set; }

// The kind that objects of this entity type are; the empty set for any other type.
RouteKinds route_kind_of(EntityType type);

enum class RouteMethod { kStandard = 0, kPath = 1, kBranch = 2, kRouting = 3 };

struct RouteSearch {
  RouteMethod method = RouteMethod::kPath;
  Tag start = kNullTag;  // any routing object; a stock or a body stands for all its segments
  Tag end = kNullTag;    // of a path
  RouteKinds kinds{};    // of the objects to answer
  Vec3 view_position;    // where the root of a branch was picked
  bool confirm_branch = false;
};

// The candidates for what the user means:
// - a path: the ways from start to end through segments and fittings, shortest first. A mesh has
//   too many to look at, so there are never more than a handful;
// - a branch: the root segment and what hangs off its end nearer to the pick; when that is to be
//   confirmed, the other end gives a second candidate;
// - a routing: all that is connected to the start.
std::vector<TagSet> ROUTE_find_route_objects(const RouteSearch& search);
// Drops the candidates that are empty or equal to an earlier one.
void ROUTE_filter_path_lists(std::vector<TagSet>& candidates);

// Those of `objects` that the way from `start` to `end` passes, in that order; none when they do
// not lead there.
Tags ROUTE_order_path(std::span<const Tag> objects, Tag start, Tag end);

struct PathLength {
  double total = 0.0;           // in which nothing counts twice
  std::vector<double> lengths;  // one for each object
};
// A fitting is as long as its interior segments; other objects but segments have no length.
PathLength ROUTE_compute_path_length(std::span<const Tag> objects);
// Sorts both by length, the shortest first; equal lengths keep their order.
void ROUTE_sort_lengths(Tags& objects, std::vector<double>& lengths);
