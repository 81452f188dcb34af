// Selection lists: objects in the order in which they were selected, each at most once.
// Finding, adding and removing an entry take constant time, and no entry is allocated alone.
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "host/system/tag.h"
#include "host/system/tag_table.h"
#include "host/ui/pick_position.h"

struct SEL_selected_object_s {
  Tag object = kNullTag;
  EntityType type{};
  int subtype = 0;
  PickPoint pick;
  /// False for what only a navigator can select, such as a feature without geometry.
  bool selectable = true;
};

/// An entry for `object` with its entity type and subtype, as if picked nowhere.
SEL_selected_object_s SEL_initialize_selected_object(Tag object);

class SEL_list_s {
  struct Slot {
    SEL_selected_object_s entry;
    bool is_held = true;  // false for the hole that a removed entry leaves
  };

 public:
  SEL_list_s() = default;
  SEL_list_s(const SEL_list_s&) = default;
  SEL_list_s(SEL_list_s&& other) noexcept { *this = std::move(other); }
  SEL_list_s& operator=(const SEL_list_s&) = default;
  SEL_list_s& operator=(SEL_list_s&& other) noexcept {
    slots_ = std::exchange(other.slots_, {});
    index_ = std::exchange(other.index_, {});
    holes_ = std::exchange(other.holes_, 0);
    newest_ = std::exchange(other.newest_, 0);
    return *this;
  }
  ~SEL_list_s() = default;

  // Oldest first. A removed entry leaves a hole, which a walk passes over, so that removing costs
  // the same wherever the entry lies and leaves the others where they are.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = SEL_selected_object_s;
    using difference_type = std::ptrdiff_t;
    using pointer = const SEL_selected_object_s*;
    using reference = const SEL_selected_object_s&;

    const_iterator() = default;
    reference operator*() const { return at_->entry; }
    pointer operator->() const { return &at_->entry; }
    const_iterator& operator++() {
      at_ = past_holes(at_ + 1, end_);
      return *this;
    }
    const_iterator operator++(int) {
      const const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }

   private:
    friend class SEL_list_s;
    const_iterator(const Slot* at, const Slot* end) : at_{past_holes(at, end)}, end_{end} {}
    static const Slot* past_holes(const Slot* at, const Slot* end) {
      while (at != end && !at->is_held) ++at;
      return at;
    }

    const Slot* at_ = nullptr;
    const Slot* end_ = nullptr;
  };

  const_iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
  const_iterator end() const {
    const Slot* const end = slots_.data() + slots_.size();
    return {end, end};
  }
  Tags tags() const;

  bool empty() const { return index_.empty(); }
  std::size_t size() const { return index_.size(); }
  /// Makes room for `count` entries in all, so that adding many at once moves none of them.
  void reserve(std::size_t count);
  /// Makes room for entries of up to `count` in all where few of them may come, as when a gesture
  /// offers many objects: the entries are not moved as they come, and only the index grows.
  void reserve_entries(std::size_t count) { slots_.reserve(count); }
  /// Null when the list is empty.
  const SEL_selected_object_s* newest() const { return empty() ? nullptr : &slots_[newest_].entry; }

 private:
  friend const SEL_selected_object_s* SEL_find_in_list(const SEL_list_s&, Tag);
  friend bool SEL_add_to_list(SEL_list_s&, const SEL_selected_object_s&);
  friend bool SEL_find_and_remove_from_list(SEL_list_s&, Tag);

  void close_up_holes();

  std::vector<Slot> slots_;  // in the order of adding
  host::TagTable index_;     // the place of each entry in slots_
  std::size_t holes_ = 0;
  std::size_t newest_ = 0;  // the place of the newest entry, while there is one
};

/// Null when the object is not in the list.
const SEL_selected_object_s* SEL_find_in_list(const SEL_list_s& list, Tag object);

// Adding and removing leave the highlight alone, and answer whether the list changed.
bool SEL_add_to_list(SEL_list_s& list, const SEL_selected_object_s& entry);
bool SEL_add_to_list(SEL_list_s& list, Tag object);
bool SEL_find_and_remove_from_list(SEL_list_s& list, Tag object);

/// Unhighlights every entry and empties the list. Assigning `{}` empties it quietly.
void SEL_free_list(SEL_list_s& list);

/// The highlight that picking gives an object: a stock shows it on its bodies. Objects that are
/// gone are passed over.
void SEL_highlight_single(Tag object);
void SEL_unhighlight_single(Tag object);
