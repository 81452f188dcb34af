// The stored control points and anchors, and how they are made.
#pragma once

#include <string>

#include "routing/model/route_object.h"

namespace host {

struct ControlPoint : om::Stored<ControlPoint, RoutePosition> {
  Tag port = kNullTag;  // at which it lies while it follows a spline

  EntityType entity_type() const override { return EntityType::kControlPoint; }
  void links(om::Links& links) override;
  std::string describe() const override { return "rcp " + text_of(position); }

  void lose_parent(Tag parent) override;
  void update() override;
};

struct Anchor : om::Stored<Anchor, RoutePosition> {
  EntityType entity_type() const override { return EntityType::kAnchor; }
  std::string describe() const override;
};

// Always a new one, whatever lies there already.
Tag create_rcp(Tag part, const Vec3& position, const Derivation& derivation = {});
// The nearest within the length tolerance, or the null tag.
Tag find_rcp(Tag part, const Vec3& position);
Tag find_or_create_rcp(Tag part, const Vec3& position);

// The control point stops following anything, and is logged for update.
void move_rcp(Tag rcp, const Vec3& position);

inline const Vec3& position_of(Tag route_position) {
  return om::read<RoutePosition>(route_position).position;
}

Tag create_anchor(Tag part, const Vec3& position, std::string name,
                  const Derivation& derivation = {});

}  // namespace host
