// The stored part manager.
#pragma once

#include "host/routing/part_manager.h"
#include "routing/model/route_object.h"

namespace host {

struct PartManager : om::Stored<PartManager, RouteObject> {
  RoutePartType type = RoutePartType::kNone;
  Tags overstock_faces;

  void links(om::Links& links) override { links.uses(overstock_faces); }
  std::string describe() const override { return "part manager"; }
};

Spellings<RoutePartType> part_type_spellings();

// The part's manager, made when it has none.
Tag ensure_part_manager(Tag part);

inline void set_route_part_type(Tag part, RoutePartType type) {
  om::edit<PartManager>(ensure_part_manager(part))->type = type;
}

}  // namespace host
