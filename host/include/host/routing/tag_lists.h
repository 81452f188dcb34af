// The routing model's lists of tags, in the form that crosses the library's exported interface:
// a count and an array that the host allocator made.
#pragma once

#include <span>
#include <vector>

#include "host/system/guard.h"
#include "host/system/tag.h"

struct UF_ROUTE_tag_list_s {
  int num_tags = 0;
  Tag* tags = nullptr;

  std::span<const Tag> view() const { return {tags, static_cast<std::size_t>(num_tags)}; }
};

// With `count` null tags.
UF_ROUTE_tag_list_s* ROUTE_alloc_tag_list(int count);
// With `count` missing (null) lists.
UF_ROUTE_tag_list_s** ROUTE_alloc_array_of_tag_lists(int count);
// Frees the lists that are there, and the array.
void ROUTE_free_array_of_tag_lists(int count, UF_ROUTE_tag_list_s** lists);

// Owns an array of tag lists made from vectors, and frees it.
class [[nodiscard]] TagListArray : Guard {
 public:
  explicit TagListArray(const std::vector<Tags>& lists);
  ~TagListArray() { ROUTE_free_array_of_tag_lists(count_, lists_); }

  int count() const { return count_; }
  UF_ROUTE_tag_list_s** get() const { return lists_; }
  // Leaves list `index` missing.
  void drop(int index);

 private:
  int count_;
  UF_ROUTE_tag_list_s** lists_;
};
