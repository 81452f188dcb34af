// The stored port mates.
#pragma once

#include <optional>

#include "host/system/objects.h"

namespace host {

// A record of what the user locked. The stand-in does not drag a child along with its parent.
struct PortMate : om::Stored<PortMate> {
  Tag child_port = kNullTag;
  Tag parent_port = kNullTag;
  std::optional<double> angle;  // at which the rotation is locked
  bool suppressed = false;

  void links(om::Links& links) override {
    links.needs(child_port);
    links.needs(parent_port);
  }
  std::string describe() const override;
};

}  // namespace host
