// The stored wires and harnesses.
#pragma once

#include "routing/model/route_object.h"

namespace host {

struct Wire : om::Stored<Wire, RouteObject> {
  Tags stocks;             // that carry it
  Tag harness = kNullTag;  // a harness device
  Tags components;         // the part occurrences at its ends
  double length = 0.0;     // what the wire device was last given

  void links(om::Links& links) override {
    links.uses(stocks);
    links.uses(harness);
    links.uses(components);
  }
  std::string describe() const override { return "wire"; }
};

}  // namespace host
