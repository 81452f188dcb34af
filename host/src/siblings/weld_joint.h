// The feature of a weld, which lives in a joint part.
#pragma once

#include "host/system/objects.h"

namespace host {

struct WeldJoint : om::Stored<WeldJoint> {
  Tag curve = kNullTag;         // the seam
  Tag routing_port = kNullTag;  // null for a weld that routing did not make
  Tags references;              // what it joins, in other parts

  EntityType entity_type() const override { return EntityType::kFeature; }
  void links(om::Links& links) override {
    links.needs(curve);
    links.uses(routing_port);
    links.uses(references);
  }
};

}  // namespace host
