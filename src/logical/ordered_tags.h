// A set of tags that keeps the order in which they joined it; each change costs the same however
// many there are.
#pragma once

#include <list>
#include <unordered_map>

#include "host/system/tag.h"

class OrderedTags {
 public:
  OrderedTags() = default;
  // Moving keeps the places valid; a copy would point into the original.
  OrderedTags(OrderedTags&&) noexcept = default;
  OrderedTags& operator=(OrderedTags&&) noexcept = default;

  // True when it was not there.
  bool insert(Tag tag) {
    if (places_.contains(tag)) return false;
    places_.emplace(tag, order_.insert(order_.end(), tag));
    return true;
  }
  bool erase(Tag tag) {
    const auto found = places_.find(tag);
    if (found == places_.end()) return false;
    order_.erase(found->second);
    places_.erase(found);
    return true;
  }
  void clear() {
    order_.clear();
    places_.clear();
  }
  bool contains(Tag tag) const { return places_.contains(tag); }
  bool empty() const { return order_.empty(); }
  std::size_t size() const { return order_.size(); }
  Tags tags() const { return {order_.begin(), order_.end()}; }
  auto begin() const { return order_.begin(); }
  auto end() const { return order_.end(); }

 private:
  std::list<Tag> order_;
  std::unordered_map<Tag, std::list<Tag>::iterator> places_;
};
