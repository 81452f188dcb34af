// The stored corners, and how they are made.
#pragma once

#include <array>

#include "host/routing/corners.h"
#include "routing/model/route_object.h"

namespace host {

// When a bend dies, as it does with its apex, its arc stays behind as an ordinary segment.
struct Corner : om::Stored<Corner, RouteObject>, Follower {
  CornerType type = CornerType::kBend;
  Tag apex = kNullTag;     // null for an S-bend
  Tag segment = kNullTag;  // that forms a bend or an S-bend

  // Of a bend. Its two neighbours are the control points, or apexes, that its legs come from.
  double radius = 0.0;
  std::array<Tag, 2> neighbours{};
  ArcShape arc;

  EntityType entity_type() const override { return EntityType::kCorner; }
  int subtype() const override { return static_cast<int>(type); }
  void links(om::Links& links) override;
  std::string describe() const override;

  bool follows(Tag target) const override { return target != segment; }
  void update() override;
  bool may_be_out_of_date() const override { return false; }
};

Spellings<CornerType> corner_spellings();

// Rounds the turn at `rcp`. Raises unless two straight segments turn there and leave room for it.
Tag create_bend(Tag rcp, double radius);
// A miter, a cope or a discontinuity, none of which changes the path.
Tag create_sharp_corner(Tag rcp, CornerType type);
// Declares a spline segment to be an S-bend.
Tag create_s_bend(Tag segment);

// To be called when the leg that ends at `rcp` has got another far end. Does nothing unless `rcp`
// is an end of a bend's arc.
void find_neighbours_of_bend_at(Tag rcp);

}  // namespace host
