// A model link: a dependency of other data on a design element.
#pragma once

#include "host/system/objects.h"

namespace host {

struct ModelLink : om::Stored<ModelLink> {
  Tag target = kNullTag;
  bool active = true;

  void links(om::Links& links) override { links.needs(target); }
};

}  // namespace host
