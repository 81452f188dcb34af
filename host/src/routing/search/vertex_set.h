// A set of the routing graph's vertices for a search that may pass the whole model: small, it is
// hashed; grown large, a mark for each tag, so that a walk of many thousands of segments spends
// nothing on allocating and hashing each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <unordered_set>
#include <vector>

#include "host/system/tag.h"

namespace host {

class VertexSet {
 public:
  VertexSet() = default;
  VertexSet(std::initializer_list<Tag> vertices) : VertexSet{vertices.begin(), vertices.end()} {}
  template <class Iterator>
  VertexSet(Iterator first, Iterator last) {
    for (; first != last; ++first) insert(*first);
  }

  // False when it was there already.
  bool insert(Tag vertex) {
    if (is_marked(vertex)) {
      if (vertex >= marks_.size()) {
        marks_.resize(std::max<std::size_t>(vertex + 1, 2 * marks_.size()));
      }
      if (marks_[vertex] != 0) return false;
      marks_[vertex] = 1;
      return true;
    }
    if (hashed_.size() == kMostHashed) mark_the_hashed();
    if (is_marked(vertex)) return insert(vertex);
    return hashed_.insert(vertex).second;
  }

  // False when it was not there.
  bool erase(Tag vertex) {
    if (!is_marked(vertex)) return hashed_.erase(vertex) != 0;
    if (!contains(vertex)) return false;
    marks_[vertex] = 0;
    return true;
  }

  bool contains(Tag vertex) const {
    if (is_marked(vertex)) return vertex < marks_.size() && marks_[vertex] != 0;
    return hashed_.contains(vertex);
  }

 private:
  static constexpr std::size_t kMostHashed = 1024;
  // Beyond it lie the search's own vertices, which stay hashed.
  static constexpr Tag kMarkedBelow = Tag{1} << 28;

  bool is_marked(Tag vertex) const { return is_dense_ && vertex < kMarkedBelow; }

  void mark_the_hashed() {
    is_dense_ = true;
    std::unordered_set<Tag> kept;
    for (const Tag vertex : hashed_) {
      if (!is_marked(vertex)) kept.insert(vertex);
    }
    for (const Tag vertex : hashed_) {
      if (is_marked(vertex)) insert(vertex);
    }
    hashed_ = std::move(kept);
  }

  bool is_dense_ = false;
  std::vector<std::uint8_t> marks_;
  std::unordered_set<Tag> hashed_;
};

}  // namespace host
