// The stored display objects.
#pragma once

#include "geometry/facets.h"
#include "host/display/display_objects.h"

namespace host {

// Whatever is only displayed.
struct Overlay : om::Object {};

struct DisplayObject : om::Stored<DisplayObject, Overlay>, Located {
  DisplayAttributes attributes;
  // What attributes.geometry returned at creation or at the last update that found a difference;
  // it stays default when there is no such function.
  DisplayGeometry geometry;

  EntityType entity_type() const override { return EntityType::kDisplayHandle; }
  // DISP_OBJ_ask_child_objects relies on both of these links.
  void links(om::Links& links) override {
    links.needs(attributes.parent);
    links.needs(attributes.object);
  }
  std::string describe() const override;
  Vec3 location() const override { return geometry.position; }
};

}  // namespace host
