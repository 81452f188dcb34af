// The stored path objects, and the ordering of segments into chains.
#pragma once

#include <functional>
#include <vector>

#include "host/routing/offset_paths.h"
#include "host/routing/paths.h"
#include "routing/model/route_object.h"

namespace host {

struct Path : om::Stored<Path, RouteObject> {
  Tags segments;  // in no particular order
  Tag master = kNullTag;
  OffsetReference reference;  // of a master
  Vec3 offset;                // of a slave, from its master

  EntityType entity_type() const override { return EntityType::kPath; }
  int subtype() const override { return kOffsetPathSubtype; }
  void links(om::Links& links) override {
    links.uses(segments);
    links.uses(master);
  }
  bool is_viable() const override { return !segments.empty(); }
  std::string describe() const override { return "path"; }
};

// The paths that one offset pattern made.
struct OffsetPatternObject : om::Stored<OffsetPatternObject, RouteObject> {
  Tags paths;

  void links(om::Links& links) override { links.uses(paths); }
  bool is_viable() const override { return !paths.empty(); }
  std::string describe() const override { return "offset pattern"; }
};

// Straight segments through the points, which share the control points that are there already.
// With a radius, every turn gets a bend. Answers the segments in order, the arcs among them.
Tags create_polyline(Tag part, std::span<const Vec3> points, double bend_radius = 0.0);

// The unbranched chains that the segments form. A chain ends where they branch, and between two
// segments that `may_join` keeps apart. The first segment is in the first chain and not reversed.
std::vector<KXS::Routing::PathDef> split_into_chains(
    std::span<const Tag> segments, const std::function<bool(Tag, Tag)>& may_join = nullptr);

}  // namespace host
