// What other products attach to a component. The stand-in only keeps it for the commands to find.
#pragma once

#include "host/system/objects.h"

namespace host {

struct ComponentAttachment : om::Stored<ComponentAttachment> {
  enum class Kind { kPlacedPartData, kBuiltInPathUpdater, kStockOffsetPorts, kFlexFeature };

  Kind kind = Kind::kPlacedPartData;
  Tag instance = kNullTag;
  Tags objects;  // of a flexible feature: its points

  void links(om::Links& links) override {
    links.needs(instance);
    links.uses(objects);
  }
};

Tag attach_to_component(Tag part_occ, ComponentAttachment::Kind kind, const Tags& objects = {});

// A twist that grows evenly along a ribbon.
struct TwistData {
  double degrees = 0.0;
  double offset = 0.0;
  double length = 0.0;
  bool forward = true;
};

void twist_curve(Tag curve, const TwistData& twist);

}  // namespace host
