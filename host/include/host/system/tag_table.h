// A table from tags to small numbers, hashed into one flat array by open addressing, so that a
// list or a set of many thousands of objects makes no allocation for each of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "host/system/tag.h"

namespace host {

class TagTable {
 public:
  static constexpr std::uint32_t kAbsent = std::numeric_limits<std::uint32_t>::max();

  TagTable() = default;
  TagTable(const TagTable&) = default;
  TagTable(TagTable&& other) noexcept { *this = std::move(other); }
  TagTable& operator=(const TagTable&) = default;
  TagTable& operator=(TagTable&& other) noexcept {
    slots_ = std::exchange(other.slots_, {});
    size_ = std::exchange(other.size_, 0);
    shift_ = std::exchange(other.shift_, 64);
    return *this;
  }
  ~TagTable() = default;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  bool contains(Tag tag) const { return find(tag) != kAbsent; }

  // The number kept for `tag`; kAbsent when it has none.
  std::uint32_t find(Tag tag) const {
    if (slots_.empty()) return kAbsent;
    for (std::size_t at = home(tag);; at = next(at)) {
      const Slot& slot = slots_[at];
      if (slot.value == kAbsent || slot.tag == tag) return slot.value;
    }
  }

  // False, leaving the number as it was, when `tag` has one already. `value` is not kAbsent.
  bool insert(Tag tag, std::uint32_t value) {
    if (2 * (size_ + 1) > slots_.size()) grow();
    std::size_t at = home(tag);
    for (; slots_[at].value != kAbsent; at = next(at)) {
      if (slots_[at].tag == tag) return false;
    }
    slots_[at] = {tag, value};
    ++size_;
    return true;
  }

  // Gives a tag that is in the table another number.
  void renumber(Tag tag, std::uint32_t value) {
    for (std::size_t at = home(tag);; at = next(at)) {
      if (slots_[at].tag == tag && slots_[at].value != kAbsent) {
        slots_[at].value = value;
        return;
      }
    }
  }

  // False when `tag` was not there. The slots that follow move up, so no mark is left behind.
  bool erase(Tag tag) {
    if (slots_.empty()) return false;
    std::size_t hole = home(tag);
    for (; slots_[hole].tag != tag; hole = next(hole)) {
      if (slots_[hole].value == kAbsent) return false;
    }
    if (slots_[hole].value == kAbsent) return false;
    for (std::size_t at = next(hole); slots_[at].value != kAbsent; at = next(at)) {
      const std::size_t wanted = home(slots_[at].tag);
      // Moves up unless its home lies after the hole, up to where it is.
      const bool stays = hole < at ? hole < wanted && wanted <= at : hole < wanted || wanted <= at;
      if (!stays) {
        slots_[hole] = slots_[at];
        hole = at;
      }
    }
    slots_[hole] = {};
    --size_;
    return true;
  }

  void clear() {
    slots_.clear();
    size_ = 0;
  }

  // Makes room for `count` tags in all, so that a table filled all at once grows once.
  void reserve(std::size_t count) {
    std::size_t wanted = kFewestSlots;
    while (wanted < 2 * count) wanted *= 2;
    if (wanted > slots_.size()) rehash(wanted);
  }

  // In no particular order.
  template <class Visit>
  void for_each(Visit visit) const {
    for (const Slot& slot : slots_) {
      if (slot.value != kAbsent) visit(slot.tag, slot.value);
    }
  }

 private:
  struct Slot {
    Tag tag = kNullTag;
    std::uint32_t value = kAbsent;
  };

  static constexpr std::size_t kFewestSlots = 16;
  static constexpr int kRunBits = 3;
  static constexpr std::size_t kRun = std::size_t{1} << kRunBits;  // slots of 8 bytes, 64 to a line

  std::size_t home(Tag tag) const {
    // Neighbouring tags, which a model makes together and a walk meets together, keep their order
    // in a run of slots that fills one cache line; Fibonacci hashing spreads the runs.
    constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;
    const auto run =
        static_cast<std::size_t>((std::uint64_t{tag / kRun} * kGolden) >> (shift_ + kRunBits));
    return run * kRun + tag % kRun;
  }
  std::size_t next(std::size_t at) const { return (at + 1) & (slots_.size() - 1); }

  void grow() { rehash(slots_.empty() ? kFewestSlots : 2 * slots_.size()); }

  void rehash(std::size_t count) {
    std::vector<Slot> old = std::exchange(slots_, {});
    slots_.resize(count);
    shift_ = 64;
    for (std::size_t n = count; n > 1; n /= 2) --shift_;
    size_ = 0;
    for (const Slot& slot : old) {
      if (slot.value != kAbsent) insert(slot.tag, slot.value);
    }
  }

  std::vector<Slot> slots_;  // a power of two of them, at most half full
  std::size_t size_ = 0;
  int shift_ = 64;
};

}  // namespace host
