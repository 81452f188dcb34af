// Sets and maps keyed by tag in one open table each: no node for each tag, so that a command that
// gathers many thousands of objects makes a few allocations in all and reads them side by side.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

#include "host/system/tag.h"

namespace host {

template <class Value>
class FlatTagMap {
 public:
  /// Adds `key` with `value` unless it is there already. The null tag is never a key.
  /// Gives where its value is, and whether it was added; the place holds until the next addition.
  std::pair<Value*, bool> try_emplace(Tag key, Value value = {}) {
    if (key == kNullTag) return {nullptr, false};
    if (2 * (size_ + 1) > slots_.size()) grow();
    Slot& slot = slot_of(key);
    if (slot.key == key) return {&slot.value, false};
    slot = {key, std::move(value)};
    ++size_;
    return {&slot.value, true};
  }

  const Value* find(Tag key) const {
    if (slots_.empty() || key == kNullTag) return nullptr;
    const Slot& slot = const_cast<FlatTagMap*>(this)->slot_of(key);
    return slot.key == key ? &slot.value : nullptr;
  }
  bool contains(Tag key) const { return find(key) != nullptr; }
  std::size_t size() const { return size_; }

  /// Each key with its value, in no particular order.
  template <class Visit>
  void for_each(Visit visit) const {
    for (const Slot& slot : slots_) {
      if (slot.key != kNullTag) visit(slot.key, slot.value);
    }
  }

 private:
  struct Slot {
    Tag key = kNullTag;
    [[no_unique_address]] Value value{};
  };

  // The slot that holds `key`, or the empty one where it would go.
  Slot& slot_of(Tag key) {
    const std::size_t mask = slots_.size() - 1;
    // Tags are handed out in order: spreading them keeps neighbours apart.
    std::size_t at = (static_cast<std::size_t>(key) * 0x9E3779B97F4A7C15ULL) >> shift_;
    while (slots_[at].key != kNullTag && slots_[at].key != key) at = (at + 1) & mask;
    return slots_[at];
  }

  void grow() {
    std::vector<Slot> old = std::move(slots_);
    const std::size_t capacity = std::max<std::size_t>(16, 2 * old.size());
    slots_.assign(capacity, Slot{});
    shift_ = 64 - std::countr_zero(capacity);
    for (Slot& slot : old) {
      if (slot.key != kNullTag) slot_of(slot.key) = std::move(slot);
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  int shift_ = 64;
};

class FlatTagSet {
 public:
  /// Whether `tag` was added; the null tag never is.
  bool insert(Tag tag) { return tag != kNullTag && table_.try_emplace(tag).second; }
  bool contains(Tag tag) const { return table_.contains(tag); }
  std::size_t size() const { return table_.size(); }

 private:
  struct Nothing {};
  FlatTagMap<Nothing> table_;
};

}  // namespace host
