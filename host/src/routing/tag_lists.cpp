// The routing model's lists of tags.
#include "host/routing/tag_lists.h"

#include <algorithm>
#include <new>

#include "host/system/memory.h"

namespace {

template <class T>
T* allocate_array(int count) {
  // A zero or negative count gives null without allocating; the callers then fill zero elements,
  // so the null is not written through.
  if (count <= 0) return nullptr;
  // NOLINTNEXTLINE(bugprone-sizeof-expression): T is a pointer for an array of lists.
  return static_cast<T*>(SM_alloc(sizeof(T) * static_cast<std::size_t>(count)));
}

// Takes null, which an entry holds before it is filled and after drop(). The tags go first because
// their address is read from the list.
void free_tag_list(UF_ROUTE_tag_list_s* list) {
  if (!list) return;
  SM_free(list->tags);
  SM_free(list);
}

}  // namespace

UF_ROUTE_tag_list_s* ROUTE_alloc_tag_list(int count) {
  auto* list = new (SM_alloc(sizeof(UF_ROUTE_tag_list_s))) UF_ROUTE_tag_list_s{};
  // A negative count is stored as 0 to agree with the null array: -3 gives num_tags 0 and tags
  // null.
  list->num_tags = std::max(count, 0);
  list->tags = allocate_array<Tag>(count);
  std::fill_n(list->tags, list->num_tags, kNullTag);
  return list;
}

UF_ROUTE_tag_list_s** ROUTE_alloc_array_of_tag_lists(int count) {
  UF_ROUTE_tag_list_s** lists = allocate_array<UF_ROUTE_tag_list_s*>(count);
  // Null entries let ROUTE_free_array_of_tag_lists() run over an array that is only partly filled.
  std::fill_n(lists, std::max(count, 0), nullptr);
  return lists;
}

// The array does not store its length, so `count` must be the one it was allocated with.
void ROUTE_free_array_of_tag_lists(int count, UF_ROUTE_tag_list_s** lists) {
  if (!lists) return;
  std::for_each_n(lists, std::max(count, 0), free_tag_list);
  SM_free(static_cast<void*>(lists));
}

TagListArray::TagListArray(const std::vector<Tags>& lists)
    : count_{static_cast<int>(lists.size())}, lists_{ROUTE_alloc_array_of_tag_lists(count_)} {
  for (int index = 0; index < count_; ++index) {
    const Tags& tags = lists[index];
    lists_[index] = ROUTE_alloc_tag_list(static_cast<int>(tags.size()));
    std::ranges::copy(tags, lists_[index]->tags);
  }
}

void TagListArray::drop(int index) {
  free_tag_list(lists_[index]);
  // Nulled so that freeing the whole array later skips this entry and does not free it twice.
  lists_[index] = nullptr;
}
