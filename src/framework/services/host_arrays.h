// Arrays that cross the exported interface, and which the receiver frees with SM_free().
#pragma once

#include <algorithm>
#include <span>

#include "host/system/memory.h"
#include "host/system/tag.h"

// `array` may be null; it receives null for no tags.
inline void UI_ROUTE_tag_vector_to_array(std::span<const Tag> tags, int* count, Tag** array) {
  *count = static_cast<int>(tags.size());
  if (!array) return;
  *array = tags.empty() ? nullptr : static_cast<Tag*>(SM_alloc(tags.size_bytes()));
  std::ranges::copy(tags, *array);
}
