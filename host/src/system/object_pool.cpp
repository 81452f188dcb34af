// The pools that stored objects are made in, a pool for each class.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

#include "host/system/objects.h"

namespace KXS::OM::detail {
namespace {

// A pool's first chunk holds a few blocks, and each next one twice as many, up to about a megabyte.
constexpr std::size_t kFirstChunkBlocks = 8;
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

}  // namespace

void* ObjectPool::take() {
  if (free_ != nullptr) {
    void* const block = free_;
    free_ = *static_cast<void**>(block);
    return block;
  }
  if (next_ == end_) {
    chunk_blocks_ = chunk_blocks_ == 0 ? kFirstChunkBlocks : chunk_blocks_ * 2;
    chunk_blocks_ = std::max<std::size_t>(1, std::min(chunk_blocks_, kChunkBytes / size_));
    const std::size_t bytes = chunk_blocks_ * size_;
    chunks_.reserve(chunks_.size() + 1);
    chunks_.push_back(::operator new (bytes, std::align_val_t{alignment_}));
    next_ = static_cast<std::byte*>(chunks_.back());
    end_ = next_ + bytes;
    ASAN_POISON_MEMORY_REGION(next_, bytes);
  }
  void* const block = std::exchange(next_, next_ + size_);
  ASAN_UNPOISON_MEMORY_REGION(block, size_);
  return block;
}

// A freed block holds the next one of the list. With the address sanitizer it is never used
// again, and stays poisoned, so that every use of a freed object is caught.
void ObjectPool::give(void* block) noexcept {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_POISON_MEMORY_REGION(block, size_);
#else
  *static_cast<void**>(block) = free_;
  free_ = block;
#endif
}

}  // namespace KXS::OM::detail
