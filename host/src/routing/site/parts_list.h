// The stored parts list.
#pragma once

#include <string>
#include <vector>

#include "host/routing/parts_list.h"
#include "host/system/objects.h"

namespace host {

struct PartsList : om::Stored<PartsList> {
  using Cells = std::vector<std::string>;

  Cells titles;             // of the characteristics in its columns
  std::vector<Cells> rows;  // each ends with a quantity: a count, or a length of stock
  Vec3 origin;
  bool displayed = false;

  EntityType entity_type() const override { return EntityType::kTabularNote; }
  int subtype() const override { return kPartsListSubtype; }
  std::string describe() const override;
};

}  // namespace host
