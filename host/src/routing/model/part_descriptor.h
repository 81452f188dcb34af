// The stored part descriptors.
#pragma once

#include "host/routing/part_descriptors.h"
#include "routing/model/route_object.h"

namespace host {

struct Descriptor : om::Stored<Descriptor, RouteObject> {
  PartDescriptor definition;

  std::string describe() const override;
};

}  // namespace host
