// The stored path objects, and the ordering of segments into chains.
#pragma once

#include <functional>
#include <vector>

#include "host/routing/paths.h"
#include "routing/model/route_object.h"

namespace host {

struct Path : om::Stored<Path, RouteObject> {
  Tags segments;  // in no particular order
  Tag master = kNullTag;

  EntityType entity_type() const override { return EntityType::kPath; }
  int subtype() const override { return kOffsetPathSubtype; }
  void links(om::Links& links) override {
    links.uses(segments);
    links.uses(master);
  }
  bool is_viable() const override { return !segments.empty(); }
  std::string describe() const override { return "path"; }
};

// Straight segments through the points, which share the control points that are there already.
// With a radius, every turn gets a bend. Answers the segments in order, the arcs among them.
Tags create_polyline(Tag part, std::span<const Vec3> points, double bend_radius = 0.0);

// The unbranched chains that the segments form. A chain ends where they branch, and between two
// segments that `may_join` keeps apart. The first segment is in the first chain and not reversed.
std::vector<KXS::Routing::PathDef> split_into_chains(
    std::span<const Tag> segments, const std::function<bool(Tag, Tag)>& may_join = nullptr);

}  // namespace host
