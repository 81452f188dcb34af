// Which of many objects the user may pick, for a gesture that asks it of each, such as selecting
// all.
#pragma once

#include <array>
#include <vector>

#include "host/part/layers.h"

namespace host {

/// Answers RM_is_entity_selectable for each of many objects: the layers' states are read once, and
/// the objects' own display data once for each part, into a table by tag. Hold it for one gesture
/// only: it does not see later changes.
class SelectableEntities {
 public:
  SelectableEntities();
  bool contains(Tag object);

 private:
  struct Owner {
    Tag object = kNullTag;
    DisplayData data;
  };
  struct PartTable {
    Tag part = kNullTag;
    std::vector<Owner> owners;  // by tag
  };

  const DisplayData* own_data(Tag object);

  std::array<LayerState, kLastLayer + 1> layer_states_{};
  std::vector<PartTable> by_part_;
};

}  // namespace host
