// The path search on shapes that would defeat a walk through all ways, or a recursive one.
#include <gtest/gtest.h>

#include "console/verbs.h"
#include "host/routing/control_points.h"
#include "host/routing/route_objects.h"
#include "host/system/text.h"
#include "system/store.h"

namespace {

void draw(int x1, int y1, int x2, int y2) {
  console::perform(formatted("path %d %d 0 %d %d 0", x1, y1, x2, y2));
}

std::vector<double> path_lengths(const Vec3& from, const Vec3& to) {
  std::vector<TagSet> paths = ROUTE_find_route_objects({.start = ROUTE_find_rcp_at_position(from),
                                                        .end = ROUTE_find_rcp_at_position(to),
                                                        .kinds = RouteKinds::kSegments});
  ROUTE_filter_path_lists(paths);
  std::vector<double> lengths;
  for (const TagSet& path : paths) {
    lengths.push_back(ROUTE_compute_path_length(Tags{path.begin(), path.end()}).total);
  }
  return lengths;
}

void draw_ladder(int rungs) {
  console::perform("new part ladder");
  for (int x = 0; x < rungs; ++x) {
    draw(x, 0, x, 1);
    if (x > 0) draw(x - 1, 0, x, 0);
    if (x > 0) draw(x - 1, 1, x, 1);
  }
}

TEST(RouteSearch, FindsEveryWayOfASmallMeshShortestFirst) {
  draw_ladder(4);  // one rung of four is crossed, or three
  EXPECT_EQ(path_lengths({0, 0, 0}, {3, 1, 0}), (std::vector<double>{4, 4, 4, 4, 6, 6, 6, 6}));
}

// Every way leaves every other at many places, and a search for each would cost the square.
TEST(RouteSearch, OffersAHandfulOfTheWaysOfALargeMesh) {
  draw_ladder(1000);
  EXPECT_EQ(path_lengths({0, 0, 0}, {999, 1, 0}), std::vector<double>(16, 1000));
}

TEST(RouteSearch, WalksALongChain) {
  constexpr int kSegments = 5000;
  console::perform("new part chain");
  for (int x = 0; x < kSegments; ++x) draw(x, 0, x + 1, 0);
  EXPECT_EQ(path_lengths({0, 0, 0}, {kSegments, 0, 0}), std::vector<double>{kSegments});
}

// A chain a-b-c-d along X, and a spur e off the point between b and c.
void draw_chain_with_spur() {
  console::perform("new part ordering");
  console::perform("path 0 0 0  1 0 0 as a");
  console::perform("path 1 0 0  2 0 0 as b");
  console::perform("path 2 0 0  3 0 0 as c");
  console::perform("path 3 0 0  4 0 0 as d");
  console::perform("path 2 0 0  2 1 0 as e");
}

Tags ordered_on_chain(const std::vector<std::string>& given, const std::string& start,
                      const std::string& end) {
  Tags objects;
  for (const std::string& name : given) objects.push_back(host::find_nicknamed(name));
  return ROUTE_order_path(objects, host::find_nicknamed(start), host::find_nicknamed(end));
}

std::vector<std::string> names_of(const Tags& objects) {
  std::vector<std::string> names;
  for (const Tag object : objects) {
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      if (host::find_nicknamed(name) == object) names.emplace_back(name);
    }
  }
  return names;
}

// The way runs from the start through the given segments only; none when they do not reach the end.
TEST(RouteSearch, OrdersAPathFromItsStartAndOnlyWhereItLeads) {
  using Names = std::vector<std::string>;
  const struct {
    Names given;
    std::string start, end;
    Names ordered;
  } cases[] = {
      {{"c", "a", "d", "b"}, "a", "d", {"a", "b", "c", "d"}},
      {{"c", "a", "d", "b"}, "d", "a", {"d", "c", "b", "a"}},
      {{"a", "b", "d"}, "a", "d", {}},               // c is left out, so the way stops short of d
      {{"b", "c"}, "a", "d", {}},                    // the start itself is not given
      {{"a", "b", "c"}, "a", "d", {"a", "b", "c"}},  // the end need not be given
      {{"b"}, "b", "b", {"b"}},
  };
  draw_chain_with_spur();
  for (const auto& each : cases) {
    EXPECT_EQ(names_of(ordered_on_chain(each.given, each.start, each.end)), each.ordered)
        << each.start << " to " << each.end;
  }
}

}  // namespace
